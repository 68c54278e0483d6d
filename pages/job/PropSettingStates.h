#pragma once
// The settings page: a page without option controls that fills its area with the settings tree.
// The tree shows every other page of the sheet with the options in effect there; each activation
// builds every page's leaves anew from the record as it is then, and a double-click on a leaf takes
// the user to its option.

#include "controls/PageTreeCtrl.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/SheetPages.h"

#include <memory>

constexpr UINT IDD_PROP_SETTING_STATES = 16000;
constexpr UINT IDC_SETTING_STATES_TREE = 16743;

class CPropSettingStates : public CPrintOptionPropPage, public ISettingStatesPage {
public:
    CPropSettingStates();
    ~CPropSettingStates() override;
    static std::unique_ptr<CPrintOptionPropPage> Make(const SheetPageSlotInfo& slot);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override {}
    void StoreControlsToRecord(ddb::CPrintOption*) override {}
    void RefreshFromCapabilities() override;
    void OnReloaded() override { AfterReload(); }

    virtual BOOL CreateTree();
    virtual void FeedChoiceTexts();
    virtual BOOL BuildTreeFromTabs();
    virtual BOOL RefreshTree();
    virtual void PlaceTree();
    // Sends the sheet to the item's option: the page of the nearest branch that names a page, and
    // the item's control when the item is a leaf.
    virtual void GoToItem(HTREEITEM item);
    virtual BOOL AnswerBulkEditQuery(WPARAM boxId, int pageId);
    void RefreshChoiceTexts() override;
    virtual BOOL IsItemInEffect(int itemIndex, int pageId);
    virtual void AfterReload();

    CPageTreeCtrl* GetTree() const { return m_pTree.get(); }

protected:
    LRESULT OnTreeItemDblClk(WPARAM wParam, LPARAM lParam);
    LRESULT OnTreeAskBulkEdit(WPARAM wParam, LPARAM lParam);
    LRESULT OnTreeAskShowItem(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The values the page keeps between visits live in the sheet; a page without a sheet keeps its own.
    SettingStateValues& States();

    // The page's record as the tree reads it: a copy taken at every refresh. Copies that the job leaves
    // unspecified are no number of the job's own: they read as the common settings' number, unmarked,
    // rather than as the number typed or as an empty value.
    void TakeShownRecord(BOOL copiesUnspecified);

    std::unique_ptr<CPageTreeCtrl> m_pTree;
    SettingStateValues m_ownStates;
    ddb::CPrintOption m_shown;
};
