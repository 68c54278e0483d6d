/*
 * Times option-availability decisions for each distinct tested key of the availability rule table,
 * by three routes: EvaluateAvailability over a map reader that holds a value for every condition
 * key, EvaluateAvailability over a reader of a default-filled print option record's value texts,
 * and IsOptionAvailable on that record directly. TestedKeys supplies the key list each benchmark
 * walks. The two readers implement IOptionValueReader, so the same table evaluation runs over
 * different value sources. The record benchmarks run with arguments 1 and 13, passed both to
 * SetOptionRecordDefaults and, in the last one, to IsOptionAvailable; each benchmark reports its
 * key count as a counter.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "optionmodel/OptionDefaults.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/AvailabilityRuleTable.h"
#include "optionrules/CompiledAvailability.h"
#include "optionrules/OptionAvailability.h"
#include "optionrules/OptionRules.h"

namespace {

std::vector<const char*> TestedKeys() {
    std::vector<const char*> keys;
    std::vector<std::string> seen;
    for (const auto& row : optionrules::AvailabilityRules()) {
        // Keys are compared as strings, since equal texts at different addresses are the same key.
        // The order kept is that of first appearance in the table.
        if (std::find(seen.begin(), seen.end(), row.testedKey) == seen.end()) {
            seen.push_back(row.testedKey);
            keys.push_back(row.testedKey);
        }
    }
    return keys;
}

// Every condition key holds a value, as in a record filled from a settings file.
class MapValues : public optionrules::IOptionValueReader {
public:
    MapValues() {
        int i = 0;
        for (const auto& row : optionrules::AvailabilityRules())
            values_.emplace(row.conditionKey, std::to_string(i++ % 7));
    }
    CString GetValueText(LPCTSTR key) const override {
        auto it = values_.find(key);
        // A key absent from the map reads as "-1".
        return CString(it == values_.end() ? "-1" : it->second.c_str());
    }

private:
    std::unordered_map<std::string, std::string> values_;
};

// One refresh of every option the rules decide.
void BM_EveryTestedKeyOfAFullRecord(benchmark::State& state) {
    // Keys and values are built before the loop, so only the evaluations are timed.
    const auto keys = TestedKeys();
    const MapValues values;
    for (auto _ : state) {
        int available = 0;
        for (const char* key : keys)
            available += optionrules::EvaluateAvailability(values, key) ? 1 : 0;
        benchmark::DoNotOptimize(available);
    }
    state.counters["keys"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_EveryTestedKeyOfAFullRecord)->Unit(benchmark::kMicrosecond);

// The table read through a record's value texts: the anchor of the compiled form.
class RecordTexts : public optionrules::IOptionValueReader {
public:
    // Only a reference is held, so the record must outlive the reader; here record is declared
    // before texts.
    explicit RecordTexts(const ddb::CPrintOptionBase& record) : record_(record) {}
    CString GetValueText(LPCTSTR key) const override { return GetOptionValueText(&record_, key); }

private:
    const ddb::CPrintOptionBase& record_;
};

void BM_TableOverRecordTexts(benchmark::State& state) {
    std::vector<CString> keys;
    // Keys become CString once, outside the timed loop.
    for (const char* key : TestedKeys())
        keys.emplace_back(key);
    ddb::CPrintOption record;
    // range(0), 1 or 13, picks the defaults the record is filled with.
    SetOptionRecordDefaults(record, static_cast<int>(state.range(0)));
    const RecordTexts texts(record);
    for (auto _ : state) {
        int available = 0;
        for (const CString& key : keys)
            available += optionrules::EvaluateAvailability(texts, key) ? 1 : 0;
        benchmark::DoNotOptimize(available);
    }
    state.counters["keys"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_TableOverRecordTexts)->Arg(1)->Arg(13)->Unit(benchmark::kMicrosecond);

// The same through a real record as the pages ask (the compiled form).
void BM_EveryTestedKeyOfARecordWithDefaults(benchmark::State& state) {
    std::vector<CString> keys;
    for (const char* key : TestedKeys())
        keys.emplace_back(key);
    ddb::CPrintOption record;
    SetOptionRecordDefaults(record, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int available = 0;
        for (const CString& key : keys)
            available += IsOptionAvailable(&record, key, static_cast<int>(state.range(0))) ? 1 : 0;
        benchmark::DoNotOptimize(available);
    }
    state.counters["keys"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_EveryTestedKeyOfARecordWithDefaults)->Arg(1)->Arg(13)->Unit(benchmark::kMicrosecond);

} // namespace
