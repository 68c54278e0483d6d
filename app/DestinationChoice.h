#pragma once
// Which entry of a destination list stands for a stored destination name. Every place that selects a
// stored destination (the job panel, the calibration dialog, the destination list dialog) goes
// through this one rule, so that a job never goes to a destination the user did not choose.

#include "platform/base/collections.h"
#include "settings/ServerInfo.h"

// The entry named exactly stored (case-sensitive first, then ignoring the case of letters); without
// one and when prefix is set, the first entry whose name begins with stored (ignoring case), searched
// from the second entry round to the first; -1 when no entry does. A prefix alone never wins over an
// exact name: a stored "AB" must not pick "ABC" and send to another printer. An empty stored name
// selects nothing: the user picks the destination.
int FindDestinationEntry(const CStringArray& names, const CString& stored, bool prefix = true);
// The same over the destinations' names.
int FindDestinationEntry(const CServerInfoArray& destinations, const CString& stored, bool prefix = true);

class CComboBox;

// Fills a destination drop-down with the destinations' names in list order (nothing selected); the box
// is enabled only when there is a destination.
void FillDestinationCombo(CComboBox& combo, const CServerInfoArray& destinations);
