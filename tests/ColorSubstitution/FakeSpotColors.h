/*
 * Gives the dialog tests a CSpotColor filled from a list held in memory. The constructor turns
 * each FakeSpot into a dataLabCMYK_Spot_t record with a cp932 name. It then calls Initialize,
 * which reads the count and the records back through the static functions in kFunctions.
 */
#pragma once
// Spot colours for the dialogs' tests without data files: a CSpotColor loaded from a list of
// names and CMYK values through doubles of the spot-colour library's exports.

#include "ColorSubstitution/common/SpotColor.h"
#include "platform/base/cp932.h"

#include <cstring>
#include <string>
#include <vector>

namespace colorsubsttest {

struct FakeSpot {
    std::string utf8Name;
    float c = 0, m = 0, y = 0, k = 0;
};

class FakeSpotColors : public CSpotColor {
public:
    explicit FakeSpotColors(const std::vector<FakeSpot>& colors) : CSpotColor(kFunctions) {
        // records_ is static and shared, so each new FakeSpotColors replaces the records of any
        // earlier one.
        records_.clear();
        for (const FakeSpot& color : colors) {
            dataLabCMYK_Spot_t record{};
            std::string name = cp932::FromUtf8(color.utf8Name);
            // The zero-initialised record keeps its final byte as the terminator, so a longer name
            // is cut rather than left unterminated.
            std::strncpy(record.name, name.c_str(), sizeof record.name - 1);
            record.C = color.c;
            record.M = color.m;
            record.Y = color.y;
            record.K = color.k;
            records_.push_back(record);
        }
        // These functions never read the folder path.
        Initialize("/unused");
    }

private:
    static int Init(const initParam_Spot_t*) { return 0; }
    static int End() { return 0; }
    static int GetInfo(dataInfo_Spot_t* out) {
        *out = dataInfo_Spot_t{int(records_.size()), 0, 0, 0};
        return 0;
    }
    // Copies no more than the caller's count and no more than the records held.
    static int GetAllData(dataLabCMYK_Spot_t* data, int count) {
        for (int i = 0; i < count && i < int(records_.size()); ++i)
            data[i] = records_[std::size_t(i)];
        return 0;
    }
    static constexpr SpotDatabaseFunctions kFunctions = {Init, End, GetInfo, GetAllData};
    static inline std::vector<dataLabCMYK_Spot_t> records_;
};

} // namespace colorsubsttest
