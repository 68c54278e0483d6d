#include "pages/color/PropColorDetailRGB.h"

#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ServerCatalog.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "pages/color/ColorDetailChoices.h"
#include "pages/color/ColorDetailLists.h"
#include "pages/color/ColorPageChoices.h"
#include "platform/base/cp932.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPages_ColorDetailRGB.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>

using namespace varnex;
using namespace colorpages;
using namespace colordetail;

namespace {

int Checked(const CButton& box) {
    return box.GetCheck() == BST_CHECKED ? 1 : 0;
}

void Tick(CButton& box, bool ticked) {
    if (Exists(box))
        box.SetCheck(ticked ? BST_CHECKED : BST_UNCHECKED);
}

void Enable(CWnd* control, int state) {
    if (control && control->m_hWnd && state >= 0)
        control->EnableWindow(state ? TRUE : FALSE);
}

// Where the sliders and the preview stand in the correction child (pixels); under code page 936 the
// texts above them take more room and everything stands 20 pixels lower.
constexpr int kSliderLeft = 20;
constexpr int kSliderWidth = 300;
constexpr int kBrightnessTop = 250;
constexpr int kContrastTop = 310;
constexpr int kVividnessTop = 370;
constexpr int kPreviewLeft = 350;
constexpr int kPreviewTop = 250;
constexpr int kPreviewWidth = 150;
constexpr int kPreviewHeight = 107;
constexpr int kChineseShift = 20;
constexpr int kIconSize = 24;
constexpr int kFirstIcon = IDI_RGB_USER; // the icons 16203 to 16211 in the image lists, in id order
constexpr int kLastIcon = IDI_RGB_LANDSCAPE;

int Shift() {
    return hv::GetAnsiCodePage() == 936 ? kChineseShift : 0;
}

std::vector<int> PhotoTypeCodes(int modelType) {
    std::vector<int> codes;
    BuildAllowedValues_CL_RGBMD_Scene(codes, modelType);
    return codes;
}

} // namespace

BEGIN_MESSAGE_MAP(CPropColorDetailRGB, CPropMultiModePage)
ON_CBN_SELCHANGE(IDC_RGB_CORRECTION, &CPropColorDetailRGB::OnSelChangeRgbCorrection)
ON_CBN_SELCHANGE(IDC_RGB_PHOTO_TYPE, &CPropColorDetailRGB::OnSelChangeRgbCorrection)
ON_BN_CLICKED(IDC_RGB_AUTO_CORRECTION, &CPropColorDetailRGB::OnPhotoAutoCorrectionClicked)
ON_BN_CLICKED(IDC_RGB_CMYK_SOURCE, &CPropColorDetailRGB::OnSourceChanged)
ON_CBN_SELCHANGE(IDC_RGB_IMAGE_REPRODUCTION, &CPropColorDetailRGB::OnSourceChanged)
ON_CBN_SELCHANGE(IDC_RGB_TEXT_REPRODUCTION, &CPropColorDetailRGB::OnSourceChanged)
ON_MESSAGE(WM_SLIDER_POSCHANGED, &CPropColorDetailRGB::OnSliderMoved)
END_MESSAGE_MAP()

CPropColorDetailRGB::CPropColorDetailRGB() : CPropMultiModePage(UINT(16026)) {
    RegisterColorDetailRgbPageResources();
    RegisterModeTemplates();
}

void CPropColorDetailRGB::RegisterModeTemplates() {
    static const UINT kChildren[] = {IDD_RGB_DETAIL_CORRECTION, IDD_RGB_DETAIL_FULL_COLOR2, IDD_RGB_DETAIL_FULL_COLOR3,
                                     IDD_RGB_DETAIL_GREYSCALE, IDD_RGB_DETAIL_NO_PHOTO};
    SetModeTemplates(kChildren, 5);
}

int CPropColorDetailRGB::GetModeIndex() {
    return RgbDetailModeIndex(ColorMode(), GetCurrentModelType());
}

BOOL CPropColorDetailRGB::IsModeCapabilityDependent(int index) {
    const int type = GetCurrentModelType();
    return (index == kModeCorrection || index == kModeNoPhoto) && (type == 1 || type == 3 || type == 5 || type == 9);
}

CComboBoxEx& CPropColorDetailRGB::ShownCorrectionBox() {
    return GetCurrentMode() == kModeNoPhoto ? static_cast<CComboBoxEx&>(m_rgbBox4) : m_rgbBox;
}

// The box counts as shown while the correction child is the page's child and the page's items do not
// hide it, also while the page itself is being shown and the child is not visible yet.
BOOL CPropColorDetailRGB::IsAutoCorrectionShown() const {
    return Exists(m_autoBox) && (m_autoBox.GetStyle() & WS_VISIBLE) != 0 &&
           const_cast<CPropColorDetailRGB*>(this)->GetModeIndex() == kModeCorrection;
}

// ---- the children's controls ----

void CPropColorDetailRGB::AttachModeControls() {
    struct Attachment {
        CWnd& member;
        int mode;
        int controlId;
    };
    const Attachment attachments[] = {
        {m_rgbBox, kModeCorrection, IDC_RGB_CORRECTION},
        {m_photoBox, kModeCorrection, IDC_RGB_PHOTO_TYPE},
        {m_gammaBox, kModeCorrection, IDC_RGB_GAMMA},
        {m_whiteBox, kModeCorrection, IDC_RGB_WHITE_POINT},
        {m_outputProfileBox, kModeCorrection, IDC_RGB_OUTPUT_PROFILE},
        {m_outputIntentBox, kModeCorrection, IDC_RGB_OUTPUT_INTENT},
        {m_autoBox, kModeCorrection, IDC_RGB_AUTO_CORRECTION},
        {m_splitBox, kModeCorrection, IDC_RGB_SPLIT_IMAGE},
        {m_whiteBalanceBox, kModeCorrection, IDC_RGB_WHITE_BALANCE},
        {m_skinToneBox, kModeCorrection, IDC_RGB_SKIN_TONE},
        {m_correctionGroup, kModeCorrection, IDC_RGB_CORRECTION_GROUP},
        {m_imageProfileBox, kModeFullColor2, IDC_RGB_IMAGE_PROFILE},
        {m_imageReproductionBox, kModeFullColor2, IDC_RGB_IMAGE_REPRODUCTION},
        {m_imageBlackBox, kModeFullColor2, IDC_RGB_IMAGE_BLACK},
        {m_sharpnessBox, kModeFullColor2, IDC_RGB_IMAGE_SHARPNESS},
        {m_textProfileBox, kModeFullColor2, IDC_RGB_TEXT_PROFILE},
        {m_textReproductionBox, kModeFullColor2, IDC_RGB_TEXT_REPRODUCTION},
        {m_textBlackBox, kModeFullColor2, IDC_RGB_TEXT_BLACK},
        {m_embeddedBox1, kModeFullColor2, IDC_RGB_EMBEDDED_PRIORITY},
        {m_cmykSourceBox, kModeFullColor2, IDC_RGB_CMYK_SOURCE},
        {m_sourceSplitBox, kModeFullColor2, IDC_RGB_SOURCE_SPLIT_IMAGE},
        {m_commonProfileBox, kModeFullColor3, IDC_RGB_COMMON_PROFILE},
        {m_commonBlackBox, kModeFullColor3, IDC_RGB_COMMON_BLACK},
        {m_embeddedBox2, kModeFullColor3, IDC_RGB_EMBEDDED_PRIORITY},
        {m_outputProfileBox3, kModeGreyscale, IDC_RGB_OUTPUT_PROFILE},
        {m_outputIntentBox3, kModeGreyscale, IDC_RGB_OUTPUT_INTENT},
        {m_rgbBox4, kModeNoPhoto, IDC_RGB_CORRECTION},
        {m_gammaBox4, kModeNoPhoto, IDC_RGB_GAMMA},
        {m_whiteBox4, kModeNoPhoto, IDC_RGB_WHITE_POINT},
        {m_outputProfileBox4, kModeNoPhoto, IDC_RGB_OUTPUT_PROFILE},
        {m_outputIntentBox4, kModeNoPhoto, IDC_RGB_OUTPUT_INTENT},
        {m_splitBox4, kModeNoPhoto, IDC_RGB_SPLIT_IMAGE},
    };
    for (const Attachment& a : attachments) {
        CWnd* child = GetModeChild(a.mode);
        if (child && child->m_hWnd && !a.member.m_hWnd && ::GetDlgItem(child->m_hWnd, a.controlId))
            a.member.SubclassDlgItem(UINT(a.controlId), child);
    }
}

void CPropColorDetailRGB::DetachModeControls() {
    CWnd* members[] = {&m_rgbBox,
                       &m_photoBox,
                       &m_gammaBox,
                       &m_whiteBox,
                       &m_outputProfileBox,
                       &m_outputIntentBox,
                       &m_autoBox,
                       &m_splitBox,
                       &m_whiteBalanceBox,
                       &m_skinToneBox,
                       &m_correctionGroup,
                       &m_imageProfileBox,
                       &m_imageReproductionBox,
                       &m_imageBlackBox,
                       &m_sharpnessBox,
                       &m_textProfileBox,
                       &m_textReproductionBox,
                       &m_textBlackBox,
                       &m_embeddedBox1,
                       &m_cmykSourceBox,
                       &m_sourceSplitBox,
                       &m_commonProfileBox,
                       &m_commonBlackBox,
                       &m_embeddedBox2,
                       &m_outputProfileBox3,
                       &m_outputIntentBox3,
                       &m_rgbBox4,
                       &m_gammaBox4,
                       &m_whiteBox4,
                       &m_outputProfileBox4,
                       &m_outputIntentBox4,
                       &m_splitBox4};
    for (CWnd* member : members)
        if (member->m_hWnd)
            member->UnsubclassWindow();
}

void CPropColorDetailRGB::InitModeChild(int index) {
    switch (index) {
    case kModeCorrection:
        FillRgbCorrectionList(m_rgbBox, nullptr);
        FillPhotoTypeList(m_photoBox);
        FillGammaList(m_gammaBox);
        FillWhitePointList(m_whiteBox);
        FillOutputProfileList(m_outputProfileBox);
        FillOutputIntentList(m_outputIntentBox);
        break;
    case kModeFullColor2:
        FillRgbProfileList(m_imageProfileBox);
        FillColorReproductionList(m_imageReproductionBox, "CL_RICR");
        FillBlackReplacementList(m_imageBlackBox);
        FillSharpnessList(m_sharpnessBox);
        FillRgbProfileList(m_textProfileBox);
        FillColorReproductionList(m_textReproductionBox, "CL_RTCR");
        FillBlackReplacementList(m_textBlackBox);
        break;
    case kModeFullColor3:
        FillRgbProfileList(m_commonProfileBox);
        FillBlackReplacementList(m_commonBlackBox);
        break;
    case kModeGreyscale:
        FillOutputProfileList(m_outputProfileBox3);
        FillOutputIntentList(m_outputIntentBox3);
        break;
    case kModeNoPhoto:
        FillRgbCorrectionList(m_rgbBox4, nullptr);
        FillGammaList(m_gammaBox4);
        FillWhitePointList(m_whiteBox4);
        FillOutputProfileList(m_outputProfileBox4);
        FillOutputIntentList(m_outputIntentBox4);
        break;
    default:
        break;
    }
    LoadControlsFromRecord();
}

BOOL CPropColorDetailRGB::OnInitDialog() {
    CPropMultiModePage::OnInitDialog();
    CreateBrightnessSlider();
    CreateContrastSlider();
    CreateVividnessSlider();
    CreatePreview();
    // The sliders follow the skin tone box in the tab order: brightness, contrast, vividness.
    if (Exists(m_skinToneBox) && Exists(m_brightness) && Exists(m_contrast) && Exists(m_vividness)) {
        constexpr UINT kOrderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
        m_brightness.SetWindowPos(&m_skinToneBox, 0, 0, 0, 0, kOrderOnly);
        m_contrast.SetWindowPos(&m_brightness, 0, 0, 0, 0, kOrderOnly);
        m_vividness.SetWindowPos(&m_contrast, 0, 0, 0, 0, kOrderOnly);
    }
    if (Exists(m_preview)) {
        m_preview.ClearLayers();
        m_preview.AddLayer(IDP_RGB_PREVIEW, 0, 0);
        m_preview.LoadLayers();
    }
    UpdatePhotoControls();
    m_lastRgbIndex = m_record ? FindRgbCorrectionIndex(RecordNumber(m_record, "CL_RGBMD"), nullptr) : -1;
    return TRUE;
}

// ---- sliders and preview ----

// Each slider shows its left icon only.
void CPropColorDetailRGB::CreateSlider(CUserSliderCtrl& slider, int controlId, int top, UINT captionId, UINT iconId,
                                       UINT leftLabel, UINT rightLabel) {
    CWnd* child = GetModeChild(kModeCorrection);
    if (!child || !child->m_hWnd || !slider.CreateAt(top + Shift(), kSliderLeft, kSliderWidth, child, IDD_USER_SLIDER))
        return;
    slider.SetRange(-3, 3, 0);
    CString caption;
    caption.LoadString(captionId);
    slider.SetCaptionFormat(caption);
    slider.SetLeftIcon(iconId);
    slider.SetDlgCtrlID(controlId);
    slider.SetEndLabels(leftLabel, rightLabel);
}

void CPropColorDetailRGB::CreateBrightnessSlider() {
    CreateSlider(m_brightness, IDC_RGB_BRIGHTNESS, kBrightnessTop, IDS_SLIDER_LIGHTNESS, IDI_RGB_BRIGHTNESS,
                 IDS_SLIDER_DARKER, IDS_SLIDER_BRIGHTER);
}

void CPropColorDetailRGB::CreateVividnessSlider() {
    CreateSlider(m_vividness, IDC_RGB_VIVIDNESS, kVividnessTop, IDS_SLIDER_SATURATION, IDI_RGB_VIVIDNESS, IDS_RGB_LOWER,
                 IDS_RGB_HIGHER);
}

void CPropColorDetailRGB::CreateContrastSlider() {
    CreateSlider(m_contrast, IDC_RGB_CONTRAST, kContrastTop, IDS_SLIDER_CONTRAST, IDI_RGB_CONTRAST, IDS_RGB_WEAKER,
                 IDS_RGB_STRONGER);
}

void CPropColorDetailRGB::CreatePreview() {
    CWnd* child = GetModeChild(kModeCorrection);
    if (!child || !child->m_hWnd)
        return;
    m_preview.SetColorBoxVisible(FALSE);
    if (m_preview.CreateAt(kPreviewTop + Shift(), kPreviewLeft, kPreviewWidth, kPreviewHeight, child, IDD_USER_PREVIEW))
        m_preview.SetDlgCtrlID(IDC_RGB_PREVIEW);
}

void CPropColorDetailRGB::RecolourPreview() {
    if (Exists(m_preview) && Exists(m_brightness) && Exists(m_contrast) && Exists(m_vividness))
        m_preview.CorrectLayer(IDP_RGB_PREVIEW, m_brightness.GetPos(), m_contrast.GetPos(), m_vividness.GetPos());
}

// The preview follows a slider at once; the record only when the page stores.
LRESULT CPropColorDetailRGB::OnSliderMoved(WPARAM, LPARAM) {
    if (GetCurrentMode() == kModeCorrection)
        RecolourPreview();
    return 1;
}

// ---- lists ----

UINT CPropColorDetailRGB::GetRgbCorrectionIcon(int code) {
    switch (code) {
    case 0:
        return IDI_RGB_NONE;
    case 1:
        return IDI_RGB_SRGB;
    case 2:
        return IDI_RGB_ON;
    case 3:
        return IDI_RGB_ADOBE;
    case 4:
        return IDI_RGB_STANDARD_PHOTO;
    case 5:
        return IDI_RGB_PORTRAIT;
    case 6:
        return IDI_RGB_LANDSCAPE;
    case 7:
        return IDI_RGB_SITE_PHOTO;
    default:
        return IDI_RGB_USER;
    }
}

void CPropColorDetailRGB::LoadIcons(CImageList& list) {
    if (list.m_hImageList)
        return;
    list.Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 0, 1);
    for (int id = kFirstIcon; id <= kLastIcon; ++id)
        list.Add(::LoadIcon(nullptr, MAKEINTRESOURCE(id)));
}

// Registered names take the places and codes of the user settings from 11 on; the user settings
// beyond the last name are not offered.
void CPropColorDetailRGB::FillRgbCorrectionList(CComboBoxEx& box, const CStringList* names) {
    if (!Exists(box))
        return;
    box.ResetContent();
    std::vector<int> codes;
    BuildAllowedValues_CL_RGBMD(codes, GetCurrentModelType());
    CStringList labels;
    BuildChoiceList_CL_RGBMD(&labels, GetCurrentModelType());
    std::vector<CString> texts;
    for (POSITION at = labels.GetHeadPosition(); at;)
        texts.push_back(labels.GetNext(at));
    if (names && !names->IsEmpty()) {
        const auto firstUser = std::find(codes.begin(), codes.end(), 11);
        const std::size_t kept = std::size_t(firstUser - codes.begin());
        texts.resize(std::min(kept, texts.size()));
        for (POSITION at = names->GetHeadPosition(); at;)
            texts.push_back(names->GetNext(at));
    }
    codes.resize(std::min(codes.size(), texts.size()));
    texts.resize(codes.size());
    LoadIcons(m_rgbIcons);
    box.SetImageList(&m_rgbIcons);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        COMBOBOXEXITEM item;
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = int(i);
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(texts[i]));
        item.iImage = item.iSelectedImage = int(GetRgbCorrectionIcon(codes[i])) - kFirstIcon;
        box.InsertItem(&item);
    }
    m_rgbCodes = codes;
}

void CPropColorDetailRGB::FillPhotoTypeList(CComboBoxEx& box) {
    if (!Exists(box))
        return;
    box.ResetContent();
    LoadIcons(m_photoIcons);
    box.SetImageList(&m_photoIcons);
    int index = 0;
    for (int code : PhotoTypeCodes(GetCurrentModelType())) {
        const CString text = GetValueLabel_CL_RGBMD(code, GetCurrentModelType());
        COMBOBOXEXITEM item;
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = index++;
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(text));
        item.iImage = item.iSelectedImage = int(GetRgbCorrectionIcon(code)) - kFirstIcon;
        box.InsertItem(&item);
    }
}

void CPropColorDetailRGB::FillGammaList(CComboBox& box) {
    FillChoices(box, ListFill::Append, BuildChoiceList_CL_GAMMA, GetCurrentModelType());
}

void CPropColorDetailRGB::FillWhitePointList(CComboBox& box) {
    FillChoices(box, ListFill::Append, BuildChoiceList_CL_WHITE, GetCurrentModelType());
}

void CPropColorDetailRGB::FillOutputProfileList(CComboBox& box) {
    FillChoices(box, ListFill::Replace, BuildChoiceList_CL_OUTPF, GetCurrentModelType());
}

void CPropColorDetailRGB::FillOutputIntentList(CComboBox& box) {
    FillChoices(box, ListFill::Append, BuildChoiceList_CL_OUTIT, GetCurrentModelType());
}

void CPropColorDetailRGB::FillRgbProfileList(CComboBox& box) {
    FillChoices(box, ListFill::Replace, BuildChoiceList_CL_RIPR, GetCurrentModelType());
}

void CPropColorDetailRGB::FillColorReproductionList(CComboBox& box, const char* key) {
    FillChoices(box, ListFill::Append, BuildChoiceList_CL_RICR, key, GetCurrentModelType());
}

void CPropColorDetailRGB::FillBlackReplacementList(CComboBox& box) {
    FillChoices(box, ListFill::Append, BuildChoiceList_CL_RIKS, GetCurrentModelType());
}

void CPropColorDetailRGB::FillSharpnessList(CComboBox& box) {
    FillChoices(box, ListFill::Append, BuildChoiceList_CL_SHRP, GetCurrentModelType());
}

// ---- values ----

int CPropColorDetailRGB::GetRgbCorrectionValue(int index) const {
    if (!m_rgbCodes.empty())
        return ValueAtOrFirst(m_rgbCodes, index);
    std::vector<int> codes;
    BuildAllowedValues_CL_RGBMD(codes, GetCurrentModelType());
    return ValueAtOrFirst(codes, index);
}

int CPropColorDetailRGB::GetCombinedRgbCorrection(int correctionIndex, int photoTypeIndex, BOOL ticked) const {
    return CombinedRgbCorrection(GetRgbCorrectionValue(correctionIndex), photoTypeIndex, ticked != FALSE);
}

// While the auto-correction box is shown a photo type is looked up as "sRGB".
int CPropColorDetailRGB::FindRgbCorrectionIndex(int code, BOOL* found) const {
    std::vector<int> codes = m_rgbCodes;
    if (codes.empty())
        BuildAllowedValues_CL_RGBMD(codes, GetCurrentModelType());
    const int shown = ShownRgbCorrection(code, IsAutoCorrectionShown() != FALSE);
    const bool listed = std::find(codes.begin(), codes.end(), shown) != codes.end();
    if (found)
        *found = listed;
    return IndexOrFirst(codes, shown);
}

int CPropColorDetailRGB::GetGammaValue(int index) const {
    return ValueAtOrFirst(AllowedValues(BuildAllowedValues_CL_GAMMA, GetCurrentModelType()), index);
}

int CPropColorDetailRGB::FindGammaIndex(int value) const {
    return IndexOrFirst(AllowedValues(BuildAllowedValues_CL_GAMMA, GetCurrentModelType()), value);
}

int CPropColorDetailRGB::GetRgbProfileValue(int index) const {
    return ValueAtOrFirst(AllowedValues(BuildAllowedValues_CL_RIPR, GetCurrentModelType()), index);
}

int CPropColorDetailRGB::GetColorReproductionValue(int index, const char* key) const {
    return ValueAtOrFirst(AllowedValues(BuildAllowedValues_CL_RICR, key), index);
}

int CPropColorDetailRGB::FindColorReproductionIndex(int value, const char* key) const {
    return IndexOrFirst(AllowedValues(BuildAllowedValues_CL_RICR, key), value);
}

int CPropColorDetailRGB::GetBlackReplacementValue(int index) const {
    return ValueAtOrFirst(AllowedValues(BuildAllowedValues_CL_RIKS, GetCurrentModelType()), index);
}

int CPropColorDetailRGB::GetRgbSharpnessValue(int index) const {
    return ValueAtOrFirst(AllowedValues(BuildAllowedValues_CL_SHRP, GetCurrentModelType()), index);
}

// ---- load and store ----

// Lists whose position is the value select that position (nothing outside); the others are searched.
void CPropColorDetailRGB::LoadControlsFromRecord() {
    if (!m_record) {
        return;
    }
    auto number = [this](const char* key) { return RecordNumber(m_record, key); };
    auto select = [](CComboBox& box, int index) {
        if (Exists(box))
            box.SetCurSel(index);
    };
    auto tick = [&](CButton& box, const char* key) { Tick(box, number(key) == 1); };
    switch (GetModeIndex()) {
    case kModeCorrection: {
        const int code = number("CL_RGBMD");
        select(m_rgbBox, FindRgbCorrectionIndex(code, nullptr));
        select(m_photoBox, PhotoTypeIndex(code));
        select(m_gammaBox, FindGammaIndex(number("CL_GAMMA")));
        select(m_whiteBox, number("CL_WHITE"));
        m_brightnessPos = SliderPositionOfValue(number("CL_BRGT"));
        m_vividnessPos = SliderPositionOfValue(number("CL_VIVD"));
        m_contrastPos = SliderPositionOfValue(number("CL_CNTR"));
        select(m_outputProfileBox, number("CL_OUTPF"));
        select(m_outputIntentBox, number("CL_OUTIT"));
        Tick(m_autoBox, IsPhotoTypeCode(code));
        tick(m_splitBox, "CL_RCODI");
        tick(m_whiteBalanceBox, "CL_AWBA");
        tick(m_skinToneBox, "CL_PSCR");
        break;
    }
    case kModeFullColor2:
        select(m_imageProfileBox, number("CL_RIPR"));
        select(m_imageReproductionBox, FindColorReproductionIndex(number("CL_RICR"), "CL_RICR"));
        select(m_imageBlackBox, number("CL_RIKS"));
        select(m_sharpnessBox, number("CL_SHRP"));
        select(m_textProfileBox, number("CL_RTPR"));
        select(m_textReproductionBox, FindColorReproductionIndex(number("CL_RTCR"), "CL_RTCR"));
        select(m_textBlackBox, number("CL_RTKS"));
        tick(m_embeddedBox1, "CL_RMUP");
        tick(m_cmykSourceBox, "CL_CCMYK");
        tick(m_sourceSplitBox, "CL_RCO2");
        break;
    case kModeFullColor3:
        select(m_commonProfileBox, number("CL_RXPR"));
        select(m_commonBlackBox, number("CL_RKSU"));
        tick(m_embeddedBox2, "CL_RMUP");
        break;
    case kModeGreyscale:
        select(m_outputProfileBox3, number("CL_OUTPF"));
        select(m_outputIntentBox3, number("CL_OUTIT"));
        break;
    case kModeNoPhoto:
        select(m_rgbBox4, FindRgbCorrectionIndex(number("CL_RGBMD"), nullptr));
        select(m_gammaBox4, FindGammaIndex(number("CL_GAMMA")));
        select(m_whiteBox4, number("CL_WHITE"));
        select(m_outputProfileBox4, number("CL_OUTPF"));
        select(m_outputIntentBox4, number("CL_OUTIT"));
        tick(m_splitBox4, "CL_RCODI");
        break;
    default:
        break;
    }
    UpdateModeTexts();
}

void CPropColorDetailRGB::ShowRecordValues() {
    if (!m_record)
        return;
    auto number = [this](const char* key) { return RecordNumber(m_record, key); };
    auto select = [](CComboBox& box, int index) {
        if (Exists(box))
            box.SetCurSel(index);
    };
    switch (GetModeIndex()) {
    case kModeCorrection: {
        select(m_outputProfileBox, number("CL_OUTPF"));
        select(m_outputIntentBox, number("CL_OUTIT"));
        const std::pair<CUserSliderCtrl*, int> sliders[] = {
            {&m_brightness, m_brightnessPos}, {&m_vividness, m_vividnessPos}, {&m_contrast, m_contrastPos}};
        for (const auto& [slider, position] : sliders)
            if (Exists(*slider))
                slider->SetPos(position);
        RecolourPreview();
        const int code = number("CL_RGBMD");
        select(m_rgbBox, FindRgbCorrectionIndex(code, nullptr));
        select(m_photoBox, PhotoTypeIndex(code));
        Tick(m_autoBox, IsPhotoTypeCode(code));
        select(m_gammaBox, FindGammaIndex(number("CL_GAMMA")));
        select(m_whiteBox, number("CL_WHITE"));
        if (Exists(m_splitBox))
            m_splitBox.SetCheck(CheckStateOfRecord(number("CL_RCODI")));
        break;
    }
    case kModeFullColor2:
        Tick(m_embeddedBox1, number("CL_RMUP") == 1);
        select(m_imageBlackBox, number("CL_RIKS"));
        select(m_textBlackBox, number("CL_RTKS"));
        break;
    case kModeFullColor3:
        Tick(m_embeddedBox2, number("CL_RMUP") == 1);
        break;
    case kModeGreyscale:
        select(m_outputProfileBox3, number("CL_OUTPF"));
        select(m_outputIntentBox3, number("CL_OUTIT"));
        break;
    case kModeNoPhoto:
        LoadControlsFromRecord();
        if (Exists(m_splitBox4))
            m_splitBox4.SetCheck(CheckStateOfRecord(number("CL_RCODI")));
        break;
    default:
        break;
    }
}

// Only the keys of the child the page shows, each only when its control exists.
void CPropColorDetailRGB::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record)
        return;
    auto set = [record](const CWnd& control, const char* key, auto value) {
        if (Exists(control))
            SetRecordNumber(record, key, value());
    };
    auto selection = [&](const CComboBox& box, const char* key) { set(box, key, [&] { return box.GetCurSel(); }); };
    auto check = [&](const CButton& box, const char* key) { set(box, key, [&] { return Checked(box); }); };
    auto through = [&](const CComboBox& box, const char* key, auto convert) {
        set(box, key, [&] { return convert(box.GetCurSel()); });
    };
    auto gamma = [this](int index) { return GetGammaValue(index); };
    auto profile = [this](int index) { return GetRgbProfileValue(index); };
    auto black = [this](int index) { return GetBlackReplacementValue(index); };
    switch (GetModeIndex()) {
    case kModeCorrection:
        set(m_rgbBox, "CL_RGBMD", [&] {
            const bool photo = Exists(m_photoBox) && (m_photoBox.GetStyle() & WS_VISIBLE) && IsAutoCorrectionShown();
            return photo ? GetCombinedRgbCorrection(m_rgbBox.GetCurSel(), m_photoBox.GetCurSel(), Checked(m_autoBox))
                         : GetRgbCorrectionValue(m_rgbBox.GetCurSel());
        });
        through(m_gammaBox, "CL_GAMMA", gamma);
        selection(m_whiteBox, "CL_WHITE");
        check(m_splitBox, "CL_RCODI");
        set(m_brightness, "CL_BRGT", [&] { return SliderValueOfPosition(m_brightness.GetPos()); });
        set(m_vividness, "CL_VIVD", [&] { return SliderValueOfPosition(m_vividness.GetPos()); });
        set(m_contrast, "CL_CNTR", [&] { return SliderValueOfPosition(m_contrast.GetPos()); });
        check(m_whiteBalanceBox, "CL_AWBA");
        check(m_skinToneBox, "CL_PSCR");
        selection(m_outputProfileBox, "CL_OUTPF");
        selection(m_outputIntentBox, "CL_OUTIT");
        break;
    case kModeFullColor2:
        check(m_embeddedBox1, "CL_RMUP");
        check(m_cmykSourceBox, "CL_CCMYK");
        check(m_sourceSplitBox, "CL_RCO2");
        through(m_imageProfileBox, "CL_RIPR", profile);
        through(m_imageReproductionBox, "CL_RICR", [this](int i) { return GetColorReproductionValue(i, "CL_RICR"); });
        through(m_imageBlackBox, "CL_RIKS", black);
        through(m_sharpnessBox, "CL_SHRP", [this](int i) { return GetRgbSharpnessValue(i); });
        through(m_textProfileBox, "CL_RTPR", profile);
        through(m_textReproductionBox, "CL_RTCR", [this](int i) { return GetColorReproductionValue(i, "CL_RTCR"); });
        through(m_textBlackBox, "CL_RTKS", black);
        break;
    case kModeFullColor3:
        check(m_embeddedBox2, "CL_RMUP");
        through(m_commonProfileBox, "CL_RXPR", profile);
        through(m_commonBlackBox, "CL_RKSU", black);
        break;
    case kModeGreyscale:
        selection(m_outputProfileBox3, "CL_OUTPF");
        selection(m_outputIntentBox3, "CL_OUTIT");
        break;
    case kModeNoPhoto:
        through(m_rgbBox4, "CL_RGBMD", [this](int i) { return GetRgbCorrectionValue(i); });
        through(m_gammaBox4, "CL_GAMMA", gamma);
        selection(m_whiteBox4, "CL_WHITE");
        selection(m_outputProfileBox4, "CL_OUTPF");
        selection(m_outputIntentBox4, "CL_OUTIT");
        check(m_splitBox4, "CL_RCODI");
        break;
    default:
        break;
    }
}

// ---- states ----

void CPropColorDetailRGB::UpdateModeTexts() {
    m_modeCaption = ColorModeLine(GetCurrentModelType());
    if (CWnd* line = GetModeDlgItem(IDC_RGB_MODE_LINE))
        line->SetWindowText(m_modeCaption);
}

BOOL CPropColorDetailRGB::OnSetActive() {
    SetCurrentMode(GetModeIndex());
    LoadControlsFromRecord();
    RefreshControlStates();
    ShowRecordValues();
    UpdateModeTexts();
    const BOOL active = CPropMultiModePage::OnSetActive();
    UpdatePhotoControls();
    m_lastRgbIndex = m_record ? FindRgbCorrectionIndex(RecordNumber(m_record, "CL_RGBMD"), nullptr) : -1;
    return active;
}

void CPropColorDetailRGB::RefreshControlStates() {
    if (m_hWnd && !UpdateData(TRUE))
        return;
    CPropMultiModePage::RefreshControlStates();
    ApplyCorrectionPreset();
}

// A photo type picked directly in the correction list brings its white balance and skin tone.
void CPropColorDetailRGB::ApplyCorrectionPreset() {
    if (!Exists(m_rgbBox))
        return;
    const PhotoPreset preset = PresetForCode(GetRgbCorrectionValue(m_rgbBox.GetCurSel()));
    if (preset.applies) {
        Tick(m_whiteBalanceBox, preset.whiteBalance);
        Tick(m_skinToneBox, preset.skinTone);
    }
    UpdatePhotoControls();
}

void CPropColorDetailRGB::ApplyPhotoTypePreset() {
    if (!Exists(m_rgbBox))
        return;
    const int code = GetCombinedRgbCorrection(m_rgbBox.GetCurSel(), Exists(m_photoBox) ? m_photoBox.GetCurSel() : 0,
                                              Exists(m_autoBox) && Checked(m_autoBox));
    const PhotoPreset preset = PresetForCode(code);
    if (preset.applies) {
        Tick(m_whiteBalanceBox, preset.whiteBalance);
        Tick(m_skinToneBox, preset.skinTone);
    }
}

// After the availability rules: the photo controls follow the correction and the auto-correction tick.
void CPropColorDetailRGB::UpdatePhotoControls() {
    if (!Exists(m_rgbBox))
        return;
    const int ripMode = m_record ? RecordNumber(m_record, "BS_RIPMODE") : 0;
    const PhotoControlStates states =
        PhotoControlsFor(m_rgbBox.IsWindowEnabled() != FALSE, GetRgbCorrectionValue(m_rgbBox.GetCurSel()),
                         Exists(m_autoBox) && Checked(m_autoBox), ripMode);
    CWnd* child = GetModeChild(kModeCorrection);
    Enable(&m_autoBox, states.autoCorrection);
    Enable(&m_photoBox, states.photoType);
    Enable(child ? child->GetDlgItem(IDC_RGB_PHOTO_TYPE_LABEL) : nullptr, states.photoLabel);
    Enable(&m_splitBox, states.splitImage);
    Enable(&m_whiteBalanceBox, states.whiteBalance);
    Enable(&m_skinToneBox, states.skinTone);
}

// ---- handlers ----

// The user changed the correction or the photo type. A correction that APPE cannot take asks to
// change the RIP type; Cancel puts the previous entry back.
void CPropColorDetailRGB::OnSelChangeRgbCorrection() {
    CComboBoxEx& box = ShownCorrectionBox();
    if (!Exists(box))
        return;
    const int previous = m_lastRgbIndex;
    m_lastRgbIndex = box.GetCurSel();
    const int code = GetRgbCorrectionValue(m_lastRgbIndex);
    if (!UpdateData(TRUE))
        return;
    if (!ConfirmRgbModeRip(code)) {
        box.SetCurSel(previous);
        m_lastRgbIndex = previous;
        return;
    }
    RefreshControlStates();
    if (GetCurrentMode() == kModeCorrection) {
        ApplyCorrectionPreset();
        ApplyPhotoTypePreset();
    }
}

void CPropColorDetailRGB::OnPhotoAutoCorrectionClicked() {
    RefreshControlStates();
    if (GetCurrentMode() == kModeCorrection) {
        UpdatePhotoControls();
        ApplyPhotoTypePreset();
    }
}

void CPropColorDetailRGB::OnSourceChanged() {
    RefreshControlStates();
}

void CPropColorDetailRGB::RestoreDefaults() {
    CPropMultiModePage::RestoreDefaults();
    if (GetCurrentMode() != kModeCorrection)
        return;
    const std::pair<CUserSliderCtrl*, int> sliders[] = {
        {&m_brightness, m_brightnessPos}, {&m_vividness, m_vividnessPos}, {&m_contrast, m_contrastPos}};
    for (const auto& [slider, position] : sliders)
        if (Exists(*slider))
            slider->SetPos(position);
    RecolourPreview();
}

void CPropColorDetailRGB::FocusOptionControl(int controlId) {
    CUserSliderCtrl* sliders[] = {&m_brightness, &m_vividness, &m_contrast};
    for (CUserSliderCtrl* slider : sliders) {
        if (Exists(*slider) && ::GetDlgCtrlID(slider->m_hWnd) == controlId) {
            if (GetCurrentMode() == kModeCorrection)
                slider->SetFocus();
            return;
        }
    }
    CPropMultiModePage::FocusOptionControl(controlId);
}

// ---- catalogue ----

void CPropColorDetailRGB::RefreshListBox(CComboBox& box, const char* key,
                                         void (CPropColorDetailRGB::*fill)(CComboBox&)) {
    RefreshFromCatalog(box, key, [this, fill](CComboBox& list) { (this->*fill)(list); });
}

// The correction list of a child rebuilt, with the registered names when asked; the photo types too
// on the correction child.
void CPropColorDetailRGB::RebuildCorrectionBoxes(int child, BOOL withNames) {
    CComboBoxEx& box = child == kModeNoPhoto ? static_cast<CComboBoxEx&>(m_rgbBox4) : m_rgbBox;
    CStringList names;
    if (withNames)
        Sheet()->FillChoicesFromCatalog(nullptr, "CL_RGBMD", &names, 1);
    FillRgbCorrectionList(box, &names);
    if (child == kModeCorrection)
        FillPhotoTypeList(m_photoBox);
}

void CPropColorDetailRGB::RefreshFromCapabilities() {
    if (!Sheet() || !Sheet()->GetCatalogFlag() || !GetModeChild(GetCurrentMode()))
        return;
    switch (GetCurrentMode()) {
    case kModeCorrection:
    case kModeNoPhoto: {
        CComboBoxEx& box = ShownCorrectionBox();
        const int kept = Exists(box) ? box.GetCurSel() : -1;
        const int keptPhoto = Exists(m_photoBox) ? m_photoBox.GetCurSel() : -1;
        RebuildCorrectionBoxes(GetCurrentMode(), TRUE);
        if (Exists(box))
            box.SetCurSel(kept);
        if (GetCurrentMode() == kModeCorrection && Exists(m_photoBox))
            m_photoBox.SetCurSel(keptPhoto);
        RefreshListBox(GetCurrentMode() == kModeNoPhoto ? m_outputProfileBox4 : m_outputProfileBox, "CL_OUTPF",
                       &CPropColorDetailRGB::FillOutputProfileList);
        break;
    }
    case kModeFullColor2:
        RefreshListBox(m_imageProfileBox, "CL_RIPR", &CPropColorDetailRGB::FillRgbProfileList);
        RefreshListBox(m_textProfileBox, "CL_RTPR", &CPropColorDetailRGB::FillRgbProfileList);
        break;
    case kModeFullColor3:
        // Names given by an earlier catalogue stay unless this one renames the entries again.
        if (Exists(m_commonProfileBox)) {
            ComboTarget<CComboBox> target(m_commonProfileBox);
            if (!Sheet()->FillChoicesFromCatalog(&target, "CL_RXPR", nullptr, 1)) {
                const int kept = m_commonProfileBox.GetCurSel();
                FillRgbProfileList(m_commonProfileBox);
                m_commonProfileBox.SetCurSel(kept);
            }
        }
        break;
    case kModeGreyscale:
        RefreshListBox(m_outputProfileBox3, "CL_OUTPF", &CPropColorDetailRGB::FillOutputProfileList);
        break;
    default:
        break;
    }
}

// The correction lists follow the model type's codes; a correction the list lacks gives way to the
// default template's.
void CPropColorDetailRGB::RefreshFromCapabilitiesIfAny(int modelType, int* out) {
    CPropMultiModePage::RefreshFromCapabilitiesIfAny(modelType, out);
    const int child = GetCurrentMode();
    if (m_record && GetModeChild(child) && (child == kModeCorrection || child == kModeNoPhoto)) {
        const int code = RecordNumber(m_record, "CL_RGBMD");
        RebuildCorrectionBoxes(child, Sheet() && Sheet()->GetCatalogFlag());
        BOOL found = FALSE;
        int index = FindRgbCorrectionIndex(code, &found);
        int shownCode = code;
        if (!found) {
            shownCode = GetDefaultOptionValue("CL_RGBMD");
            index = FindRgbCorrectionIndex(shownCode, nullptr);
        }
        CComboBoxEx& box = ShownCorrectionBox();
        if (Exists(box))
            box.SetCurSel(index);
        if (child == kModeCorrection && Exists(m_photoBox))
            m_photoBox.SetCurSel(PhotoTypeIndex(shownCode));
    }
    CPropMultiModePage::RefreshFromCapabilitiesIfAny(modelType, out);
}
