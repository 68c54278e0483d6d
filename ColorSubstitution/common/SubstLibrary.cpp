/*
 * Keeps the library identity set last. Only the two name pointers are copied, so their texts must
 * outlive it.
 */
#include "ColorSubstitution/common/SubstLibrary.h"

namespace colorsubst {

namespace {

SubstLibrary g_library{"", ""};

} // namespace

void SetSubstLibrary(const SubstLibrary& library) {
    g_library = library;
}

const SubstLibrary& GetSubstLibrary() {
    return g_library;
}

} // namespace colorsubst
