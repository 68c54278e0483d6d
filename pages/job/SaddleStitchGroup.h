#pragma once
// The saddle-stitch finishing group that closes the imposition and booklet pages: no finishing,
// saddle stitching or centre folding, trimming to a finished size, and square-back finishing with
// its pressing strength. Both pages hold one group each; the group knows its page's option keys and
// control ids from a table and keeps its own state, so the two pages share nothing.

#include "controls/NumberEdits.h"
#include "controls/OptionComboBoxes.h"
#include "controls/PngStatic.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/ddx.h"

#include <functional>
#include <vector>

namespace ddb {
class CPrintOption;
}
class CPrintOptionPropPage;

// One page's keys and control ids of the group.
struct SaddleStitchIds {
    const char* finishingKey; // 0 none, 3 saddle stitch, 4 centre fold
    const char* trimKey;
    const char* sizeKey; // 0.01 mm
    const char* squareKey;
    const char* strengthKey; // the strength row
    int finishingId;
    int trimIconId;
    int trimId;
    int sizeLabelId;
    int sizeId;
    int rangeId;
    int squareIconId;
    int squareId;
    int strengthLabelId;
    int strengthId;
};

extern const SaddleStitchIds kImpositionSaddleStitch;
extern const SaddleStitchIds kBookletSaddleStitch;

class CSaddleStitchGroup {
public:
    // The finished size in mm: its range and what an unusable stored size shows.
    static constexpr double kMinSize = 119.7;
    static constexpr double kMaxSize = 226.6;
    static constexpr double kDefaultSize = 202.0;
    static constexpr UINT kTrimIcon = 16213;
    static constexpr UINT kSquareBackIcon = 16214;

    explicit CSaddleStitchGroup(const SaddleStitchIds& ids) : m_ids(ids) {}
    const SaddleStitchIds& Ids() const { return m_ids; }

    // The finishing row of a record value: the rows hold 0, 3 and 4; any other value is row 0.
    static int FinishingRowOfValue(int value);
    // What a row stores: a row of 0 or less stores itself (no selection -1), rows 1 and 2 give 3, 4.
    static int FinishingValueOfRow(int row);
    // The row labels of the finishing list, and those of them that carry the warning mark: every
    // row but "none" while the folding unit is listed as missing (found and not installed).
    static std::vector<CString> FinishingLabels(int modelType, BOOL finisher);
    static std::vector<CString> MarkedLabels(const std::vector<CString>& labels, BOOL foldFound, BOOL foldInstalled);
    // The conflict sequence over stapling, punching and folding: check answers TRUE for a key that
    // may stay or was changed with the user's consent. Stops at the first refusal; what was accepted
    // before it stays accepted. TRUE when every key passed.
    static BOOL RunConflictSequence(const std::function<BOOL(const char*)>& check);

    // Dialog creation: the lists, the size range and limits, the icons.
    void InitControls(CPrintOptionPropPage& page);
    void FillFinishingCombo(CPrintOptionPropPage& page);
    void FillSquareFoldStrengthCombo(CPrintOptionPropPage& page);
    void InitFinishedSizeRange(CPrintOptionPropPage& page);
    void SetIcons(CPrintOptionPropPage& page);

    void Load(const ddb::CPrintOption& record, CPrintOptionPropPage& page);
    void LoadFinishedSize(const ddb::CPrintOption& record, CPrintOptionPropPage& page);
    void Store(ddb::CPrintOption* record, CPrintOptionPropPage& page) const;
    void DoDataExchange(CDataExchange* pDX);

    BOOL ValidateFinishedSize(CPrintOptionPropPage& page);
    // One check of the finishing key against keyB on a copy of the page's controls; an accepted
    // change goes into the page's record and marks the output page stored.
    BOOL CheckFinishingConflict(CPrintOptionPropPage& page, const char* keyB);
    // The whole sequence; a refusal puts the finishing list back on its row, focuses it and runs
    // afterRefusal (the page's refresh).
    BOOL CheckFinishingConflicts(CPrintOptionPropPage& page, const std::function<void()>& afterRefusal);

    CIOTIconComboBox m_finishingCombo;
    int m_nFinishing = -1;
    CButton m_trimCheck;
    int m_nTrim = 0;
    CPrintOptFloatEdit m_sizeEdit;
    CString m_strSize;
    CButton m_squareCheck;
    int m_nSquare = 0;
    CComboBox m_strengthCombo;
    int m_nStrength = -1;
    CPngStatic m_trimIcon;
    CPngStatic m_squareIcon;

private:
    const SaddleStitchIds& m_ids;
};
