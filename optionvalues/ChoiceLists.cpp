// Choice lists: each member pairs a value-domain builder with a value label.

#include "optionvalues/ChoiceLists.h"

#include "optionvalues/PaperLabels.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"

namespace {

template <class Label> void AppendLabels(CStringList* list, const ValueList& values, Label label)
{
    for (int code : values)
        list->AddTail(label(code));
}

} // namespace

void BuildChoiceList_OnOff(CStringList* list, int)
{
    if (list == nullptr)
        return;
    const ValueList values{0, 1};
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OnOff(code); });
}

void BuildChoiceList_BUILD_PFCS_TAG(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_BUILD_PFCS_TAG(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_BUILD_PFCS_TAG(code); });
}

void BuildChoiceList_CL_ADUSR(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_ADUSR(values, 0, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_ADUSR(code); });
}

void BuildChoiceList_CL_BRGT(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_BRGT(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_BRGT(code); });
}

void BuildChoiceList_CL_CICR(CStringList* list, const char* key, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_CICR(values, key, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_CICR(code); });
}

void BuildChoiceList_CL_CIPR(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_CIPR(values, modelType, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_CIPR(code); });
}

void BuildChoiceList_CL_CMODE(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_CMODE(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_CMODE(code, modelType); });
}

void BuildChoiceList_CL_CNTR(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_CNTR(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_CNTR(code); });
}

void BuildChoiceList_CL_GAMMA(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_GAMMA(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_GAMMA(code); });
}

void BuildChoiceList_CL_ILCL(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_ILCL(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_ILCL(code); });
}

void BuildChoiceList_CL_OUTIT(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_OUTIT(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_OUTIT(code); });
}

void BuildChoiceList_CL_OUTPF(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_OUTPF(values, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_OUTPF(code); });
}

void BuildChoiceList_CL_PMODE(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_PMODE(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_PMODE(code, modelType); });
}

void BuildChoiceList_CL_PRPR(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_PRPR(values, modelType, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_PRPR(code); });
}

void BuildChoiceList_CL_RGBMD(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_RGBMD(values, modelType, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_RGBMD(code); });
}

void BuildChoiceList_CL_RICR(CStringList* list, const char* key, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_RICR(values, key, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_RICR(code); });
}

void BuildChoiceList_CL_RIKS(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_RIKS(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_RIKS(code); });
}

void BuildChoiceList_CL_RIPR(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_RIPR(values, modelType, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_RIPR(code); });
}

void BuildChoiceList_CL_RPCL(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_RPCL(values, modelType, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_RPCL(code); });
}

void BuildChoiceList_CL_SCCINT(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_SCCINT(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_SCCINT(code); });
}

void BuildChoiceList_CL_SCCPRF(CStringList* list, int colourMode, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_SCCPRF(values, modelType, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_SCCPRF(code, colourMode); });
}

void BuildChoiceList_CL_SHRP(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_SHRP(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_SHRP(code); });
}

void BuildChoiceList_CL_SIMLT(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_SIMLT(values, modelType, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_SIMLT(code, modelType); });
}

void BuildChoiceList_CL_TCFI(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_TCFI(values, modelType, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_TCFI(code); });
}

void BuildChoiceList_CL_TOTO(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_TOTO(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_TOTO(code); });
}

void BuildChoiceList_CL_VIVD(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_VIVD(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_VIVD(code); });
}

void BuildChoiceList_CL_WHITE(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_WHITE(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_WHITE(code); });
}

void BuildChoiceList_GR_DIRCT(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_GR_DIRCT(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_GR_DIRCT(code); });
}

void BuildChoiceList_GR_PTITL(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_GR_PTITL(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_GR_PTITL(code); });
}

void BuildChoiceList_MEMO_CLR(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_MEMO_CLR(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_MEMO_CLR(code); });
}

void BuildChoiceList_NR_CFBINA(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_NR_CFBINA(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_NR_CFBINA(code); });
}

void BuildChoiceList_NR_CFCONT(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_NR_CFCONT(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_NR_CFCONT(code); });
}

void BuildChoiceList_NR_TEMPL(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_NR_TEMPL(values, modelType, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_NR_TEMPL(code); });
}

void BuildChoiceList_OT_ATRPRS(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_ATRPRS(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_ATRPRS(code, modelType); });
}

void BuildChoiceList_OT_BRIGT(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_BRIGT(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_BRIGT(code); });
}

void BuildChoiceList_OT_COMPO(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_COMPO(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_COMPO(code); });
}

void BuildChoiceList_OT_HAIRW(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_HAIRW(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_HAIRW(code); });
}

void BuildChoiceList_OT_IMGC(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_IMGC(values, modelType, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_IMGC(code); });
}

void BuildChoiceList_OT_IMGEH(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_IMGEH(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_IMGEH(code); });
}

void BuildChoiceList_OT_IMGQ(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_IMGQ(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_IMGQ(code); });
}

void BuildChoiceList_OT_IMGS(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_IMGS(values, modelType, -1);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_IMGS(code, modelType); });
}

void BuildChoiceList_OT_OVPRW(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_OVPRW(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_OVPRW(code); });
}

void BuildChoiceList_OT_PSOP(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_PSOP(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_PSOP(code); });
}

void BuildChoiceList_OT_SCPE(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_SCPE(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_SCPE(code); });
}

void BuildChoiceList_OT_SHRPN(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_SHRPN(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_SHRPN(code); });
}

void BuildChoiceList_OT_SHRPNA(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_SHRPNA(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_SHRPNA(code); });
}

void BuildChoiceList_OT_SPOTW(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_SPOTW(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_SPOTW(code); });
}

void BuildChoiceList_OT_TXTQ(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_TXTQ(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_TXTQ(code); });
}

void BuildChoiceList_OUT_BKLB(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_BKLB(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_BKLB(code); });
}

void BuildChoiceList_OUT_BKLS(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_BKLS(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_BKLS(code); });
}

void BuildChoiceList_OUT_BKLT(CStringList* list, int modelType, int finisherFlag)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_BKLT(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_BKLT(code, modelType, finisherFlag); });
}

void BuildChoiceList_OUT_BOTH(CStringList* list, int withDuplexVariants, int option)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_BOTH(values, withDuplexVariants, option);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_BOTH(code); });
}

void BuildChoiceList_OUT_CPEM(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_CPEM(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_CPEM(code); });
}

void BuildChoiceList_OUT_CPM(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_CPM(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_CPM(code); });
}

void BuildChoiceList_OUT_CPNO(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_CPNO(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_CPNO(code); });
}

void BuildChoiceList_OUT_CPPL(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_CPPL(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_CPPL(code); });
}

void BuildChoiceList_OUT_CPRP(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_CPRP(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_CPRP(code); });
}

void BuildChoiceList_OUT_CPT(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_CPT(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_CPT(code); });
}

void BuildChoiceList_OUT_FACE(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_FACE(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_FACE(code); });
}

void BuildChoiceList_OUT_FOLD(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_FOLD(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_FOLD(code); });
}

void BuildChoiceList_OUT_FRST(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_FRST(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_FRST(code); });
}

void BuildChoiceList_OUT_IDXSTF(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_IDXSTF(values, modelType, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_IDXSTF(code); });
}

void BuildChoiceList_OUT_IMTE(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_IMTE(values, modelType, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_IMTE(code); });
}

void BuildChoiceList_OUT_INR(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_INR(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_INR(code); });
}

void BuildChoiceList_OUT_OFST(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_OFST(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_OFST(code); });
}

void BuildChoiceList_OUT_PNCH(CStringList* list, int modelType, int option)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_PNCH(values, modelType, option);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_PNCH(code); });
}

void BuildChoiceList_OUT_PNCHL(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_PNCHL(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_PNCHL(code); });
}

void BuildChoiceList_OUT_PRPSB(CStringList* list, int modelType, int option)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_PRPSB(values, modelType, option);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_PRPSB(code); });
}

void BuildChoiceList_OUT_SMXFOR(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_SMXFOR(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_SMXFOR(code); });
}

void BuildChoiceList_OUT_SMXFSZ(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_SMXFSZ(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_SMXFSZ(code); });
}

void BuildChoiceList_OUT_SMXROT(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_SMXROT(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_SMXROT(code); });
}

void BuildChoiceList_OUT_SPOS(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_SPOS(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_SPOS(code); });
}

void BuildChoiceList_OUT_SQFS(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_SQFS(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_SQFS(code); });
}

void BuildChoiceList_OUT_STPL(CStringList* list, int modelType, int option)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_STPL(values, modelType, option);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_STPL(code); });
}

void BuildChoiceList_OUT_TRAY(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_TRAY(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_TRAY(code); });
}

void BuildChoiceList_OUT_WTOR(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_WTOR(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_WTOR(code); });
}

void BuildChoiceList_OUT_WTPO(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OUT_WTPO(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OUT_WTPO(code); });
}

void BuildChoiceList_PG_MTDP(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_PG_MTDP(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_PG_MTDP(code); });
}

void BuildChoiceList_PG_MTPRT(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_PG_MTPRT(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_PG_MTPRT(code); });
}

void BuildChoiceList_PG_PTYPE(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_PG_PTYPE(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetPaperTypeLabel(code, 0, nullptr); });
}

void BuildChoiceList_PP_MFROMN(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_PP_MFROMN(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_PP_MFROMN(code); });
}

void BuildChoiceList_PR_PDFX(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_PR_PDFX(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_PR_PDFX(code); });
}

void BuildChoiceList_PR_PDFXD(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_PR_PDFXD(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_PR_PDFXD(code); });
}

void BuildChoiceList_PR_PPRF(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_PR_PPRF(values, modelType, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_PR_PPRF(code); });
}

void BuildChoiceList_PR_SPPRFLT(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_PR_SPPRFLT(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_PR_SPPRFLT(code); });
}

void BuildChoiceList_SP_MEMOT(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_SP_MEMOT(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_SP_MEMOT(code); });
}

void BuildChoiceList_SP_PRFLT(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_SP_PRFLT(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_SP_PRFLT(code); });
}

void BuildChoiceList_SP_SPOPT(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_SP_SPOPT(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_SP_SPOPT(code); });
}

void BuildChoiceList_SP_VARIA(CStringList* list, int)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_SP_VARIA(values);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_SP_VARIA(code); });
}

void BuildChoiceList_ST_COAT(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_ST_COAT(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_ST_COAT(code); });
}

void BuildChoiceList_ST_CTTYP(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_ST_CTTYP(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_ST_CTTYP(code); });
}

void BuildChoiceList_ST_PPTYP(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_ST_PPTYP(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_ST_PPTYP(code); });
}

void BuildChoiceList_CL_RGBMD_Scene(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_CL_RGBMD_Scene(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_CL_RGBMD(code); });
}

void BuildChoiceList_DetailOriginalType(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildDetailOriginalTypes(values, modelType, nullptr);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_DetailOriginalType(code, modelType); });
}

void BuildChoiceList_GlossLevel(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_GlossLevel(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_GlossLevel(code); });
}

void BuildChoiceList_InsertPosition(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_InsertPosition(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_InsertPosition(code); });
}

void BuildChoiceList_OT_USEICUID(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_OT_USEICUID(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_OT_USEICUID(code); });
}

void BuildChoiceList_PR_PDFP(CStringList* list, int modelType, int option)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_PR_PDFP(values, modelType, option);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_PR_PDFP(code); });
}

void BuildChoiceList_SettingsFileIndex(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_SettingsFileIndex(values, modelType, 0);
    AppendLabels(list, values, [&](int code) { return GetValueLabel_SettingsFileIndex(code); });
}

void BuildChoiceList_TrayPaperType(CStringList* list, int modelType)
{
    if (list == nullptr)
        return;
    ValueList values;
    BuildAllowedValues_TrayPaperType(values, modelType);
    AppendLabels(list, values, [&](int code) { return GetPaperTypeLabel(code, 0, nullptr); });
}
