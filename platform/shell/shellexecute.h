#pragma once
// Starting a program as the shell's "open" does. The file must be a program (a regular file the user
// may run): it is started directly, never through a command interpreter, and a document is not
// opened with another program (there are no file associations here). The parameters are split into
// arguments at blanks outside double quotes; the quotes stay in the arguments as written, so
// `/files="a b"` reaches the program as the one argument `/files="a b"`. The program inherits the
// environment; the caller does not wait for it, and it leaves no zombie behind.

#include "platform/base/report.h"
#include "platform/base/wintypes.h"
#include "platform/ui/winuser.h"

#include <string>
#include <string_view>
#include <vector>

// Results of ShellExecute that are no program handle (a failure is any value up to 32).
constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_PNF = 3;
constexpr int SE_ERR_ACCESSDENIED = 5;
constexpr int SE_ERR_OOM = 8;
constexpr int SE_ERR_NOASSOC = 31;

// verb: null or "open" (others: SE_ERR_NOASSOC); file, parameters and folder are CP932; the window
// and show arguments mean nothing here. Answers a value above 32 once the program runs; otherwise
// one of the codes above, and the last error says why.
HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR folder, INT show);
inline HINSTANCE ShellExecute(HWND owner, LPCTSTR verb, LPCTSTR file, LPCTSTR parameters, LPCTSTR folder, INT show) {
    return ShellExecuteA(owner, verb, file, parameters, folder, show);
}

namespace hv::shell {

// The arguments of a parameter text, as ShellExecuteA passes them.
std::vector<std::string> SplitParameters(std::string_view parameters);

} // namespace hv::shell
