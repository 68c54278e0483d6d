/*
 * Maps a model-kind bit to a numeric type, and reads the model kind of the destination named in
 * the print settings from a destination list.
 */
#include "app/ModelKind.h"

#include "app/DestinationChoice.h"

// Values not listed, combinations of several bits among them, give -1; 1 and 2 both give 1.
int ModelKindToIOTType(int modelKind) {
    switch (modelKind) {
    case 1:
        return 1;
    case 2:
        return 1;
    case 4:
        return 3;
    case 32:
        return 5;
    case 256:
        return 8;
    case 512:
        return 12;
    case 1024:
        return 13;
    case 2048:
        return 9;
    case 4096:
        return 14;
    case 8192:
        return 15;
    case 16384:
        return 16;
    case 65536:
        return 18;
    case 131072:
        return 19;
    case 262144:
        return 20;
    default:
        return -1;
    }
}

bool FindDestination(const CServerInfoArray& destinations, const char* name, CServerInfo& out) {
    const int at = FindDestinationEntry(destinations, CString(name ? name : ""));
    if (at < 0)
        return false;
    out = destinations[at];
    return true;
}

int GetCurrentModelKind(const CPrintSetting& settings, const CServerInfoArray& destinations) {
    const CString name = settings.GetDestinationName();
    // An empty destination name gives kind 0, so no mask matches it.
    if (name.IsEmpty())
        return 0;
    CServerInfo destination;
    FindDestination(destinations, name, destination);
    return destination.GetModelKind();
}

// Nonzero when the current kind shares a bit with mask; example: kind 4 with mask 6 gives 4, with
// mask 1 gives 0.
int HasCurrentModelKind(const CPrintSetting& settings, const CServerInfoArray& destinations, int mask) {
    return mask & GetCurrentModelKind(settings, destinations);
}
