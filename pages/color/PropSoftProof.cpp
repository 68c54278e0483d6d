/*
 * The preflight page binds its radio groups, check boxes, lists and two edit fields to record
 * keys. It handles three values itself: the resolution, which is shown and stored within range;
 * the export folder, which is cut to its byte limit; and the save destination, which is kept as
 * the selected entry's text in m_destinationName. FillChoiceLists fills the destination box from
 * the sheet's names, loading selects the entry that matches the stored name, and DoDataExchange
 * reads the selected text back. Validate runs the resolution, folder and destination checks in
 * that order and stops at the first refusal.
 */
#include "pages/color/PropSoftProof.h"

#include "helpers/UnitConversion.h"
#include "optionmodel/OptionValueText.h"
#include "optionvalues/ChoiceLists.h"
#include "optionvalues/ValueDomains.h"
#include "pages/color/ColorPageChoices.h"
#include "platform/base/cp932.h"
#include "resources/VarnexPages_SoftProof.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>

using namespace varnex;
using namespace colorpages;

namespace {

// The range 1 to 1200 bounds both the validation and the stored resolution; a record value outside
// it is shown as 600.
constexpr int kResolutionMin = 1;
constexpr int kResolutionMax = 1200;
constexpr int kResolutionShownWhenOut = 600;
// The resolution edit takes 4 characters, enough for 1200. The folder and destination limits are
// byte counts used to cut the stored text.
constexpr int kResolutionChars = 4;
constexpr int kFolderBytes = 259;
constexpr int kDestinationBytes = 31;

// At most limit bytes of text, never the first byte of a double-byte character alone.
CString CutToBytes(const CString& text, int limit) {
    return text.Left(int(cp932::SafeCutLength(text.view(), std::size_t(limit))));
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Returns 0 when ValidateFileName accepts the name. Otherwise it returns the message for the
// reported reason; any reason other than an outer space, a trailing dot or a reserved name gives
// the characters message.
UINT FolderPartMessage(const CString& part) {
    int reason = kFileNameOk;
    if (ValidateFileName(part, TRUE, &reason))
        return 0;
    switch (reason) {
    case kFileNameOuterSpace:
        return IDS_SOFTPROOF_FOLDER_SPACE;
    case kFileNameTrailingDot:
        return IDS_SOFTPROOF_FOLDER_DOT;
    case kFileNameReserved:
        return IDS_SOFTPROOF_FOLDER_RESERVED;
    default:
        return IDS_SOFTPROOF_FOLDER_CHARACTERS;
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CPropSoftProof, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_SOFTPROOF_KIND_NONE, &CPropSoftProof::OnPreflightKindClicked)
ON_BN_CLICKED(IDC_SOFTPROOF_KIND_PS, &CPropSoftProof::OnPreflightKindClicked)
ON_BN_CLICKED(IDC_SOFTPROOF_KIND_PDF, &CPropSoftProof::OnPreflightKindClicked)
ON_BN_CLICKED(IDC_SOFTPROOF_SAVE_AS_TIFF, &CPropSoftProof::OnStateChanged)
ON_BN_CLICKED(IDC_SOFTPROOF_EXPORT, &CPropSoftProof::OnStateChanged)
ON_BN_CLICKED(IDC_SOFTPROOF_TARGET_FOLDER, &CPropSoftProof::OnStateChanged)
ON_BN_CLICKED(IDC_SOFTPROOF_TARGET_DESTINATION, &CPropSoftProof::OnStateChanged)
ON_BN_CLICKED(IDC_SOFTPROOF_SAVE_NONE, &CPropSoftProof::OnStateChanged)
ON_BN_CLICKED(IDC_SOFTPROOF_SAVE_TIFF, &CPropSoftProof::OnStateChanged)
ON_BN_CLICKED(IDC_SOFTPROOF_SAVE_PDF, &CPropSoftProof::OnStateChanged)
ON_CBN_SELCHANGE(IDC_SOFTPROOF_PDF_ITEM, &CPropSoftProof::OnStateChanged)
ON_BN_CLICKED(IDC_SOFTPROOF_BROWSE, &CPropSoftProof::OnBrowseExportFolder)
END_MESSAGE_MAP()

// The processing items' lists store their first value for no selection; a profile outside the
// list selects nothing and stores -1, and so does a radio group whose value ticks no button.
CPropSoftProof::CPropSoftProof() : CPrintOptionPropPage(IDD_PROP_SOFTPROOF) {
    BindOption(IDC_SOFTPROOF_PS_ITEM, "SP_PRFLT",
               ChoiceListSource(*this, BuildAllowedValues_SP_PRFLT, BuildChoiceList_SP_PRFLT), OutOfList::First);
    BindOption(IDC_SOFTPROOF_SAVE_AS_TIFF, "SP_SPTIF", OptionBindKind::Check);
    BindOption(IDC_SOFTPROOF_RESOLUTION, "SP_TFDPI", OptionBindKind::Text);
    // Every processing item: the job window does not restrict the list.
    BindOption(
        IDC_SOFTPROOF_PDF_ITEM, "PR_PDFP",
        [this](std::vector<int>& codes, CStringList& labels) {
            BuildAllowedValues_PR_PDFP(codes, GetCurrentModelType(), 0);
            BuildChoiceList_PR_PDFP(&labels, GetCurrentModelType(), 0);
        },
        OutOfList::First);
    // The profiles take the catalogue's names in place.
    BindOption(IDC_SOFTPROOF_PDF_PROFILE, "PR_PPRF",
               ChoiceListSource(*this, BuildAllowedValues_PR_PPRF, BuildChoiceList_PR_PPRF), OutOfList::Unselected)
        .FromCatalog();
    BindOption(IDC_SOFTPROOF_KIND_NONE, "PR_SPPRFLT", OptionBindKind::Radio, OutOfList::Unselected);
    BindOption(IDC_SOFTPROOF_EXPORT, "PR_SPPDFX", OptionBindKind::Check);
    BindOption(IDC_SOFTPROOF_EXPORT_ITEM, "PR_PDFX",
               ChoiceListSource(*this, BuildAllowedValues_PR_PDFX, BuildChoiceList_PR_PDFX), OutOfList::First);
    BindOption(IDC_SOFTPROOF_TARGET_FOLDER, "PR_PDFXD", OptionBindKind::Radio, OutOfList::Unselected);
    BindOption(IDC_SOFTPROOF_FOLDER, "PR_PDFXF", OptionBindKind::Text);
    BindOption(IDC_SOFTPROOF_SAVE_NONE, "SP_SAVEFT", OptionBindKind::Radio, OutOfList::Unselected);
    ReadControlsBeforeRefresh();
}

int CPropSoftProof::ShownResolution(int value) {
    return value <= 0 || value > kResolutionMax ? kResolutionShownWhenOut : value;
}

int CPropSoftProof::StoredResolution(int typed) {
    return std::clamp(typed, kResolutionMin, kResolutionMax);
}

UINT CPropSoftProof::ValidateExportFolder(const CString& folder, BOOL toDestination) {
    if (folder.IsEmpty())
        return toDestination ? 0u : UINT(IDS_SOFTPROOF_NO_FOLDER);
    const std::string_view text = folder.view();
    // A folder in this desktop's form (as its folder chooser answers) is absolute, has no drive and
    // separates its names with "/"; one in the print server's form begins with a drive, a letter and a
    // colon, and separates them with a backslash. Either way every name must be a valid file name. The
    // second byte of a double-byte character is never a colon or a slash, so these are characters here.
    const bool desktopForm = text.front() == '/';
    // A server-form folder needs an ASCII letter followed by a colon. For example, "D:\out" passes
    // this step, while "out" or "1:\out" gets the drive message.
    if (!desktopForm && (text.size() < 2 || text[1] != ':' || !IsAsciiLetter(text[0])))
        return IDS_SOFTPROOF_FOLDER_DRIVE;
    const char separator = desktopForm ? '/' : '\\';
    // Doubled separators give empty names, which are skipped.
    std::size_t start = desktopForm ? 1 : 2;
    // The loop also runs when start equals the length, so a trailing separator yields one empty
    // name, which is skipped. "D:" and "D:\" hold no names and pass.
    while (start <= text.size()) {
        std::size_t end = cp932::FindChar(text, separator, start);
        if (end == cp932::npos)
            end = text.size();
        // Each non-empty name between separators is checked on its own, and the first failing name
        // decides the message.
        if (end > start)
            if (const UINT message = FolderPartMessage(CString(text.substr(start, end - start))))
                return message;
        // The next name starts just past the separator found, or past the end when none was found,
        // which ends the loop.
        start = end + 1;
    }
    return 0;
}

int CPropSoftProof::FindDestinationIndex(const std::vector<CString>& entries, const CString& name) {
    if (name.IsEmpty())
        return -1;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].view() == name.view())
            return int(i);
    // The case-insensitive pass runs only when no entry matches exactly, so an exact entry later
    // in the list wins over an earlier entry that differs only in case.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (cp932::EqualNoCase(entries[i].view(), name.view()))
            return int(i);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view entry = entries[i].view();
        // The prefix must end on a character boundary of the entry, so a cut name never matches
        // half of a double-byte character. For example, name "ab" picks entry "ABC" when no entry
        // equals "ab" in any case.
        if (entry.size() >= name.view().size() &&
            cp932::EqualNoCase(entry.substr(0, name.view().size()), name.view()) &&
            cp932::IsCharBoundary(entry, name.view().size()))
            return int(i);
    }
    return -1;
}

void CPropSoftProof::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_SOFTPROOF_RESOLUTION, m_resolutionEdit);
    DDX_Control(pDX, IDC_SOFTPROOF_FOLDER, m_folderEdit);
    CPrintOptionPropPage::DoDataExchange(pDX);
    // The destination is the text of the selected entry; the box is selected when the page loads.
    if (pDX->m_bSaveAndValidate) {
        // Emptied first, so when nothing is selected the name stays empty and an empty destination
        // is stored.
        m_destinationName.Empty();
        CComboBox* box = static_cast<CComboBox*>(GetDlgItem(IDC_SOFTPROOF_DESTINATION));
        if (box && box->GetCurSel() >= 0)
            box->GetLBText(box->GetCurSel(), m_destinationName);
    }
}

BOOL CPropSoftProof::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    m_resolutionEdit.SetLimitText(kResolutionChars);
    // The folder edit is capped at the same 259 bytes that the stored folder is cut to.
    m_folderEdit.SetLimitText(kFolderBytes);
    return InitControlsFromRecord();
}

void CPropSoftProof::FillChoiceLists() {
    FillSaveDestinationList();
}

void CPropSoftProof::FillSaveDestinationList() {
    CComboBox* box = static_cast<CComboBox*>(GetDlgItem(IDC_SOFTPROOF_DESTINATION));
    if (!box)
        return;
    // Without a sheet, or when the sheet has no names, the box is left empty.
    box->ResetContent();
    if (const std::vector<CString>* names = Sheet() ? Sheet()->GetSaveDestinationNames() : nullptr)
        for (const CString& name : *names)
            box->AddString(name);
}

void CPropSoftProof::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    if (!m_record)
        return;
    // The record's resolution passes through ShownResolution, so 0 or 1500 shows as 600.
    SetBoundText(IDC_SOFTPROOF_RESOLUTION, ShownResolution(RecordNumber(m_record, "SP_TFDPI")));
    m_destinationName = GetJobOptionValueText(m_record, "PR_PDFXS");
    // The match uses whatever entries the box holds at this point; with an empty box nothing is
    // selected.
    SelectDestination();
}

void CPropSoftProof::SelectDestination() {
    CComboBox* box = static_cast<CComboBox*>(GetDlgItem(IDC_SOFTPROOF_DESTINATION));
    if (!box)
        return;
    std::vector<CString> entries;
    for (int i = 0; i < box->GetCount(); ++i) {
        CString entry;
        box->GetLBText(i, entry);
        entries.push_back(entry);
    }
    // An index of -1 clears the selection when no entry matches.
    box->SetCurSel(FindDestinationIndex(entries, m_destinationName));
}

// The two texts are cut to their fields without splitting a double-byte character.
void CPropSoftProof::StoreControlsToRecord(ddb::CPrintOption* record) {
    CPrintOptionPropPage::StoreControlsToRecord(record);
    if (!record)
        return;
    // atoi gives 0 for empty or non-numeric text, which StoredResolution raises to 1; a typed 5000
    // stores 1200.
    SetRecordNumber(record, "SP_TFDPI", StoredResolution(atoi(BoundText(IDC_SOFTPROOF_RESOLUTION))));
    SetOptionValueText(record, CutToBytes(BoundText(IDC_SOFTPROOF_FOLDER), kFolderBytes), "PR_PDFXF", 1);
    SetOptionValueText(record, CutToBytes(m_destinationName, kDestinationBytes), "PR_PDFXS", 1);
}

void CPropSoftProof::RefreshPageStates() {
    ShowRippedFileWorkPath();
    UpdatePdfPreflightControls();
}

void CPropSoftProof::ShowRippedFileWorkPath() {
    CWnd* path = GetDlgItem(IDC_SOFTPROOF_WORK_PATH);
    if (!path || !Sheet())
        return;
    CString folder;
    int found = 0;
    // The path line changes only when the catalogue call succeeds, reports the key as found and
    // gives a non-empty folder; otherwise it keeps its text.
    if (Sheet()->GetCatalogValue(folder, "WorkPathRippedFile", &found) && found && !folder.IsEmpty())
        path->SetWindowText(folder);
}

void CPropSoftProof::UpdatePdfPreflightControls() {
    CWnd* pdf = GetDlgItem(IDC_SOFTPROOF_KIND_PDF);
    // The four PDF preflight controls are disabled here only when the PDF button itself is
    // disabled; when it is enabled they are left alone.
    if (!pdf || pdf->IsWindowEnabled())
        return;
    for (int id : {IDC_SOFTPROOF_PDF_ITEM, IDC_SOFTPROOF_PDF_PROFILE, IDC_SOFTPROOF_PDF_ITEM_LABEL,
                   IDC_SOFTPROOF_PDF_PROFILE_LABEL})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(FALSE);
}

// A disabled PDF preflight button cannot stay ticked.
void CPropSoftProof::OnPreflightKindClicked() {
    CWnd* pdf = GetDlgItem(IDC_SOFTPROOF_KIND_PDF);
    if (pdf && !pdf->IsWindowEnabled())
        CheckDlgButton(IDC_SOFTPROOF_KIND_PDF, BST_UNCHECKED);
    // After the untick, the refresh recomputes the controls that depend on the preflight kind.
    RefreshControlStates();
}

void CPropSoftProof::OnStateChanged() {
    RefreshControlStates();
}

// A cancelled picker leaves the folder as it was.
void CPropSoftProof::OnBrowseExportFolder() {
    // Reading the controls first puts the folder edit's current text into the binding before it is
    // handed to the picker.
    if (!UpdateData(TRUE))
        return;
    CString title;
    title.LoadString(IDS_SOFTPROOF_CHOOSE_FOLDER);
    CString folder = BoundText(IDC_SOFTPROOF_FOLDER);
    BrowseForFolder(this, title, folder);
    // The result goes into both the binding and the edit, so the next read of the controls does
    // not bring back the old text.
    SetBoundText(IDC_SOFTPROOF_FOLDER, folder);
    SetDlgItemText(IDC_SOFTPROOF_FOLDER, folder);
}

BOOL CPropSoftProof::Validate() {
    // The checks short-circuit, so at most one refusal message is shown per call.
    return ValidateResolution() && ValidateExportFolder() && ValidateSaveDestination();
}

BOOL CPropSoftProof::RefuseField(int controlId, const CString& message) {
    ::AfxMessageBox(message, MB_ICONSTOP);
    // The field is recorded as the pending focus and also focused at once.
    SetPendingFocusId(controlId);
    if (CWnd* field = GetDlgItem(controlId))
        field->SetFocus();
    return FALSE;
}

BOOL CPropSoftProof::ValidateResolution() {
    const CString& text = BoundText(IDC_SOFTPROOF_RESOLUTION);
    const int resolution = atoi(text);
    // The check passes when the edit is missing or disabled. Otherwise the text must be non-empty
    // and atoi must give 1 to 1200. For example, "12a" gives 12 and passes, while "abc" gives 0
    // and is refused.
    if (!m_resolutionEdit.m_hWnd || !m_resolutionEdit.IsWindowEnabled() ||
        (!text.IsEmpty() && resolution >= kResolutionMin && resolution <= kResolutionMax))
        return TRUE;
    CString format;
    format.LoadString(IDS_SOFTPROOF_RESOLUTION_RANGE);
    CString message;
    message.Format(format, kResolutionMin, kResolutionMax);
    return RefuseField(IDC_SOFTPROOF_RESOLUTION, message);
}

BOOL CPropSoftProof::ValidateExportFolder() {
    if (!UpdateData(TRUE))
        return FALSE;
    // The folder is checked only while export is ticked (bound number 1) and the folder edit
    // exists and is enabled.
    if (BoundNumber(IDC_SOFTPROOF_EXPORT) != 1 || !m_folderEdit.m_hWnd || !m_folderEdit.IsWindowEnabled())
        return TRUE;
    // Bound number 1 of the target radio group is passed as toDestination, under which an empty
    // folder passes.
    const BOOL toDestination = BoundNumber(IDC_SOFTPROOF_TARGET_FOLDER) == 1;
    const UINT messageId = ValidateExportFolder(BoundText(IDC_SOFTPROOF_FOLDER), toDestination);
    if (messageId == 0)
        return TRUE;
    CString message;
    message.LoadString(messageId);
    return RefuseField(IDC_SOFTPROOF_FOLDER, message);
}

BOOL CPropSoftProof::ValidateSaveDestination() {
    if (!UpdateData(TRUE))
        return FALSE;
    CWnd* box = GetDlgItem(IDC_SOFTPROOF_DESTINATION);
    // The check refuses only when export is ticked, the box exists and is enabled, nothing is
    // selected (CB_GETCURSEL gives -1), and the target group's number is not 0. A group with no
    // button ticked (-1) is therefore refused as well.
    if (BoundNumber(IDC_SOFTPROOF_EXPORT) != 1 || !box || !box->IsWindowEnabled() ||
        ::SendMessage(box->m_hWnd, CB_GETCURSEL, 0, 0) >= 0 || BoundNumber(IDC_SOFTPROOF_TARGET_FOLDER) == 0)
        return TRUE;
    CString message;
    message.LoadString(IDS_SOFTPROOF_NO_DESTINATION);
    return RefuseField(IDC_SOFTPROOF_DESTINATION, message);
}
