// Readers of outside input on hostile shapes that once took quadratic time: each should grow in step
// with its input (compare the times of the two sizes).

#include "helpers/StringHelpers.h"
#include "platform/base/profile.h"
#include "sheet/PageInfoTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The process id in the name keeps concurrent runs apart. The path is returned even when the file
// could not be opened, in which case nothing is written.
std::string WriteFile(const char* name, const std::string& bytes) {
    const std::string path = "/tmp/hv-input-bench-" + std::to_string(::getpid()) + "-" + name;
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

// The text is n backslashes and then ";;tail", so the delimiter lies only past the whole run;
// Arg(1 << 16) gives 65,536 backslashes before it.
void CutTokenAfterBackslashes(benchmark::State& state) {
    const std::string text = std::string(std::size_t(state.range(0)), '\\') + ";;tail";
    for (auto _ : state) {
        // A fresh CString on every pass gives each call the same full input.
        CString rest(text.c_str());
        benchmark::DoNotOptimize(CutFirstToken(rest, ";;"));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CutTokenAfterBackslashes)->Arg(1 << 16)->Arg(1 << 20);

// Rows alternating between two pages, items in descending order.
void ReadAlternatingPageRows(benchmark::State& state) {
    // Each row has 33 tab-separated columns. Column 2 alternates 3 and 4, column 6 counts down
    // from rows to 1, and column 7 cycles through 16500 to 17499. With 4096 rows, row 0 holds 3
    // and 4096 and row 1 holds 4 and 4095.
    const int rows = int(state.range(0));
    std::string file;
    for (int i = 0; i < rows; ++i) {
        std::vector<std::string> columns(33);
        columns[2] = std::to_string(3 + i % 2);
        columns[4] = "page";
        columns[5] = "1";
        columns[6] = std::to_string(rows - i);
        columns[7] = std::to_string(16500 + i % 1000);
        for (std::size_t c = 0; c < columns.size(); ++c)
            file += (c ? "\t" : "") + columns[c];
        file += "\n";
    }
    // The file is written once, outside timing; each pass builds a table that reads it whole.
    const std::string path = WriteFile("PageInfo", file);
    for (auto _ : state) {
        CPageInfoTable table(path.c_str());
        benchmark::DoNotOptimize(table.GetPageCount());
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(ReadAlternatingPageRows)->Arg(1 << 12)->Arg(1 << 15);

void ListKeysOfALargeSection(benchmark::State& state) {
    // One section S holding range(0) keys. The nullptr key name asks GetPrivateProfileString for
    // the list of the section's key names.
    std::string file = "[S]\n";
    for (int i = 0; i < state.range(0); ++i)
        file += "key" + std::to_string(i) + "=1\n";
    const std::string path = WriteFile("profile.ini", file);
    // The names with their terminators are shorter than the file text, so file.size() + 2 is room
    // enough.
    std::vector<char> buffer(file.size() + 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            GetPrivateProfileString("S", nullptr, "", buffer.data(), DWORD(buffer.size()), path.c_str()));
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ListKeysOfALargeSection)->Arg(1 << 12)->Arg(1 << 16);

} // namespace
