#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "optionrules/OptionValueReader.h"

// A record stand-in for rule tests: value texts by key, "-1" for every key it was not given (as
// the option model reads an option that is not specified). Counts the reads per key.
class FakeValues : public optionrules::IOptionValueReader {
public:
    using Setting = std::pair<const char*, const char*>;

    FakeValues() = default;
    FakeValues(std::initializer_list<Setting> settings) { Set(settings); }

    void Set(std::initializer_list<Setting> settings) {
        for (const auto& [key, value] : settings)
            m_values[key] = value;
    }
    void Set(const char* key, const char* value) { m_values[key] = value; }

    CString GetValueText(LPCTSTR key) const override {
        ++m_reads[key];
        auto it = m_values.find(key);
        return CString(it == m_values.end() ? "-1" : it->second.c_str());
    }

    int Reads(const char* key) const {
        auto it = m_reads.find(key);
        return it == m_reads.end() ? 0 : it->second;
    }
    int TotalReads() const {
        int total = 0;
        for (const auto& entry : m_reads)
            total += entry.second;
        return total;
    }
    void ResetReads() { m_reads.clear(); }

private:
    std::map<std::string, std::string> m_values;
    mutable std::map<std::string, int> m_reads;
};
