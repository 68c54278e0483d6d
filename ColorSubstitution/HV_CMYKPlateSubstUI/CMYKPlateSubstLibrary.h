#pragma once
// The CMYK-plate substitution library as the shared code sees it: its module name, its help file
// name, its texts in Japanese and English, and the help topics of its dialog's controls.

#include "ColorSubstitution/common/ContextHelp.h"
#include "ColorSubstitution/common/SubstLibrary.h"
#include "platform/base/resources.h"

#include <cstddef>

namespace cmykplate {

inline constexpr colorsubst::SubstLibrary kLibrary = {"HV_CMYKPlateSubstUI", "HV_CMYKPlateSubstUI"};

// The warning of spot colours that could not be read for another reason than missing data files.
enum : UINT { IDS_SPOT_DATA_FAILED = 1011 };

extern const hv::StringResource kJapaneseStrings[];
extern const std::size_t kJapaneseStringCount;
extern const hv::StringResource kEnglishStrings[];
extern const std::size_t kEnglishStringCount;

// The dialog's controls and their help topics, ended by a zero id.
extern const colorsubst::HelpContextPair kHelpContexts[];

// Registers the texts and makes this library the one the shared code serves.
void InitializeLibrary();

} // namespace cmykplate
