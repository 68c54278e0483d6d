#pragma once
// How a destination relates to the printer model type that selects option values, defaults and paper
// sizes.

#include "settings/PrintSetting.h"
#include "settings/ServerInfo.h"

// Printer model type (1..20) of a model kind; -1 for 0, an unknown bit or a combination of bits.
int ModelKindToIOTType(int modelKind);

// The destination that the job window would pick for the stored name (FindDestinationEntry: the exact
// name first) is copied to out; false (out unchanged) when none is picked.
bool FindDestination(const CServerInfoArray& destinations, const char* name, CServerInfo& out);

// Model kind of the destination that settings name; 0 without a name or without such a destination.
int GetCurrentModelKind(const CPrintSetting& settings, const CServerInfoArray& destinations);

// mask AND the current model kind: non-zero when the destination belongs to one of the families in mask.
int HasCurrentModelKind(const CPrintSetting& settings, const CServerInfoArray& destinations, int mask);
