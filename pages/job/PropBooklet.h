#pragma once
// The booklet page: the document's pages laid out two to a side so that the printed sheets, folded in
// the middle, read as a booklet. It edits the binding side, catalogue printing, the size the pages are
// laid out on, the binding margin and the shift, automatic reduction, subsets with their sheet count
// and offset output, and the saddle-stitch finishing group; a preview shows the resulting booklet.
// The output sheet itself is set on the layout output page.

#include "controls/NumberEdits.h"
#include "controls/OptionEdits.h"
#include "controls/PngStatic.h"
#include "controls/UserControls.h"
#include "pages/job/PropLayout.h"
#include "pages/job/SaddleStitchGroup.h"
#include "platform/ui/commctrl.h"

#include <map>
#include <string>

// The sheets-per-subset range for a finishing choice.
struct SubsetSheetRange {
    int minimum;
    int maximum;
    int defaultCount;
    int maxChars; // characters the count edit takes
};

class CPropBooklet : public CPropLayout {
public:
    CPropBooklet();

    // The range: 1-30 in the template modes; 2-16 (2-15 without the large finisher) for an enabled
    // saddle stitch, 1-5 for an enabled centre fold, otherwise 1-30 (default 16).
    static SubsetSheetRange RangeFor(int sheetMode, int finishingRow, BOOL finishingEnabled, BOOL largeFinisher);

    BOOL OnInitDialog() override;
    void FillChoiceLists() override;
    BOOL OnSetActive() override;
    void LoadControlsFromRecord() override;
    BOOL Validate() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshPageStates() override;
    void RestoreDefaults() override;
    void LoadControlData() override;

    virtual void LoadBindingMargins();
    virtual void LoadSubsetSheetCount();
    virtual void CreatePreview();
    virtual void RegisterPreviewPictures();
    virtual void UpdatePreview();
    // The picture of a combination; -1 when the map has none.
    virtual int FindPreviewPicture(int side, int subsets, int finishingRow, int catalogue) const;
    virtual void AddPreviewPicture(int side, int subsets, int finishingRow, int catalogue, int pictureId);
    static std::string MakePreviewKey(int side, int subsets, int finishingRow, int catalogue);
    virtual void LoadCataloguePicture();
    virtual BOOL ValidateBindingMargins();
    virtual BOOL ValidateSubsetSheetCount();
    virtual void UpdateSubsetSheetRange();

    // For the page's tests.
    CUserPreViewCtrl& GetPreview() { return m_preview; }
    CSaddleStitchGroup& GetSaddleStitchGroup() { return m_saddle; }
    SubsetSheetRange GetSubsetSheetRange() const { return {m_nCountMin, m_nCountMax, m_nCountDefault, m_nCountChars}; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSideClicked();
    void OnRipPrintableClicked();
    void OnRipPaperClicked();
    void OnSubsetsChanged();
    void OnOffsetClicked();
    void OnRefreshNeeded();
    void OnFinishingChanged();
    DECLARE_MESSAGE_MAP()

private:
    // One length edit's bounds (display unit) from limits in mm, and its range text.
    void SetMarginBounds(CPrintOptFloatEdit& edit, int rangeId, double minimumMm, double maximumMm);
    // A stored length (0.01 mm) in the display unit, 0 when outside the edit's bounds.
    double LoadedLength(const CPrintOptFloatEdit& edit, const char* key) const;

    CPngStatic m_cataloguePicture;
    CPrintOptFloatEdit m_marginEdit;
    CString m_strMargin;
    double m_dMargin = 0;
    CPrintOptFloatEdit m_shiftEdit;
    CString m_strShift;
    double m_dShift = 0;
    CPrintOptionPropEdit m_countEdit;
    CString m_strCount;
    int m_nCountChars = 1;
    int m_nCount = 0;
    int m_nCountMin = 1;
    int m_nCountMax = 30;
    int m_nCountDefault = 16;
    CString m_strCountRangeTemplate;
    CSpinButtonCtrl m_countSpin;
    CUserPreViewCtrl m_preview;
    std::map<std::string, int> m_pictures;
    CSaddleStitchGroup m_saddle{kBookletSaddleStitch};
};
