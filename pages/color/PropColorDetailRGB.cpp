/*
 * Runs the RGB colour detail property page. The constructor binds each option key to a control
 * and, for lists, to a member code vector. InitModeChild fills the created child's lists and those
 * vectors, so each entry maps to a stored code. The correction child also gets three sliders and a
 * preview, created in OnInitDialog. Loading folds the correction code and keeps the slider
 * positions in members, which ShowRecordValues and RestoreDefaults apply; storing writes the
 * combined correction code and the slider values for that child only. Handlers confirm the RIP
 * change, rerun the availability rules and apply presets, and the catalogue refreshes rebuild
 * lists while keeping selections by index.
 */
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
#include <string>
#include <utility>

using namespace varnex;
using namespace colorpages;
using namespace colordetail;

namespace {

// Returns 1 only when the box exists and reports BST_CHECKED; a null box or an indeterminate state
// gives 0.
int Checked(CWnd* box) {
    return box && box->SendMessage(BM_GETCHECK) == BST_CHECKED ? 1 : 0;
}

// Accepts null because CorrectionControl returns null when the correction child or the control is
// absent.
void Tick(CWnd* box, bool ticked) {
    if (box)
        box->SendMessage(BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED);
}

// A negative state leaves the control's enabling as it stands, and a null or windowless control is
// skipped. Any other state enables when non-zero and disables at 0.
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
// LoadIcons adds one image per id from kFirstIcon to kLastIcon, so an icon's image index is its id
// minus kFirstIcon.
constexpr int kLastIcon = IDI_RGB_LANDSCAPE;

// The offset added to each slider and preview top: 20 under code page 936, otherwise 0. For
// example, the contrast slider then stands at 310 + 20 = 330.
int Shift() {
    return hv::GetAnsiCodePage() == 936 ? kChineseShift : 0;
}

// The photo-type codes in list order; FillPhotoTypeList inserts one entry per code, so entry i
// stands for codes[i].
std::vector<int> PhotoTypeCodes(int modelType) {
    std::vector<int> codes;
    BuildAllowedValues_CL_RGBMD_Scene(codes, modelType);
    return codes;
}

} // namespace

// The correction list and the photo-type list share one handler. The CMYK-source tick and both
// reproduction lists share another, which only reruns the availability rules.
BEGIN_MESSAGE_MAP(CPropColorDetailRGB, CPropMultiModePage)
ON_CBN_SELCHANGE(IDC_RGB_CORRECTION, &CPropColorDetailRGB::OnSelChangeRgbCorrection)
ON_CBN_SELCHANGE(IDC_RGB_PHOTO_TYPE, &CPropColorDetailRGB::OnSelChangeRgbCorrection)
ON_BN_CLICKED(IDC_RGB_AUTO_CORRECTION, &CPropColorDetailRGB::OnPhotoAutoCorrectionClicked)
ON_BN_CLICKED(IDC_RGB_CMYK_SOURCE, &CPropColorDetailRGB::OnSourceChanged)
ON_CBN_SELCHANGE(IDC_RGB_IMAGE_REPRODUCTION, &CPropColorDetailRGB::OnSourceChanged)
ON_CBN_SELCHANGE(IDC_RGB_TEXT_REPRODUCTION, &CPropColorDetailRGB::OnSourceChanged)
ON_MESSAGE(WM_SLIDER_POSCHANGED, &CPropColorDetailRGB::OnSliderMoved)
END_MESSAGE_MAP()

// The correction is looked up with the photo types folded (LoadControlsFromRecord); a value the
// correction, gamma or reproduction lists lack shows their first entry. The other lists' entries stand
// for their positions: a value outside selects nothing and stores -1, or for the profiles, the black
// replacements and the sharpness the first entry's. The sliders are the page's own.
CPropColorDetailRGB::CPropColorDetailRGB() : CPropMultiModePage(UINT(16026)) {
    RegisterColorDetailRgbPageResources();
    RegisterModeTemplates();
    // List bindings name the member code vectors that the Fill methods fill when a child is
    // created. OutOfList says what a stored value missing from the list shows.
    BindOption(IDC_RGB_CORRECTION, "CL_RGBMD", m_rgbCodes, OutOfList::First);
    BindOption(IDC_RGB_GAMMA, "CL_GAMMA", m_gammaCodes, OutOfList::First);
    BindOption(IDC_RGB_WHITE_POINT, "CL_WHITE", m_whiteCodes, OutOfList::Unselected);
    BindOption(IDC_RGB_SPLIT_IMAGE, "CL_RCODI", OptionBindKind::CheckOnOne);
    BindOption(IDC_RGB_WHITE_BALANCE, "CL_AWBA", OptionBindKind::CheckOnOne);
    BindOption(IDC_RGB_SKIN_TONE, "CL_PSCR", OptionBindKind::CheckOnOne);
    BindOption(IDC_RGB_OUTPUT_PROFILE, "CL_OUTPF", m_outputProfileCodes, OutOfList::Unselected);
    BindOption(IDC_RGB_OUTPUT_INTENT, "CL_OUTIT", m_outputIntentCodes, OutOfList::Unselected);
    // The image, text and common profile lists share m_rgbProfileCodes, and the three black lists
    // share m_blackCodes, so each group must offer the same entries.
    BindOption(IDC_RGB_IMAGE_PROFILE, "CL_RIPR", m_rgbProfileCodes, OutOfList::UnselectedStoresFirst);
    BindOption(IDC_RGB_IMAGE_REPRODUCTION, "CL_RICR", m_imageReproductionCodes, OutOfList::First);
    BindOption(IDC_RGB_IMAGE_BLACK, "CL_RIKS", m_blackCodes, OutOfList::UnselectedStoresFirst);
    BindOption(IDC_RGB_IMAGE_SHARPNESS, "CL_SHRP", m_sharpnessCodes, OutOfList::UnselectedStoresFirst);
    BindOption(IDC_RGB_TEXT_PROFILE, "CL_RTPR", m_rgbProfileCodes, OutOfList::UnselectedStoresFirst);
    BindOption(IDC_RGB_TEXT_REPRODUCTION, "CL_RTCR", m_textReproductionCodes, OutOfList::First);
    BindOption(IDC_RGB_TEXT_BLACK, "CL_RTKS", m_blackCodes, OutOfList::UnselectedStoresFirst);
    BindOption(IDC_RGB_EMBEDDED_PRIORITY, "CL_RMUP", OptionBindKind::CheckOnOne);
    BindOption(IDC_RGB_CMYK_SOURCE, "CL_CCMYK", OptionBindKind::CheckOnOne);
    BindOption(IDC_RGB_SOURCE_SPLIT_IMAGE, "CL_RCO2", OptionBindKind::CheckOnOne);
    BindOption(IDC_RGB_COMMON_PROFILE, "CL_RXPR", m_rgbProfileCodes, OutOfList::UnselectedStoresFirst);
    BindOption(IDC_RGB_COMMON_BLACK, "CL_RKSU", m_blackCodes, OutOfList::UnselectedStoresFirst);
    StoreShownModeOnly();
    ReadControlsBeforeRefresh();
}

void CPropColorDetailRGB::RegisterModeTemplates() {
    // The order must match the Mode enum (correction 0 through no photo types 4), because
    // GetModeChild and the mode indices use these positions.
    static const UINT kChildren[] = {IDD_RGB_DETAIL_CORRECTION, IDD_RGB_DETAIL_FULL_COLOR2, IDD_RGB_DETAIL_FULL_COLOR3,
                                     IDD_RGB_DETAIL_GREYSCALE, IDD_RGB_DETAIL_NO_PHOTO};
    // 5 is the array's length; adding a child means changing both.
    SetModeTemplates(kChildren, 5);
}

int CPropColorDetailRGB::GetModeIndex() {
    // This is the child wanted for the current colour mode and model type, which may differ from
    // GetCurrentMode until OnSetActive calls SetCurrentMode.
    return RgbDetailModeIndex(ColorMode(), GetCurrentModelType());
}

BOOL CPropColorDetailRGB::IsModeCapabilityDependent(int index) {
    const int type = GetCurrentModelType();
    // Only the correction child and the child without photo types count, and only for model types
    // 1, 3, 5 and 9. For example, index 2 on type 1 gives FALSE and index 4 on type 9 gives TRUE.
    return (index == kModeCorrection || index == kModeNoPhoto) && (type == 1 || type == 3 || type == 5 || type == 9);
}

CComboBoxEx& CPropColorDetailRGB::ShownCorrectionBox() {
    // m_rgbBox4 is used only in the child without photo types; every other mode returns m_rgbBox
    // even when it has no window, so callers check Exists.
    return GetCurrentMode() == kModeNoPhoto ? static_cast<CComboBoxEx&>(m_rgbBox4) : m_rgbBox;
}

CWnd* CPropColorDetailRGB::CorrectionControl(int controlId) const {
    // GetModeChild is not const, hence the cast; the result is null unless the child window holds
    // a control with this id.
    CWnd* child = const_cast<CPropColorDetailRGB*>(this)->GetModeChild(kModeCorrection);
    return child && child->m_hWnd && ::GetDlgItem(child->m_hWnd, controlId) ? child->GetDlgItem(controlId) : nullptr;
}

// The box counts as shown while the correction child is the page's child and the page's items do not
// hide it, also while the page itself is being shown and the child is not visible yet.
BOOL CPropColorDetailRGB::IsAutoCorrectionShown() const {
    CWnd* box = CorrectionControl(IDC_RGB_AUTO_CORRECTION);
    // Both tests must hold: a visible box in a child that GetModeIndex no longer selects counts as
    // not shown.
    return box && (box->GetStyle() & WS_VISIBLE) != 0 &&
           const_cast<CPropColorDetailRGB*>(this)->GetModeIndex() == kModeCorrection;
}

// ---- the children's controls ----

void CPropColorDetailRGB::AttachModeControls() {
    // The two correction lists carry the same id, IDC_RGB_CORRECTION, in different children; the
    // photo-type list exists only in the correction child.
    const std::pair<CWnd*, int> lists[] = {
        {&m_rgbBox, kModeCorrection}, {&m_photoBox, kModeCorrection}, {&m_rgbBox4, kModeNoPhoto}};
    for (const auto& [member, mode] : lists) {
        const int id = member == &m_photoBox ? IDC_RGB_PHOTO_TYPE : IDC_RGB_CORRECTION;
        CWnd* child = GetModeChild(mode);
        // A member that already wraps a window is skipped, so attaching twice does not subclass
        // twice; a child lacking the control leaves the member unattached.
        if (child && child->m_hWnd && !member->m_hWnd && ::GetDlgItem(child->m_hWnd, id))
            member->SubclassDlgItem(UINT(id), child);
    }
}

void CPropColorDetailRGB::DetachModeControls() {
    // Unsubclassing frees each member so that AttachModeControls can wrap recreated children
    // again.
    for (CWnd* member :
         {static_cast<CWnd*>(&m_rgbBox), static_cast<CWnd*>(&m_photoBox), static_cast<CWnd*>(&m_rgbBox4)})
        if (member->m_hWnd)
            member->UnsubclassWindow();
}

// Each Fill method also sets the code vector its binding reads, so the entries and codes change
// together for the created child.
void CPropColorDetailRGB::InitModeChild(int index) {
    switch (index) {
    case kModeCorrection:
        // nullptr means built-in entries only; registered names are added later through
        // RebuildCorrectionBoxes.
        FillRgbCorrectionList(m_rgbBox, nullptr);
        FillPhotoTypeList(m_photoBox);
        FillGammaList();
        FillWhitePointList();
        // The output profile list is passed as a window, so RefreshFromCapabilities can refill the
        // same list through its lambda.
        FillOutputProfileList(GetModeDlgItem(IDC_RGB_OUTPUT_PROFILE));
        FillOutputIntentList();
        break;
    case kModeFullColor2:
        FillRgbProfileList(GetModeDlgItem(IDC_RGB_IMAGE_PROFILE));
        FillColorReproductionList("CL_RICR");
        FillBlackReplacementList(IDC_RGB_IMAGE_BLACK);
        FillSharpnessList();
        FillRgbProfileList(GetModeDlgItem(IDC_RGB_TEXT_PROFILE));
        FillColorReproductionList("CL_RTCR");
        FillBlackReplacementList(IDC_RGB_TEXT_BLACK);
        break;
    case kModeFullColor3:
        FillRgbProfileList(GetModeDlgItem(IDC_RGB_COMMON_PROFILE));
        FillBlackReplacementList(IDC_RGB_COMMON_BLACK);
        break;
    case kModeGreyscale:
        FillOutputProfileList(GetModeDlgItem(IDC_RGB_OUTPUT_PROFILE));
        FillOutputIntentList();
        break;
    case kModeNoPhoto:
        FillRgbCorrectionList(m_rgbBox4, nullptr);
        FillGammaList();
        FillWhitePointList();
        FillOutputProfileList(GetModeDlgItem(IDC_RGB_OUTPUT_PROFILE));
        FillOutputIntentList();
        break;
    default:
        break;
    }
    UpdateModeTexts();
}

BOOL CPropColorDetailRGB::OnInitDialog() {
    // The base creates the children first. The sliders and preview need the correction child and
    // create nothing without it.
    CPropMultiModePage::OnInitDialog();
    CreateBrightnessSlider();
    CreateContrastSlider();
    CreateVividnessSlider();
    CreatePreview();
    // The sliders follow the skin tone box in the tab order: brightness, contrast, vividness.
    CWnd* skinTone = CorrectionControl(IDC_RGB_SKIN_TONE);
    // The tab order changes only when the skin tone box and all three sliders exist; otherwise
    // creation order stays.
    if (skinTone && Exists(m_brightness) && Exists(m_contrast) && Exists(m_vividness)) {
        constexpr UINT kOrderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
        // With SWP_NOMOVE and SWP_NOSIZE, SetWindowPos only places each slider after the given
        // window in the Z order, which is the dialog's tab order.
        m_brightness.SetWindowPos(skinTone, 0, 0, 0, 0, kOrderOnly);
        m_contrast.SetWindowPos(&m_brightness, 0, 0, 0, 0, kOrderOnly);
        m_vividness.SetWindowPos(&m_contrast, 0, 0, 0, 0, kOrderOnly);
    }
    if (Exists(m_preview)) {
        // The preview gets one layer, the RGB preview picture at 0,0, which RecolourPreview
        // corrects by layer id.
        m_preview.ClearLayers();
        m_preview.AddLayer(IDP_RGB_PREVIEW, 0, 0);
        m_preview.LoadLayers();
    }
    UpdatePhotoControls();
    // The entry shown for the record is remembered so a Cancel in OnSelChangeRgbCorrection can
    // return to it; it is -1 without a record.
    m_lastRgbIndex = m_record ? FindRgbCorrectionIndex(RecordNumber(m_record, "CL_RGBMD"), nullptr) : -1;
    return TRUE;
}

// ---- sliders and preview ----

// Each slider shows its left icon only.
void CPropColorDetailRGB::CreateSlider(CUserSliderCtrl& slider, int controlId, int top, UINT captionId, UINT iconId,
                                       UINT leftLabel, UINT rightLabel) {
    CWnd* child = GetModeChild(kModeCorrection);
    // If the child is missing or creation fails, nothing further is set, and later Exists checks
    // skip this slider.
    if (!child || !child->m_hWnd || !slider.CreateAt(top + Shift(), kSliderLeft, kSliderWidth, child, IDD_USER_SLIDER))
        return;
    // Positions run from -3 to 3. The record's values go through SliderPositionOfValue on load and
    // SliderValueOfPosition on store.
    slider.SetRange(-3, 3, 0);
    CString caption;
    caption.LoadString(captionId);
    slider.SetCaptionFormat(caption);
    slider.SetLeftIcon(iconId);
    // FocusOptionControl matches against the id set here.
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
    // CreateAt takes the top before the left, as for the sliders: 250 (plus the shift) down, 350
    // across, 150 by 107.
    if (m_preview.CreateAt(kPreviewTop + Shift(), kPreviewLeft, kPreviewWidth, kPreviewHeight, child, IDD_USER_PREVIEW))
        m_preview.SetDlgCtrlID(IDC_RGB_PREVIEW);
}

void CPropColorDetailRGB::RecolourPreview() {
    // All four controls must exist; the three positions, each in -3..3, correct the single preview
    // layer.
    if (Exists(m_preview) && Exists(m_brightness) && Exists(m_contrast) && Exists(m_vividness))
        m_preview.CorrectLayer(IDP_RGB_PREVIEW, m_brightness.GetPos(), m_contrast.GetPos(), m_vividness.GetPos());
}

// The preview follows a slider at once; the record only when the page stores.
LRESULT CPropColorDetailRGB::OnSliderMoved(WPARAM, LPARAM) {
    // Only the correction child holds the sliders and the preview.
    if (GetCurrentMode() == kModeCorrection)
        RecolourPreview();
    return 1;
}

// ---- lists ----

UINT CPropColorDetailRGB::GetRgbCorrectionIcon(int code) {
    // Codes 0 to 7 have their own icons; any other code, such as a registered user setting, gets
    // the user icon. Callers subtract kFirstIcon for the image index.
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
    // An image list already created is kept, so each list loads its icons once even though the
    // boxes are refilled.
    if (list.m_hImageList)
        return;
    // The icons are 24 by 24 at 32 bits with masks; the list starts empty and grows by one image
    // at a time.
    list.Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 0, 1);
    for (int id = kFirstIcon; id <= kLastIcon; ++id)
        list.Add(::LoadIcon(nullptr, MAKEINTRESOURCE(id)));
}

// Registered names take the places and codes of the user settings from 11 on; the user settings
// beyond the last name are not offered.
void CPropColorDetailRGB::FillRgbCorrectionList(CComboBoxEx& box, const CStringList* names) {
    // A box without a window is left as it is, and so is m_rgbCodes.
    if (!Exists(box))
        return;
    box.ResetContent();
    std::vector<int> codes;
    // The codes and the labels come from the same model type and are paired by position.
    BuildAllowedValues_CL_RGBMD(codes, GetCurrentModelType());
    CStringList labels;
    BuildChoiceList_CL_RGBMD(&labels, GetCurrentModelType());
    std::vector<CString> texts;
    for (POSITION at = labels.GetHeadPosition(); at;)
        texts.push_back(labels.GetNext(at));
    // Labels are cut where code 11 sits, then the names follow. Example: codes {0,1,2,3,11,12,13}
    // with seven labels and two names keep four labels, giving six texts. Without code 11, all
    // labels stay and the names come after them.
    if (names && !names->IsEmpty()) {
        const auto firstUser = std::find(codes.begin(), codes.end(), 11);
        const std::size_t kept = std::size_t(firstUser - codes.begin());
        texts.resize(std::min(kept, texts.size()));
        for (POSITION at = names->GetHeadPosition(); at;)
            texts.push_back(names->GetNext(at));
    }
    // Both are cut to the shorter length so each entry has a code. In the example, the codes
    // become {0,1,2,3,11,12}.
    codes.resize(std::min(codes.size(), texts.size()));
    texts.resize(codes.size());
    LoadIcons(m_rgbIcons);
    box.SetImageList(&m_rgbIcons);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        COMBOBOXEXITEM item;
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = int(i);
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(texts[i]));
        // The image index is the icon id minus kFirstIcon, the position LoadIcons gave it.
        item.iImage = item.iSelectedImage = int(GetRgbCorrectionIcon(codes[i])) - kFirstIcon;
        box.InsertItem(&item);
    }
    // Both correction boxes write this vector, so it always describes the box filled last.
    m_rgbCodes = codes;
}

void CPropColorDetailRGB::FillPhotoTypeList(CComboBoxEx& box) {
    if (!Exists(box))
        return;
    box.ResetContent();
    // Photo types use their own image list, loaded like the correction icons.
    LoadIcons(m_photoIcons);
    box.SetImageList(&m_photoIcons);
    int index = 0;
    for (int code : PhotoTypeCodes(GetCurrentModelType())) {
        // Each entry shows the CL_RGBMD label of its photo code. No code vector is kept; the entry
        // index goes to CombinedRgbCorrection and comes from PhotoTypeIndex.
        const CString text = GetValueLabel_CL_RGBMD(code, GetCurrentModelType());
        COMBOBOXEXITEM item;
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = index++;
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(text));
        item.iImage = item.iSelectedImage = int(GetRgbCorrectionIcon(code)) - kFirstIcon;
        box.InsertItem(&item);
    }
}

void CPropColorDetailRGB::FillGammaList() {
    FillChoices(GetModeDlgItem(IDC_RGB_GAMMA), ListFill::Append, BuildChoiceList_CL_GAMMA, GetCurrentModelType());
    // The codes come from the same model type as the entries, so entry i stores codes[i].
    m_gammaCodes = AllowedValues(BuildAllowedValues_CL_GAMMA, GetCurrentModelType());
}

void CPropColorDetailRGB::FillWhitePointList() {
    FillChoices(GetModeDlgItem(IDC_RGB_WHITE_POINT), ListFill::Append, BuildChoiceList_CL_WHITE, GetCurrentModelType());
    m_whiteCodes = AllowedValues(BuildAllowedValues_CL_WHITE, GetCurrentModelType());
}

void CPropColorDetailRGB::FillOutputProfileList(CWnd* list) {
    FillChoices(list, ListFill::Replace, BuildChoiceList_CL_OUTPF, GetCurrentModelType());
    m_outputProfileCodes.clear();
    BuildAllowedValues_CL_OUTPF(m_outputProfileCodes, 0);
}

void CPropColorDetailRGB::FillOutputIntentList() {
    FillChoices(GetModeDlgItem(IDC_RGB_OUTPUT_INTENT), ListFill::Append, BuildChoiceList_CL_OUTIT,
                GetCurrentModelType());
    m_outputIntentCodes = AllowedValues(BuildAllowedValues_CL_OUTIT, GetCurrentModelType());
}

void CPropColorDetailRGB::FillRgbProfileList(CWnd* list) {
    FillChoices(list, ListFill::Replace, BuildChoiceList_CL_RIPR, GetCurrentModelType());
    m_rgbProfileCodes = AllowedValues(BuildAllowedValues_CL_RIPR, GetCurrentModelType());
}

void CPropColorDetailRGB::FillColorReproductionList(const char* key) {
    // CL_RTCR selects the text reproduction list; any other key selects the image list. The
    // builders receive the key in both cases.
    const bool text = std::string(key) == "CL_RTCR";
    FillChoices(GetModeDlgItem(text ? IDC_RGB_TEXT_REPRODUCTION : IDC_RGB_IMAGE_REPRODUCTION), ListFill::Append,
                BuildChoiceList_CL_RICR, key, GetCurrentModelType());
    (text ? m_textReproductionCodes : m_imageReproductionCodes) = AllowedValues(BuildAllowedValues_CL_RICR, key);
}

void CPropColorDetailRGB::FillBlackReplacementList(int controlId) {
    FillChoices(GetModeDlgItem(controlId), ListFill::Append, BuildChoiceList_CL_RIKS, GetCurrentModelType());
    // All three black lists write m_blackCodes, so the list filled last sets the codes for all of
    // them.
    m_blackCodes = AllowedValues(BuildAllowedValues_CL_RIKS, GetCurrentModelType());
}

void CPropColorDetailRGB::FillSharpnessList() {
    FillChoices(GetModeDlgItem(IDC_RGB_IMAGE_SHARPNESS), ListFill::Append, BuildChoiceList_CL_SHRP,
                GetCurrentModelType());
    m_sharpnessCodes = AllowedValues(BuildAllowedValues_CL_SHRP, GetCurrentModelType());
}

// ---- values ----

int CPropColorDetailRGB::GetRgbCorrectionValue(int index) const {
    // The filled list's codes are used when present; before any fill, the model type's codes are
    // built on the spot. An index outside the list, such as -1 for no selection, gives the first
    // code.
    if (!m_rgbCodes.empty())
        return ValueAtOrFirst(m_rgbCodes, index);
    std::vector<int> codes;
    BuildAllowedValues_CL_RGBMD(codes, GetCurrentModelType());
    return ValueAtOrFirst(codes, index);
}

// While the auto-correction box is shown a photo type is looked up as "sRGB".
int CPropColorDetailRGB::FindRgbCorrectionIndex(int code, BOOL* found) const {
    std::vector<int> codes = m_rgbCodes;
    if (codes.empty())
        BuildAllowedValues_CL_RGBMD(codes, GetCurrentModelType());
    // The code is folded while the box is shown. For example, photo type 5 is looked up as the
    // sRGB code.
    const int shown = ShownRgbCorrection(code, IsAutoCorrectionShown() != FALSE);
    // found reports whether the folded code is listed. IndexOrFirst still returns 0 when it is
    // not, so only callers passing found can tell.
    const bool listed = std::find(codes.begin(), codes.end(), shown) != codes.end();
    if (found)
        *found = listed;
    return IndexOrFirst(codes, shown);
}

// ---- load and store ----

// The correction's entry folds a photo type into "sRGB" while the auto correction shows; the photo
// types, the auto correction and the sliders of the correction child show the same record.
void CPropColorDetailRGB::LoadControlsFromRecord() {
    // The base fills the bound controls first; the correction entry is then overwritten with the
    // folded lookup.
    CPropMultiModePage::LoadControlsFromRecord();
    if (!m_record)
        return;
    const int code = RecordNumber(m_record, "CL_RGBMD");
    SetBoundNumber(IDC_RGB_CORRECTION, FindRgbCorrectionIndex(code, nullptr));
    // Only the correction child has the photo list, the auto-correction tick and the sliders.
    if (GetModeIndex() == kModeCorrection) {
        if (Exists(m_photoBox))
            m_photoBox.SetCurSel(PhotoTypeIndex(code));
        // A stored photo type comes back as sRGB, with the box ticked and the type selected in its
        // own list.
        Tick(CorrectionControl(IDC_RGB_AUTO_CORRECTION), IsPhotoTypeCode(code));
        // Positions are only remembered here; ShowRecordValues moves the sliders later, after
        // UpdateData and the state refresh in OnSetActive.
        m_brightnessPos = SliderPositionOfValue(RecordNumber(m_record, "CL_BRGT"));
        m_vividnessPos = SliderPositionOfValue(RecordNumber(m_record, "CL_VIVD"));
        m_contrastPos = SliderPositionOfValue(RecordNumber(m_record, "CL_CNTR"));
    }
    UpdateModeTexts();
}

void CPropColorDetailRGB::ShowRecordValues() {
    if (!m_record || GetModeIndex() != kModeCorrection)
        return;
    const std::pair<CUserSliderCtrl*, int> sliders[] = {
        {&m_brightness, m_brightnessPos}, {&m_vividness, m_vividnessPos}, {&m_contrast, m_contrastPos}};
    for (const auto& [slider, position] : sliders)
        if (Exists(*slider))
            slider->SetPos(position);
    RecolourPreview();
}

// In the correction child a photo type chosen beside "sRGB" with the auto correction ticked is the
// code stored, and the sliders store their positions.
void CPropColorDetailRGB::StoreControlsToRecord(ddb::CPrintOption* record) {
    // The base writes the bound options, including the plain correction code; what follows may
    // replace CL_RGBMD.
    CPropMultiModePage::StoreControlsToRecord(record);
    // Nothing more is stored outside the correction child, or when the correction list is not
    // among the shown mode's controls.
    if (!record || GetCurrentMode() != kModeCorrection || !IsShownModeControl(IDC_RGB_CORRECTION))
        return;
    // The combined code is written only while the photo list is visible and the auto-correction
    // box is shown; otherwise the base's plain code stays.
    if (Exists(m_photoBox) && (m_photoBox.GetStyle() & WS_VISIBLE) && IsAutoCorrectionShown())
        SetRecordNumber(record, "CL_RGBMD",
                        CombinedRgbCorrection(GetRgbCorrectionValue(BoundNumber(IDC_RGB_CORRECTION)),
                                              m_photoBox.GetCurSel(),
                                              Checked(CorrectionControl(IDC_RGB_AUTO_CORRECTION)) != 0));
    // The slider values are stored whenever the sliders exist, converted from their positions.
    const std::pair<CUserSliderCtrl*, const char*> sliders[] = {
        {&m_brightness, "CL_BRGT"}, {&m_vividness, "CL_VIVD"}, {&m_contrast, "CL_CNTR"}};
    for (const auto& [slider, key] : sliders)
        if (Exists(*slider))
            SetRecordNumber(record, key, SliderValueOfPosition(slider->GetPos()));
}

// ---- states ----

void CPropColorDetailRGB::UpdateModeTexts() {
    // The caption is kept in a member, and it is written to the mode line only when the current
    // child has one.
    m_modeCaption = ColorModeLine(GetCurrentModelType());
    if (CWnd* line = GetModeDlgItem(IDC_RGB_MODE_LINE))
        line->SetWindowText(m_modeCaption);
}

BOOL CPropColorDetailRGB::OnSetActive() {
    // The child is chosen first so that loading and DDX act on its controls.
    SetCurrentMode(GetModeIndex());
    LoadControlsFromRecord();
    UpdateData(FALSE);
    RefreshControlStates();
    ShowRecordValues();
    UpdateModeTexts();
    // The base activation comes after the values are in place. The photo enabling and
    // m_lastRgbIndex are refreshed after it, against the loaded record.
    const BOOL active = CPropMultiModePage::OnSetActive();
    UpdatePhotoControls();
    m_lastRgbIndex = m_record ? FindRgbCorrectionIndex(RecordNumber(m_record, "CL_RGBMD"), nullptr) : -1;
    return active;
}

void CPropColorDetailRGB::RefreshPageStates() {
    // At page level, the state refresh is the correction preset, which also updates the photo
    // controls.
    ApplyCorrectionPreset();
}

// A photo type picked directly in the correction list brings its white balance and skin tone.
void CPropColorDetailRGB::ApplyCorrectionPreset() {
    if (!Exists(m_rgbBox))
        return;
    // Only the plain correction code is checked here; the photo list and the tick are ignored.
    const PhotoPreset preset = PresetForCode(GetRgbCorrectionValue(m_rgbBox.GetCurSel()));
    if (preset.applies) {
        Tick(CorrectionControl(IDC_RGB_WHITE_BALANCE), preset.whiteBalance);
        Tick(CorrectionControl(IDC_RGB_SKIN_TONE), preset.skinTone);
    }
    // Enabling is updated even when no preset applies.
    UpdatePhotoControls();
}

void CPropColorDetailRGB::ApplyPhotoTypePreset() {
    if (!Exists(m_rgbBox))
        return;
    // Entry 0 stands in for the photo list when it has no window. Unlike ApplyCorrectionPreset,
    // this leaves the enabling alone.
    const int code = CombinedRgbCorrection(GetRgbCorrectionValue(m_rgbBox.GetCurSel()),
                                           Exists(m_photoBox) ? m_photoBox.GetCurSel() : 0,
                                           Checked(CorrectionControl(IDC_RGB_AUTO_CORRECTION)) != 0);
    const PhotoPreset preset = PresetForCode(code);
    if (preset.applies) {
        Tick(CorrectionControl(IDC_RGB_WHITE_BALANCE), preset.whiteBalance);
        Tick(CorrectionControl(IDC_RGB_SKIN_TONE), preset.skinTone);
    }
}

// After the availability rules: the photo controls follow the correction and the auto-correction tick.
void CPropColorDetailRGB::UpdatePhotoControls() {
    if (!Exists(m_rgbBox))
        return;
    // Without a record, the RIP mode counts as 0.
    const int ripMode = m_record ? RecordNumber(m_record, "BS_RIPMODE") : 0;
    const PhotoControlStates states =
        PhotoControlsFor(m_rgbBox.IsWindowEnabled() != FALSE, GetRgbCorrectionValue(m_rgbBox.GetCurSel()),
                         Checked(CorrectionControl(IDC_RGB_AUTO_CORRECTION)) != 0, ripMode);
    // Each state is applied through Enable, so a negative state leaves that control as the
    // availability rules left it.
    Enable(CorrectionControl(IDC_RGB_AUTO_CORRECTION), states.autoCorrection);
    Enable(&m_photoBox, states.photoType);
    Enable(CorrectionControl(IDC_RGB_PHOTO_TYPE_LABEL), states.photoLabel);
    Enable(CorrectionControl(IDC_RGB_SPLIT_IMAGE), states.splitImage);
    Enable(CorrectionControl(IDC_RGB_WHITE_BALANCE), states.whiteBalance);
    Enable(CorrectionControl(IDC_RGB_SKIN_TONE), states.skinTone);
}

// ---- handlers ----

// The user changed the correction or the photo type. A correction that APPE cannot take asks to
// change the RIP type; Cancel puts the previous entry back.
void CPropColorDetailRGB::OnSelChangeRgbCorrection() {
    CComboBoxEx& box = ShownCorrectionBox();
    if (!Exists(box))
        return;
    // The old entry is saved before m_lastRgbIndex moves, so Cancel can restore it.
    const int previous = m_lastRgbIndex;
    m_lastRgbIndex = box.GetCurSel();
    // A change in the photo list also reads the code at the correction box's entry.
    const int code = GetRgbCorrectionValue(m_lastRgbIndex);
    // If UpdateData fails, the handler stops here with the new entry already kept as the last one.
    if (!UpdateData(TRUE))
        return;
    if (!ConfirmRgbModeRip(code)) {
        // previous may be -1, which clears the selection.
        box.SetCurSel(previous);
        m_lastRgbIndex = previous;
        return;
    }
    RefreshControlStates();
    // The plain preset runs before the combined one, so the photo-type preset decides when both
    // apply.
    if (GetCurrentMode() == kModeCorrection) {
        ApplyCorrectionPreset();
        ApplyPhotoTypePreset();
    }
}

void CPropColorDetailRGB::OnPhotoAutoCorrectionClicked() {
    // The rules run first so that UpdatePhotoControls sees the correction list's new enabling.
    RefreshControlStates();
    if (GetCurrentMode() == kModeCorrection) {
        UpdatePhotoControls();
        ApplyPhotoTypePreset();
    }
}

void CPropColorDetailRGB::OnSourceChanged() {
    // Only availability changes here; nothing is stored until the page stores.
    RefreshControlStates();
}

void CPropColorDetailRGB::RestoreDefaults() {
    CPropMultiModePage::RestoreDefaults();
    if (GetCurrentMode() != kModeCorrection)
        return;
    // The sliders return to the positions LoadControlsFromRecord last set, not to 0.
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
        // A slider's id, set in CreateSlider, is matched first. Outside the correction child the
        // request is consumed but focus does not move.
        if (Exists(*slider) && ::GetDlgCtrlID(slider->m_hWnd) == controlId) {
            if (GetCurrentMode() == kModeCorrection)
                slider->SetFocus();
            return;
        }
    }
    // Any other id goes to the base.
    CPropMultiModePage::FocusOptionControl(controlId);
}

// ---- catalogue ----

// The correction list of a child rebuilt, with the registered names when asked; the photo types too
// on the correction child.
void CPropColorDetailRGB::RebuildCorrectionBoxes(int child, BOOL withNames) {
    CComboBoxEx& box = child == kModeNoPhoto ? static_cast<CComboBoxEx&>(m_rgbBox4) : m_rgbBox;
    CStringList names;
    // The catalogue supplies names only. Without them, the empty list leaves the built-in entries.
    if (withNames)
        Sheet()->FillChoicesFromCatalog(nullptr, "CL_RGBMD", &names, 1);
    FillRgbCorrectionList(box, &names);
    if (child == kModeCorrection)
        FillPhotoTypeList(m_photoBox);
}

void CPropColorDetailRGB::RefreshFromCapabilities() {
    // This needs a sheet with the catalogue flag and a created child for the current mode.
    if (!Sheet() || !Sheet()->GetCatalogFlag() || !GetModeChild(GetCurrentMode()))
        return;
    switch (GetCurrentMode()) {
    case kModeCorrection:
    case kModeNoPhoto: {
        CComboBoxEx& box = ShownCorrectionBox();
        // Selections are restored by index after the rebuild, so the same index can stand for
        // another code if the entries moved.
        const int kept = Exists(box) ? box.GetCurSel() : -1;
        const int keptPhoto = Exists(m_photoBox) ? m_photoBox.GetCurSel() : -1;
        RebuildCorrectionBoxes(GetCurrentMode(), TRUE);
        if (Exists(box))
            box.SetCurSel(kept);
        if (GetCurrentMode() == kModeCorrection && Exists(m_photoBox))
            m_photoBox.SetCurSel(keptPhoto);
        CWnd* list = GetModeDlgItem(IDC_RGB_OUTPUT_PROFILE);
        // RefreshFromCatalog gets a lambda that refills this same list from the model type's
        // choices.
        RefreshFromCatalog(list, "CL_OUTPF", [this, list](CComboBox&) { FillOutputProfileList(list); });
        break;
    }
    case kModeFullColor2:
        // The image and text profiles refresh from their own keys but share m_rgbProfileCodes.
        for (const auto& [id, key] :
             {std::pair{IDC_RGB_IMAGE_PROFILE, "CL_RIPR"}, std::pair{IDC_RGB_TEXT_PROFILE, "CL_RTPR"}}) {
            CWnd* list = GetModeDlgItem(id);
            RefreshFromCatalog(list, key, [this, list](CComboBox&) { FillRgbProfileList(list); });
        }
        break;
    case kModeFullColor3:
        // Names given by an earlier catalogue stay unless this one renames the entries again.
        if (CComboBox* list = ComboOf(GetModeDlgItem(IDC_RGB_COMMON_PROFILE))) {
            ComboTarget<CComboBox> target(*list);
            // When the catalogue fills nothing, the built-in entries come back and the selection
            // is kept by index.
            if (!Sheet()->FillChoicesFromCatalog(&target, "CL_RXPR", nullptr, 1)) {
                const int kept = list->GetCurSel();
                FillRgbProfileList(list);
                list->SetCurSel(kept);
            }
        }
        break;
    case kModeGreyscale: {
        CWnd* list = GetModeDlgItem(IDC_RGB_OUTPUT_PROFILE);
        RefreshFromCatalog(list, "CL_OUTPF", [this, list](CComboBox&) { FillOutputProfileList(list); });
        break;
    }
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
        // Registered names are used only when the sheet has the catalogue flag.
        RebuildCorrectionBoxes(child, Sheet() && Sheet()->GetCatalogFlag());
        BOOL found = FALSE;
        int index = FindRgbCorrectionIndex(code, &found);
        int shownCode = code;
        // If the new model type lacks the stored code, found stays FALSE and the shown entry
        // follows the default CL_RGBMD value; this method does not change the record.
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
