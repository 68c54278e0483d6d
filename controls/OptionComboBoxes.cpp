/*
 * Combo boxes for the option pages whose entries may carry a warning mark icon. CIOTIconComboBox
 * marks the names it is given as marked. CTrayComboBox builds a list of tray codes from the
 * offered trays and the added entries, marks trays missing from its known list, and labels each
 * one from the device or a fallback. Both rebuild their image list before refilling, insert
 * entries with image -1 for none, and attach the list only when some entry uses it.
 * CPrintOptionPropComboBoxEx supplies colours for the enabled and disabled states and sizes the
 * drop-down.
 */
#include "controls/OptionComboBoxes.h"

#include "helpers/ChoiceListHelpers.h"
#include "optionvalues/PaperLabels.h"
#include "resources/VarnexDialogs_Controls.h"

#include <algorithm>

namespace {

// The icons of the marked entries, in image-list order (a yellow triangle with an exclamation mark).
const UINT kMarkIcons[] = {varnex::IDI_WARNING_MARK, 0};

void LoadMarkIcons(CImageList& list) {
    varnex::RegisterControlResources();
    list.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
    for (const UINT* id = kMarkIcons; *id; ++id)
        if (HICON icon = ::LoadIcon(nullptr, MAKEINTRESOURCE(*id)))
            list.Add(icon);
}

void InsertEntry(CComboBoxEx& box, int index, const CString& text, int image) {
    COMBOBOXEXITEM item;
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
    item.iItem = index;
    item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(text));
    item.iImage = image;
    item.iSelectedImage = image;
    box.InsertItem(&item);
}

} // namespace

BEGIN_MESSAGE_MAP(CPrintOptionPropComboBoxEx, CComboBoxEx)
ON_WM_CTLCOLOR()
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CPrintOptionPropComboBoxEx::CPrintOptionPropComboBoxEx() {
    m_brWindow.CreateSolidBrush(::GetSysColor(COLOR_WINDOW));
    m_brButtonFace.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
}

int CPrintOptionPropComboBoxEx::SetDropDownWidth(BOOL reserveIconRoom, UINT width) {
    CRect rect;
    GetWindowRect(&rect);
    // The drop-down is never wider than twice the box: a 120-pixel box caps it at 240.
    const UINT most = 2 * UINT(std::max(0, rect.Width()));
    if (width > 0)
        return SetDroppedWidth(std::min(width, most));
    CDC* dc = GetDC();
    if (!dc)
        return CB_ERR;
    CFont* font = GetFont();
    if (!font) {
        ReleaseDC(dc);
        return CB_ERR;
    }
    CFont* old = dc->SelectObject(font);
    TEXTMETRIC metrics;
    dc->GetTextMetrics(&metrics);
    int widest = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CString text;
        GetLBText(i, text);
        // Each entry's text extent plus one average character width.
        widest = std::max(widest, int(dc->GetTextExtent(text).cx + metrics.tmAveCharWidth));
    }
    dc->SelectObject(old);
    ReleaseDC(dc);
    // Adds both edges and a scroll bar, plus one more scroll-bar width when room for an icon is
    // reserved.
    int total = widest + 2 * ::GetSystemMetrics(SM_CXEDGE) + ::GetSystemMetrics(SM_CXVSCROLL);
    if (reserveIconRoom)
        total += ::GetSystemMetrics(SM_CXVSCROLL);
    return SetDroppedWidth(std::min(UINT(total), most));
}

HBRUSH CPrintOptionPropComboBoxEx::CtlColor(CDC* dc, UINT) {
    if (IsWindowEnabled()) {
        dc->SetBkColor(::GetSysColor(COLOR_WINDOW));
        return m_brWindow;
    }
    // Disabled: the text background is transparent and the button-face brush fills the control.
    dc->SetBkMode(TRANSPARENT);
    dc->SetBkColor(::GetSysColor(COLOR_BACKGROUND));
    return m_brButtonFace;
}

HBRUSH CPrintOptionPropComboBoxEx::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // The control's own handling runs first, then its brush is replaced by CtlColor's.
    Default();
    (void)wnd;
    return CtlColor(dc, ctlColor);
}

void CIOTIconComboBox::BuildImageList() {
    m_imageList.DeleteImageList();
    if (m_markedNames.empty())
        return;
    LoadMarkIcons(m_imageList);
}

int CIOTIconComboBox::GetNameIconIndex(const CString& name) {
    // Image 0, the only icon, for a marked name, and -1 for every other name.
    return std::find(m_markedNames.begin(), m_markedNames.end(), name) == m_markedNames.end() ? -1 : 0;
}

void CIOTIconComboBox::FillNames(const std::vector<CString>& names, const std::vector<CString>& markedNames) {
    m_markedNames = markedNames;
    BuildImageList();
    ResetContent();
    // The list stays detached while the entries go in and is attached only when some entry uses an
    // icon.
    SetImageList(nullptr);
    bool anyIcon = false;
    int index = 0;
    for (const CString& name : names) {
        int image = GetNameIconIndex(name);
        anyIcon = anyIcon || image != -1;
        InsertEntry(*this, index++, name, image);
    }
    if (anyIcon)
        SetImageList(&m_imageList);
}

void CTrayComboBox::Setup(CIOTList* devices, int deviceIndex, const std::vector<int>* offeredTrays,
                          const std::vector<int>& knownTrays, BOOL keepBypass, BOOL keepTray9, int textStyle,
                          BOOL keepAuto, BOOL addSameAsCover, BOOL addStock, BOOL addSameAsJob) {
    m_pDeviceList = devices;
    m_nDevice = deviceIndex;
    m_bKeepBypass = keepBypass;
    m_bKeepTray9 = keepTray9;
    m_nTextStyle = textStyle;
    m_bKeepAuto = keepAuto;
    m_bAddSameAsCover = addSameAsCover;
    m_bAddStock = addStock;
    m_bAddSameAsJob = addSameAsJob;
    // BuildCodeList reads the keep and add flags stored above; BuildImageList reads m_knownTrays,
    // which is set just before it.
    BuildCodeList(offeredTrays);
    m_knownTrays = knownTrays;
    BuildImageList();
    ResetContent();
    SetImageList(nullptr);
    bool anyIcon = false;
    int index = 0;
    for (int code : m_trayCodes) {
        int image = GetTrayIconIndex(code);
        anyIcon = anyIcon || image != -1;
        InsertEntry(*this, index++, GetTrayText(code), image);
    }
    if (anyIcon)
        SetImageList(&m_imageList);
    SetDropDownWidth(anyIcon ? TRUE : FALSE, 0);
}

void CTrayComboBox::BuildCodeList(const std::vector<int>* offeredTrays) {
    m_trayCodes.clear();
    ResetContent();
    // A null offered list leaves no codes at all, not even the added entries.
    if (!offeredTrays)
        return;
    // The order is 20, then 24, then the offered trays, then 25; for example, offered {0,1,5,9}
    // with only keepAuto set gives {0,1}.
    if (m_bAddSameAsJob)
        m_trayCodes.push_back(20);
    if (m_bAddSameAsCover)
        m_trayCodes.push_back(24);
    for (int code : *offeredTrays) {
        if ((code == 0 && !m_bKeepAuto) || (code == 9 && !m_bKeepTray9) || (code == 5 && !m_bKeepBypass))
            continue;
        m_trayCodes.push_back(code);
    }
    if (m_bAddStock)
        m_trayCodes.push_back(25);
}

void CTrayComboBox::RefillFromDevice(int autoEntry, CIOTDevice::TrayFilter filter, void* filterArgument) {
    if (!m_pDeviceList)
        return;
    // Hands the stored settings and m_trayCodes to FillTrayCombo, with the caller's filter.
    FillTrayCombo(m_pDeviceList, m_nDevice, this, &m_trayCodes, autoEntry, m_bKeepBypass, m_bKeepTray9, m_nTextStyle,
                  filter, filterArgument, m_bAddSameAsCover, m_bAddStock, m_bAddSameAsJob);
}

void CTrayComboBox::BuildImageList() {
    m_imageList.DeleteImageList();
    if (m_knownTrays.empty())
        return;
    LoadMarkIcons(m_imageList);
}

int CTrayComboBox::GetTrayIconIndex(int trayCode) {
    // Never marked: code 0, the added codes 20 to 25, or any code when there is no known list.
    if (m_knownTrays.empty() || trayCode == 0 || (trayCode >= 20 && trayCode <= 25))
        return -1;
    // Marked when the code is missing from m_knownTrays, the reverse of the name box, which marks
    // names found in its list.
    return std::find(m_knownTrays.begin(), m_knownTrays.end(), trayCode) == m_knownTrays.end() ? 0 : -1;
}

CString CTrayComboBox::GetTrayText(int trayCode) {
    if (m_pDeviceList) {
        if (const CIOTDevice* device = m_pDeviceList->GetDevice(m_nDevice)) {
            CString text = device->GetTrayText(trayCode, m_nTextStyle);
            if (!text.IsEmpty())
                return text;
        }
    }
    // When the device gives no text, GetTrayLabel supplies it, with its last argument 1 only for
    // code 20.
    return GetTrayLabel(trayCode, 0, trayCode == 20 ? 1 : 0);
}
