/*
 * Imitates ShellExecuteA's open verb for an executable file. It checks that the target is an
 * executable regular file and splits the parameters into arguments. It then spawns the program
 * with posix_spawn in the given folder and reaps the child on a detached thread. A failure returns
 * its SE_ERR code as the HINSTANCE and sets the last error from errno.
 */
#include "platform/shell/shellexecute.h"

#include "platform/base/cp932.h"
#include "platform/base/files.h"
#include "platform/base/report.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace {

// The HINSTANCE carries an integer code; values above 32 mean success.
HINSTANCE Result(int code) {
    return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(code));
}

HINSTANCE Failure(int code, int error) {
    SetLastError(hv::ErrnoToWin32(error));
    return Result(code);
}

int CodeForErrno(int error) {
    switch (error) {
    case ENOENT:
        return SE_ERR_FNF;
    case ENOTDIR:
        return SE_ERR_PNF;
    case EACCES:
    case EPERM:
        return SE_ERR_ACCESSDENIED;
    case ENOMEM:
        return SE_ERR_OOM;
    default:
        // Any other errno is reported as no association.
        return SE_ERR_NOASSOC;
    }
}

} // namespace

namespace hv::shell {

std::vector<std::string> SplitParameters(std::string_view parameters) {
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false, quoted = false;
    for (char c : parameters) {
        // Blanks separate arguments only outside quotes, and a run of blanks gives no empty
        // argument.
        if (!quoted && (c == ' ' || c == '\t')) {
            if (inArgument)
                arguments.push_back(std::move(current));
            current.clear();
            inArgument = false;
            continue;
        }
        // A quote toggles quoting but stays in the text, so `x "y z"` gives `x` and `"y z"`.
        if (c == '"')
            quoted = !quoted;
        current += c;
        inArgument = true;
    }
    // An unclosed quote keeps the rest of the text as one argument.
    if (inArgument)
        arguments.push_back(std::move(current));
    return arguments;
}

} // namespace hv::shell

HINSTANCE ShellExecuteA(HWND, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR folder, INT) {
    // A null or empty verb counts as "open".
    if (verb && *verb && !cp932::EqualNoCase(verb, "open"))
        return Failure(SE_ERR_NOASSOC, EINVAL);
    if (!file || !*file)
        return Failure(SE_ERR_FNF, ENOENT);
    const std::string program = hv::ToOsPath(file);
    struct stat status {};
    if (stat(program.c_str(), &status) != 0)
        return Failure(CodeForErrno(errno), errno);
    if (!S_ISREG(status.st_mode))
        return Failure(SE_ERR_NOASSOC, EACCES);
    if (access(program.c_str(), X_OK) != 0)
        return Failure(errno == EACCES ? SE_ERR_NOASSOC : CodeForErrno(errno), errno);

    // argv[0] is the OS path of the program; the later arguments are converted from CP932 to
    // UTF-8.
    std::vector<std::string> arguments{program};
    for (std::string& argument : hv::shell::SplitParameters(parameters ? parameters : ""))
        arguments.push_back(cp932::ToUtf8(argument));
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return Failure(SE_ERR_OOM, ENOMEM);
    const std::string workFolder = folder && *folder ? hv::ToOsPath(folder) : std::string();
    if (!workFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workFolder.c_str());
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return Failure(CodeForErrno(error), error);
    // Nobody else waits for it; without this the ended program would stay a zombie while we run.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    // 33 is above 32, which signals success.
    return Result(33);
}
