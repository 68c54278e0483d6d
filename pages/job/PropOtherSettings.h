#pragma once
// The other-settings pages: a generic editor of the options that have no page of their own. The
// page-information entry of the page lists them (control kind 13); the page shows them as rows of a
// two-column list (name, current value) and edits the selected one with a list of its values below.
// A chosen value goes into the record at once. One class serves the three pages of this kind.

#include "sheet/PrintOptionPropPage.h"

#include <vector>

// One option of the page.
struct OtherSettingItem {
    PageInfoItem info;
    // The value texts of the option; index = choice index.
    std::vector<CString> values;
    // The value texts were relabelled from the server's catalogue.
    int relabelled = 0;
};

class CPropOtherSettings : public CPrintOptionPropPage {
public:
    CPropOtherSettings();

    BOOL OnInitDialog() override;
    void LoadControlsFromRecord() override;
    void RefreshPageStates() override;
    CForceWriteCheckBoxManager* FindForceWriteBox(int boxId) override;
    void RestoreDefaults() override;
    void RefreshFromCapabilities() override;
    BOOL IsBulkEditTicked(int controlId) override;
    BOOL HasRowList() override { return TRUE; }
    BOOL IsSelectedRowRequired() override;

    virtual void BuildSettingItems();
    virtual void SetUpSettingList();
    virtual void EnableValueEditor();
    virtual void FillSettingList();
    virtual void ShowSelectedSetting();
    virtual void AddItemState(int itemIndex);
    // Gives the value texts of the item that read as format filled with their own position the names,
    // in order, while names remain.
    virtual void RenameNumberedChoices(int itemIndex, const std::vector<CString>& names, const CString& format);
    virtual void RefreshItemMarker();

    const std::vector<OtherSettingItem>& GetItems() const { return m_items; }
    // The item that a list row shows; -1 for a row that does not exist.
    int GetRowItem(int row) const;
    int GetSelectedRow() const { return m_nSelectedRow; }
    const std::vector<int>& GetBulkEditStates() const { return m_bulkEditStates; }
    const std::vector<int>& GetForceWriteStates() const { return m_forceWriteStates; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSettingItemChanged(NMHDR* header, LRESULT* result);
    void OnSettingValueChosen();
    DECLARE_MESSAGE_MAP()

private:
    int SelectedItem() const { return GetRowItem(m_nSelectedRow); }
    CString RowValueText(const OtherSettingItem& item) const;
    BOOL IsItemListed(const OtherSettingItem& item);

    CListCtrl m_listSettings;
    CString m_strCaption;
    int m_nValueIndex = -1;
    CString m_strDescription;
    std::vector<OtherSettingItem> m_items;
    // Row -> item index: a hidden item leaves no row, so rows and items part ways.
    std::vector<int> m_rowItems;
    int m_nSelectedRow = -1;
    std::vector<int> m_bulkEditStates;
    std::vector<int> m_forceWriteStates;
    BOOL m_filling = FALSE;
};
