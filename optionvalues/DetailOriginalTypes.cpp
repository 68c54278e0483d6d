// The image-quality detail page numbers the screens of OT_IMGS its own way; these two translate.

#include "optionmodel/PrintOptionBlock.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"

void BuildDetailOriginalTypes(ValueList& list, int modelType, CodePredicate predicate) {
    ValueList screens;
    BuildAllowedValues_OT_IMGS(screens, modelType, -1);
    for (int code : screens)
        AppendIfAccepted(predicate, ddb::LabelIndexToScreenCode(code), list);
}

CString GetValueLabel_DetailOriginalType(int code, int modelType) {
    const int imgsCode = ddb::ScreenCodeToLabelIndex(code);
    if (imgsCode < 0)
        return CString();
    return GetValueLabel_OT_IMGS(imgsCode, modelType);
}
