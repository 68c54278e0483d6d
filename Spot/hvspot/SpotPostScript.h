#pragma once
// The user's spot colours of a data folder as a PostScript resource that teaches an interpreter's
// spot-colour dictionary the changed library colours and the added colours.

#include "Spot/hvspot/SpotRecords.h"

#include <string>

namespace hvspot {

// The resource text (lines end in CR LF). False when a changed colour belongs to no colour guide,
// or when a colour's Lab value is not a finite number (a PostScript interpreter cannot read it).
bool BuildSpotPostScript(const SpotRecordList& changed, const SpotRecordList& added, std::string& text);

// Loads the data folder by itself and writes the resource to outputPath (through a temporary
// file renamed over it). 0 written; 4 failed, the output file then unchanged.
int WriteSpotPostScript(const std::string& dataFolder, const std::string& outputPath);

} // namespace hvspot
