#pragma once
// An option page whose content changes with a mode: one child dialog per mode, each from its own
// template, of which only the current one shows. The page base's per-control operations work on the
// current child. A page with one template for every mode (the single-template state, host window
// set) behaves as a plain page.

#include "sheet/PrintOptionPropPage.h"

#include <memory>
#include <vector>

class CMultiModeDialog : public CDialog {
public:
    CMultiModeDialog() = default;
    int m_firstRefresh = 1;
    int m_forwardToggle = 1;
    int m_capabilityRefresh = 0;

protected:
    // Commands, slider moves and every other check-box notification go on to the page.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CPropMultiModePage : public CPrintOptionPropPage {
public:
    explicit CPropMultiModePage(UINT templateId);
    explicit CPropMultiModePage(const hv::DialogTemplate* inMemory);

    virtual void AttachModeControls() {}
    virtual void DetachModeControls() {}
    virtual void InitModeChild(int) {}
    // In-memory templates are for pages built without resources (tests); ids are looked up.
    virtual void SetModeTemplates(const UINT* ids, int count);
    void SetModeTemplates(std::vector<const hv::DialogTemplate*> templates);
    virtual void SetCurrentMode(int index) { m_currentMode = index; }
    int GetCurrentMode() const { return m_currentMode; }
    int GetModeCount() const { return m_modeCount; }
    virtual BOOL IsModeCapabilityDependent(int) { return FALSE; }
    virtual BOOL CreateModeChildren();
    virtual void ShowCurrentModeChild();
    virtual int GetModeIndex() { return 0; }
    // Makes the registered dialog template the page's own (before the window exists); FALSE, with
    // the page's template unchanged, when there is no such template.
    virtual BOOL LoadModeTemplate(UINT templateId);
    virtual void LayoutModeItems();
    virtual void OnModeShown() {}
    virtual void UpdateModeTexts() {}
    virtual CWnd* GetModeDlgItem(int controlId);
    virtual CWnd* GetModeChild(int index);

    CWnd* GetControlHost() override { return GetModeChild(m_currentMode); }
    CWnd* GetOptionControl(int controlId) override { return GetModeDlgItem(controlId); }
    CWnd* GetControlOwner(int controlId) override;
    // The bindings (the base's store, only the shown child's with StoreShownModeOnly); a page adds
    // what is its own.
    void StoreControlsToRecord(ddb::CPrintOption* record) override {
        CPrintOptionPropPage::StoreControlsToRecord(record);
    }
    // TRUE when the shown mode child holds the control (always in the single-template state).
    BOOL IsShownModeControl(int controlId) const;
    // The children that hold the control, the current one first; the page itself in the
    // single-template state.
    void GetBindingHosts(int controlId, std::vector<CWnd*>& hosts) override;
    void LoadControlData() override;
    // Reloads the current child when its mode depends on the printer capabilities; a pending model
    // change marks every such child for a reload when it is next shown.
    void RefreshFromCapabilitiesIfAny(int modelType, int* out) override;
    BOOL IsControlEnabled(int controlId) const override;
    BOOL IsMultiModePage() const override { return TRUE; }
    // Makes the mode current; TRUE when the mode's force-write boxes still have to take their
    // defaults (build-option mode) or, without reload flags, while the record asks for imposition.
    virtual BOOL SelectMode(int index);
    // Build-option mode: marks every mode for a box reload when the page was asked to, and gives
    // the current mode's member boxes their build defaults once.
    virtual void UpdateModeReloadFlags();
    // The current child's controls enabled by the availability of their keys.
    virtual void RefreshModeAvailability();
    const std::vector<int>& GetModeReloadFlags() const { return m_reloadFlags; }
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The bindings only, each with the child that holds its control; a page exchanges the rest.
    void DoDataExchange(CDataExchange* pDX) override { CPrintOptionPropPage::DoDataExchange(pDX); }
    BOOL IsSingleTemplate() const { return GetHostWindow() != 0; }
    // From the constructor: only the bindings whose control the shown mode child holds are stored; the
    // keys of the other children keep the record's values. A hidden child's controls show what was
    // loaded when the page was last shown, which another page may have changed since.
    void StoreShownModeOnly() { m_storeShownModeOnly = TRUE; }
    BOOL IsBindingStored(const OptionBinding& binding) const override;

private:
    // The base's refresh hooks, which only this page base sets: a mode child's first refresh lays its
    // controls out and loads them around the base's refresh. The pages of this kind add their own work
    // through the base's page hooks (PrepareRefresh, RefreshPageStates).
    class ModeRefresh final : public RefreshHooks {
    public:
        explicit ModeRefresh(CPropMultiModePage& page) : m_page(page) {}
        void BeginRefresh() override;
        void EndRefresh() override;

    private:
        CPropMultiModePage& m_page;
    };

    CMultiModeDialog* CurrentChild() const;

    std::vector<std::unique_ptr<CMultiModeDialog>> m_children;
    std::vector<UINT> m_templateIds;
    std::vector<const hv::DialogTemplate*> m_templates;
    int m_currentMode = 0;
    int m_modeCount = 0;
    std::vector<int> m_reloadFlags;
    BOOL m_storeShownModeOnly = FALSE;
    ModeRefresh m_modeRefresh{*this};
};
