#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FakeValues.h"
#include "optionrules/OptionAvailability.h"

// Decimal texts of a list such as "0-3,11-110,-1" (a-b: every code from a to b).
inline std::vector<std::string> Codes(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    std::string token;
    while (std::getline(in, token, ',')) {
        const std::size_t dash = token.find('-', 1);
        if (dash == std::string::npos) {
            out.push_back(token);
            continue;
        }
        const int low = std::atoi(token.substr(0, dash).c_str());
        const int high = std::atoi(token.substr(dash + 1).c_str());
        for (int code = low; code <= high; ++code)
            out.push_back(std::to_string(code));
    }
    return out;
}

// One record (the settings, every other key not specified), optionally swept over the values of
// one key, and the availability expected of some keys for every value of the sweep.
struct AvailabilityCase {
    AvailabilityCase(const char* what, std::vector<FakeValues::Setting> record,
                     std::vector<std::pair<const char*, bool>> expect, const char* sweepKey = nullptr,
                     std::string sweepValues = {})
        : what(what), record(std::move(record)), expect(std::move(expect)), sweepKey(sweepKey),
          sweepValues(std::move(sweepValues)) {}

    const char* what;
    std::vector<FakeValues::Setting> record;
    std::vector<std::pair<const char*, bool>> expect;
    const char* sweepKey;
    std::string sweepValues;
};

inline void CheckAvailabilityCases(const std::vector<AvailabilityCase>& cases) {
    for (const AvailabilityCase& c : cases) {
        const std::vector<std::string> sweep = c.sweepKey ? Codes(c.sweepValues) : std::vector<std::string>{""};
        for (const std::string& value : sweep) {
            FakeValues record;
            for (const auto& [key, text] : c.record)
                record.Set(key, text);
            if (c.sweepKey)
                record.Set(c.sweepKey, value.c_str());
            for (const auto& [key, available] : c.expect) {
                EXPECT_EQ(optionrules::EvaluateAvailability(record, key), available)
                    << c.what << ": " << key << (c.sweepKey ? std::string(" with ") + c.sweepKey + " = " + value : "");
            }
        }
    }
}
