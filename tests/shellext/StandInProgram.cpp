// Stands in for the program a drop starts. It writes one report to the file descriptor named by
// HV_STANDIN_FD (else to standard output) and ends:
//   arg <argument>            each argument, in order
//   list <hex bytes>          the list file's bytes, for an argument /files="<path>"
//   item <path>               each path the program's reader makes of it
//   end
// and deletes the list file afterwards, as the program does.

#include "platform/base/files.h"
#include "platform/shell/droplist.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string Hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 0xF];
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    std::string report;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        report += "arg " + std::string(argument) + "\n";
        const std::string_view head = "/files=\"";
        if (argument.substr(0, head.size()) != head || argument.size() <= head.size() || argument.back() != '"')
            continue;
        const CString path = hv::FromOsPath(argument.substr(head.size(), argument.size() - head.size() - 1));
        std::string bytes;
        if (hv::ReadFileContents(path, bytes))
            report += "list " + Hex(bytes) + "\n";
        hv::shell::DroppedItems items;
        if (hv::shell::ReadDropListFile(path, items) == hv::shell::DropListRead::Read)
            for (const std::string& item : items.items)
                report += "item " + items.folder + (items.folder == "/" ? "" : "/") + item + "\n";
        DeleteFile(path);
    }
    report += "end\n";
    const char* fd = std::getenv("HV_STANDIN_FD");
    const int out = fd ? std::atoi(fd) : 1;
    for (std::size_t done = 0; done < report.size();) {
        const ssize_t n = write(out, report.data() + done, report.size() - done);
        if (n <= 0)
            return 1;
        done += std::size_t(n);
    }
    return 0;
}
