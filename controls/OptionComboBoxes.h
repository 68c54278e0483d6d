#pragma once
// The drop-down lists with icons of the option pages (extended combo boxes). They widen their list to
// the longest entry, take the window colour when enabled and the button-face colour when disabled,
// and two of them mark entries with a small warning icon: names the caller marks, and trays that the
// printer lacks.

#include "platform/ui/afxwin.h"
#include "optionvalues/PrinterDeviceList.h"
#include "platform/ui/commctrl.h"

#include <string>
#include <vector>

class CPrintOptionPropComboBoxEx : public CComboBoxEx {
public:
    CPrintOptionPropComboBoxEx();

    // The drop-down width: width when positive, else the longest entry with the frame and one scroll
    // bar (and room for an icon when asked); never more than twice the box.
    virtual int SetDropDownWidth(BOOL reserveIconRoom, UINT width);

    CBrush m_brWindow;
    CBrush m_brButtonFace;

protected:
    HBRUSH CtlColor(CDC* dc, UINT ctlColor);
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    DECLARE_MESSAGE_MAP()
};

class CIOTIconComboBox : public CPrintOptionPropComboBoxEx {
public:
    // Refills the list with names; the marked ones carry the warning icon.
    virtual void FillNames(const std::vector<CString>& names, const std::vector<CString>& markedNames);
    virtual void BuildImageList();
    // 0 (the warning icon) for a marked name, else -1.
    virtual int GetNameIconIndex(const CString& name);

    std::vector<CString> m_markedNames;
    CImageList m_imageList;
};

class CTrayComboBox : public CPrintOptionPropComboBoxEx {
public:
    virtual void Setup(CIOTList* devices, int deviceIndex, const std::vector<int>* offeredTrays,
                       const std::vector<int>& knownTrays, BOOL keepBypass, BOOL keepTray9, int textStyle,
                       BOOL keepAuto, BOOL addSameAsCover, BOOL addStock, BOOL addSameAsJob);
    virtual void BuildCodeList(const std::vector<int>* offeredTrays);
    // Refills the list from the printer's trays; nothing without a device list (the job window).
    virtual void RefillFromDevice(int autoEntry, CIOTDevice::TrayFilter filter, void* filterArgument);
    virtual void BuildImageList();
    // 0 (the warning icon) for a tray the printer lacks, else -1.
    virtual int GetTrayIconIndex(int trayCode);
    virtual CString GetTrayText(int trayCode);

    std::vector<int> m_trayCodes;
    std::vector<int> m_knownTrays;
    CImageList m_imageList;
    CIOTList* m_pDeviceList = nullptr;
    int m_nDevice = 0;
    int m_bKeepBypass = 0;
    int m_bKeepTray9 = 0;
    int m_nTextStyle = 0;
    int m_bKeepAuto = 0;
    int m_bAddSameAsCover = 0;
    int m_bAddStock = 0;
    int m_bAddSameAsJob = 0;
};

// The stock (media) list: the pages fill it with the stock names.
class CStockComboBox : public CPrintOptionPropComboBoxEx {};
