#pragma once
// The question to the user when the option just changed cannot stand with the current value of a
// second one. The rules live below the option sheet, so the sheet answers the check's few questions
// through IConflictSheet and installs itself while it lives; without a sheet the check behaves as in
// the job window.

#include "platform/base/afx.h"

namespace ddb {
class CPrintOptionBase;
} // namespace ddb

namespace optionrules {

class IConflictSheet {
public:
    virtual ~IConflictSheet() = default;
    virtual int GetSheetMode() const = 0;
    // The listing value of the page-information item of key across the whole table; 0 when none.
    virtual int GetPageInfoListing(LPCTSTR key) const = 0;
    // Whether key is ticked for bulk editing.
    virtual BOOL GetBulkEditEnabled(LPCTSTR key) const = 0;
    // The catalogue's answer for an installed option ("CHFinisher").
    virtual BOOL QueryInstalledOption(LPCTSTR key) const = 0;
};

void SetConflictSheet(const IConflictSheet* sheet);
const IConflictSheet* CurrentConflictSheet();

// The string ids of the three messages.
enum ConflictStringId : UINT {
    IDS_CONFLICT_MIXED_SIZE_SET = 16246,
    IDS_CONFLICT_MIXED_SIZE_ONLY = 16247,
    IDS_CONFLICT_CHANGE_OTHER = 18675,
};

enum ConflictResult : int {
    kConflictNone = 0,
    kConflictAccepted = 1, // without reporting: the pair conflicts
    kConflictRefused = 2,
};

} // namespace optionrules

// Both options take part in the check now: ticked for bulk editing in the bulk-edit modes, not left
// out of a build option by a force-write flag that is off, and both available in the record.
bool AreBothOptionsActive(const ddb::CPrintOptionBase* record, CString keyA, CString keyB, int printerModelType);

// Key A has just been changed; key B would have to give way. Answers 0 (nothing to do), 1 (without
// reporting: the pair conflicts; with reporting: the user accepted and key B of record now holds the
// offered value) or 2 (the user refused, or the conflict was only explained). With reporting but no
// template record the user cannot be offered a value: the change is refused with a beep (2), so that
// no caller takes an unchanged conflicting pair for an accepted one.
int CheckOptionConflict(ddb::CPrintOptionBase* record, const ddb::CPrintOptionBase* templateRecord, CString keyA,
                        CString keyB, int printerModelType, int sheetMode, BOOL report);
