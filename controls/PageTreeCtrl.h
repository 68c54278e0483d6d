#pragma once
// The settings tree: one branch per option page, grouped as the page list groups them, and under
// each page one leaf per option in effect there ("label : value"). A leaf whose value differs from
// the common settings reads "*label : value" and is drawn on light blue; a double-click on a leaf
// takes the user to the option. Every change of the contents is made in a PageTreeModel and written
// back in one pass, so that the control keeps its items, scroll position and open branches.

#include "helpers/PageInfoTable.h"
#include "helpers/PageTreeModel.h"
#include "optionmodel/PersistentOption.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/treeview.h"

#include <array>
#include <vector>

// Messages of the settings tree to its parent (sent, answered at once).
constexpr UINT WM_PAGETREE_ITEMDBLCLK = WM_USER + 50;  // wParam: the item; answer ignored
constexpr UINT WM_PAGETREE_ASKBULKEDIT = WM_USER + 57; // wParam: control id + 200, lParam: page id
constexpr UINT WM_PAGETREE_ASKSHOWITEM = WM_USER + 59; // wParam: item index in its page, lParam: page id

// The bitmap of the force-write state images and the icon that replaces the default page icon.
constexpr UINT IDB_PAGETREE_STATE = 19001;
constexpr UINT IDI_PAGETREE_DEFAULT_ALT = 19113;

// One leaf built for a page, in item order.
struct PageTreeLeaf {
    CString text;
    BOOL differs = FALSE;
    int controlId = 0;
    BOOL hasForceWrite = FALSE;
    BOOL forceWriteOn = FALSE;
};

// The catalogue choice lists the tree maps value texts through.
enum class TreeChoiceList : int {
    SP_FMNUM,
    OUT_WTNO,
    CL_SIMLT,
    CL_ADUSRI,
    CL_TCFI,
    CL_RGBMD,
    CL_OUTPF,
    OT_IMGC,
    CL_RIPR,
    CL_CIPR,
    CL_PRPR,
    NR_TEMPL,
    OT_ATRPRS,
    OUT_IMTE,
    PR_PPRF,
    OUT_PGST,
    OUT_IDXSTF,
    CL_RPCL,
    CL_SCCPRF1,
    CL_SCCPRF3,
    OUT_IMPGS,
    OUT_PBSTF,
    PG_PTYPE,
    Count
};
constexpr int kTreeChoiceListCount = int(TreeChoiceList::Count);

class CCommonPageTreeCtrl : public CTreeCtrl {
public:
    CCommonPageTreeCtrl(const CString& pageInfoPath, ddb::CPrintOptionBase* record);
    ~CCommonPageTreeCtrl() override;

    virtual void ResetMembers();
    virtual BOOL RebuildFromTable(int placeholderMode);

    // The leaves of the page named name; FALSE for an unknown page (TRUE and none without a table).
    virtual BOOL BuildPageContent(const CString& name, std::vector<PageTreeLeaf>* leaves);
    virtual void AdjustValueText(CString& text, int controlId, const CString& key, int modelType);
    virtual BOOL IsControlValueShown(int controlId, const CString& key, int modelType);
    virtual void CreateImageList(BOOL replace);
    virtual int GetImageIndexOfCaption(const CString& text);
    virtual void ScrollToTopLeft();
    // Replaces the leaves under the page's branch; FALSE when the branch is not found.
    virtual BOOL ApplyPageContent(PageTreeModel& model, const CString& name, const std::vector<PageTreeLeaf>* leaves);
    virtual BOOL BuildPageNodesFromTable(PageTreeModel& model, int placeholderMode);
    virtual PageTreeNode* AddMarkedPath(PageTreeModel& model, const CString& text, PageTreeNode* parent, BOOL differs,
                                        BOOL hasForceWrite, BOOL forceWriteOn, PageTreeNode* insertAfter);
    virtual void FillAllPages(PageTreeModel& model);
    virtual BOOL ReplaceCaptionPlaceholder(CString& path);
    virtual BOOL RemoveInfoGroups(CString& path);
    virtual BOOL MatchesColorModeList(int colorMode, const CString& list);
    virtual HTREEITEM FindItemByData(DWORD_PTR data, HTREEITEM start);
    virtual void AttachStateImages();
    virtual void RemoveContentChildren(PageTreeModel& model, PageTreeNode* node, BOOL deleteNode);
    // Removes the leaves under the page's branch; a page whose branch is missing changes nothing.
    virtual void ClearPageContent(PageTreeModel& model, const CString& name, BOOL deleteNode);
    virtual void OrderLayoutKindNodes(PageTreeModel& model, PageTreeNode* node, const std::vector<CString>& names);
    virtual void OrderLayoutKinds(PageTreeModel& model);
    virtual void ExpandSubtree(PageTreeModel& model, PageTreeNode* node);
    virtual void ExpandAll(PageTreeModel& model);
    virtual PageTreeNode* FindNodeByText(PageTreeModel& model, const CString& text, PageTreeNode* start);
    virtual void RankByLayoutKind(PageTreeModel& model, PageTreeNode* node, std::vector<int>& saved);
    virtual void RestoreLayoutParams(PageTreeModel& model, PageTreeNode* node, const std::vector<int>& saved);
    // Per-colour-mode view: the leaf once per colour mode of the item's list, each below a group named
    // by the colour mode's text; a list that is empty or holds 5 (every mode) keeps the one leaf.
    virtual void ExpandPerColorMode(const CString& colorModeList, const PageTreeLeaf& leaf,
                                    std::vector<PageTreeLeaf>* leaves);
    // Puts the colour-mode groups of every branch in the order of the model type's colour modes.
    virtual void OrderColorModeGroups(PageTreeModel& model);
    virtual void OrderColorModeNodes(PageTreeModel& model, PageTreeNode* node, const std::vector<CString>& names);
    virtual void RankByColorMode(PageTreeModel& model, PageTreeNode* node, const std::vector<CString>& names,
                                 std::vector<int>& saved);
    virtual void RestoreColorModeParams(PageTreeModel& model, PageTreeNode* node, const std::vector<int>& saved);
    // As FindNodeByText, but compares the texts' labels (before " : ", without the mark).
    virtual PageTreeNode* FindNodeByLabel(PageTreeModel& model, const CString& text, PageTreeNode* start);
    virtual CString MarkText(const CString& text, BOOL marked);
    virtual CString GetTextKey(const CString& text);
    virtual void CopyStringList(CStringList* target, const CStringList* source);
    virtual void MapValueThroughList(CString& text, int controlId);
    virtual CString GetListEntryOfValue(const CStringList& list, const CString& text);
    virtual BOOL IsItemShownByBulkEdit(const PageInfoItem* item, int pageId);
    virtual BOOL IsItemEnabledOnSheet(const PageInfoItem* item, int value);
    virtual BOOL IsPathFiltered(const CString&) { return FALSE; }
    virtual BOOL IsItemShownByRule(int itemIndex, int pageId, const PageInfoItem& item);
    virtual int EvaluateItemRule(const PageInfoItem& item);
    virtual BOOL MatchesModelTypeList(const CString& list);
    virtual CString GetPageInfoPath() const { return m_strPageInfoPath; }

    virtual void SetJobRecord(ddb::CPrintOption* record);
    virtual void SetRecord(ddb::CPrintOptionBase* record);
    virtual void SetCommonJobRecord(ddb::CPrintOption* record);
    virtual void SetCommonRecord(const ddb::CPrintOptionBase* record);
    virtual void SetUnit(int unit) { m_nUnit = unit; }
    virtual void SetModelType(int modelType) { m_nModelType = modelType; }
    virtual void DisableDifferenceMarks() { m_bMarkDifferences = FALSE; }
    virtual void SetItemSwitches(BOOL allItems, BOOL perColorMode);
    virtual void EnableInfoGroupRemoval() { m_bRemoveInfoGroups = TRUE; }
    virtual void SetBulkEditFilter(BOOL on) { m_bBulkEditFilter = on; }
    virtual void SetForceWriteView(BOOL on) { m_bForceWriteView = on; }
    virtual void SetColorTypeRule(BOOL on) { m_bColorTypeRule = on; }
    virtual void SetCHFinisherInstalled(BOOL installed) { m_bCHFinisherInstalled = installed; }
    // The 23 catalogue lists, one setter per list (each replaces its list by a copy of list).
    virtual void SetChoiceTexts(TreeChoiceList which, const CStringList* list);
    virtual void EnableImages() { m_bImages = TRUE; }
    virtual void EnableCustomDraw() { m_bCustomDraw = TRUE; }

    const CStringList& GetChoiceTexts(TreeChoiceList which) const { return m_choiceTexts[std::size_t(which)]; }
    const std::vector<int>& GetIconIds() const { return m_iconIds; }

    // The control as the tree item model sees it.
    IPageTreeControl& ModelView();

protected:
    void OnCustomDraw(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

    const CPageInfoTable* Table() const;
    // The record read for value texts and comparisons: the job record when set.
    const ddb::CPrintOptionBase* ValueRecord() const;

    ddb::CPrintOptionBase* m_pRecord = nullptr;
    const ddb::CPrintOptionBase* m_pCommonRecord = nullptr;
    ddb::CPrintOption* m_pJobRecord = nullptr;
    const ddb::CPrintOption* m_pCommonJobRecord = nullptr;
    ddb::CPrintOption m_commonCopy;
    int m_nPlaceholderMode = 0;
    int m_nUnit = 1;
    int m_nModelType = 0;
    BOOL m_bMarkDifferences = TRUE;
    CString m_strPageInfoPath;
    BOOL m_bAllItems = FALSE;
    BOOL m_bPerColorMode = FALSE;
    BOOL m_bRemoveInfoGroups = FALSE;
    BOOL m_bBulkEditFilter = FALSE;
    BOOL m_bForceWriteView = FALSE;
    BOOL m_bColorTypeRule = FALSE;
    BOOL m_bCHFinisherInstalled = FALSE;
    std::array<CStringList, kTreeChoiceListCount> m_choiceTexts;
    CImageList m_stateImages;
    CImageList m_images;
    BOOL m_bImages = FALSE;
    std::vector<int> m_iconIds;
    BOOL m_bCustomDraw = FALSE;

private:
    class View;
    View* m_view;
};

class CPageTreeCtrl : public CCommonPageTreeCtrl {
public:
    // Reads the page-information table the sheet loaded.
    CPageTreeCtrl();
    explicit CPageTreeCtrl(const CString& pageInfoPath);

    BOOL IsItemShownByBulkEdit(const PageInfoItem* item, int pageId) override;
    BOOL IsItemShownByRule(int itemIndex, int pageId, const PageInfoItem& item) override;

    // Page branches from the tab captions; FALSE without the tab control's window.
    virtual BOOL BuildFromTabs(CTabCtrl* tabs, int placeholderMode);
    virtual PageTreeNode* AddPath(PageTreeModel& model, const CString& path, PageTreeNode* parent, BOOL markLast,
                                  PageTreeNode* insertAfter);
    // Greyed: the scroll-bar grey background on an enabled control (the read-only view); else the
    // colour it had.
    virtual void SetGreyedLook(BOOL greyed);
    virtual void EnableDoubleClick() { m_bDoubleClick = TRUE; }

protected:
    void OnLButtonDblClk(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

    BOOL m_bDoubleClick = FALSE;
    COLORREF m_savedBkColor = 0xFFFFFF;
};

namespace controls {
// The page id whose icon a page list or settings tree shows for the page; -1 for none. fallback is
// the icon of the ids without one of their own.
int PageIconOfPageId(int pageId, int fallback);
// The layout kind a layout-family page shows (40 none, 29 imposition, 11 booklet, 17 repeat print);
// -1 for any other page. And the layout kind a record holds (OUT_IMPO, OUT_BKLP, RPT_RPTP).
int LayoutKindOfPage(int pageId);
int LayoutKindOfRecord(const ddb::CPrintOptionBase* record);
} // namespace controls
