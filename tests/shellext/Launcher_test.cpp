#include "tests/shellext/StandIn.h"
#include "tests/support/Files.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A program folder of its own, as an installation has: the launcher, the handler and the libraries
// they need, and the stand-in under the program's name. The name has a blank and Japanese, which the
// desktop entry must quote and carry.
std::string MakeProgramFolder(const hv::testing::TempFolder& tmp) {
    const fs::path folder = tmp / "Varnex プログラム";
    fs::create_directories(folder);
    const auto place = [&](const fs::path& from, const std::string& name) {
        std::error_code error;
        fs::create_hard_link(from, folder / name, error);
        if (error)
            fs::copy_file(from, folder / name);
    };
    for (const auto& entry : fs::directory_iterator(hv::testing::ProgramFolder())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("lib", 0) == 0 && entry.path().extension() == ".so")
            place(entry.path(), name);
    }
    place(fs::path(hv::testing::ProgramFolder()) / "VarnexDrop", "VarnexDrop");
    place(fs::path(hv::testing::ProgramFolder()) / "VarnexIcon", "VarnexIcon");
    place(hv::testing::StandInPath(), "HV_Varnex");
    return folder.string();
}

// The value of key in the [Desktop Entry] group, with the value's escapes undone.
std::string EntryValue(const std::string& entry, const std::string& key) {
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(key + "=", 0) != 0)
            continue;
        std::string value;
        for (std::size_t i = key.size() + 1; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                const char next = line[++i];
                value += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
            } else {
                value += line[i];
            }
        }
        return value;
    }
    ADD_FAILURE() << "no " << key << " in\n" << entry;
    return {};
}

// The words of a command line with the entry's quoting: double quotes, inside them a backslash takes
// the next character as it is.
std::vector<std::string> SplitQuoted(const std::string& line) {
    std::vector<std::string> args;
    std::string current;
    bool inArgument = false, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"')
                quoted = false;
            else if (c == '\\' && i + 1 < line.size())
                current += line[++i];
            else
                current += c;
        } else if (c == '"') {
            quoted = inArgument = true;
        } else if (c == ' ') {
            if (inArgument)
                args.push_back(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument)
        args.push_back(current);
    return args;
}

// The command a file manager runs for an Exec value when files are dropped on the entry: the field
// codes expanded first (%F as the files, each quoted, %% as %), then the quoted words split.
std::vector<std::string> ExecCommand(const std::string& exec, const std::vector<std::string>& files) {
    std::string line;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        if (exec[i] == '%' && i + 1 < exec.size() && exec[i + 1] == 'F') {
            for (std::size_t f = 0; f < files.size(); ++f) {
                line += f ? " \"" : "\"";
                for (char c : files[f])
                    line += std::string(c == '"' || c == '\\' || c == '$' || c == '`' ? "\\" : "") + c;
                line += '"';
            }
            ++i;
        } else if (exec[i] == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
            line += '%';
            ++i;
        } else {
            line += exec[i];
        }
    }
    return SplitQuoted(line);
}

// A loader of desktop entries drops an entry whose program, the first word of Exec as written (before
// the field codes are expanded), is no program it can find.
bool ProgramFound(const std::string& exec) {
    const std::vector<std::string> words = SplitQuoted(exec);
    if (words.empty())
        return false;
    if (words[0].find('/') != std::string::npos)
        return access(words[0].c_str(), X_OK) == 0;
    std::istringstream path(getenv("PATH") ? getenv("PATH") : "");
    for (std::string folder; std::getline(path, folder, ':');)
        if (!folder.empty() && access((folder + "/" + words[0]).c_str(), X_OK) == 0)
            return true;
    return false;
}

std::vector<std::string> ReportLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(tmp / "temp");
        setenv("TMPDIR", (tmp / "temp").c_str(), 1);
        folder = MakeProgramFolder(tmp);
    }
    void TearDown() override { unsetenv("TMPDIR"); }

    // Installs the desktop entry for folder and answers the command it runs for files.
    std::vector<std::string> InstalledCommand(const std::vector<std::string>& files) {
        hv::testing::ChildProcess install({"bash", std::string(HV_SOURCE_DIR) + "/scripts/install.sh", folder});
        const std::string said = install.ReadAll();
        EXPECT_EQ(install.Wait(), 0) << said;
        const std::string entry = hv::testing::ReadBytes(tmp / "home/.local/share/applications/HV_Varnex.desktop");
        EXPECT_EQ(EntryValue(entry, "Type"), "Application");
        EXPECT_EQ(EntryValue(entry, "Name[ja]"), "Varnex ZT-PW4410シリーズ");
        // The entry names the program's icon, which lies in the user's icon folder at each size.
        EXPECT_EQ(EntryValue(entry, "Icon"), "HV_Varnex");
        for (const char* size : {"16x16", "32x32", "48x48", "256x256"}) {
            const std::string icon =
                hv::testing::ReadBytes(fs::path(tmp / "home/.local/share/icons/hicolor") / size / "apps/HV_Varnex.png");
            EXPECT_EQ(icon.substr(0, 4), "\x89PNG") << size;
        }
        const std::string exec = EntryValue(entry, "Exec");
        EXPECT_TRUE(ProgramFound(exec)) << exec;
        return ExecCommand(exec, files);
    }
    bool ListFilesLeft() { return !fs::is_empty(tmp / "temp"); }

    hv::testing::TempFolder tmp;
    std::string folder;
};

TEST_F(LauncherTest, FilesDroppedOnTheDesktopEntryOpenTheProgramWithThem) {
    fs::create_directories(tmp / "docs/sub");
    const std::vector<std::string> files = {tmp.Write("docs/a b.ps", "%!PS\n"), tmp.Write("docs/見本.pdf", "%PDF\n"),
                                            tmp.Write("docs/sub/c.eps", "%!PS\n")};
    const std::string deep = std::string(120, 'd') + "/" + std::string(120, 'e') + "/Varnex";
    const struct {
        const char* what;
        std::string name; // of the program folder, under the test's folder
    } cases[] = {
        {"a blank and Japanese", "Varnex プログラム"},
        // Symptom: the entry of a folder with a "%" could not be loaded.
        {"a per cent sign and other marks", "Varnex 100% \"$x\" `y` a=b"},
        // Symptom: a program path of 266 bytes refused every drop.
        {"a path far beyond 260 bytes", deep},
    };
    const std::string home = folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder = tmp / c.name;
        if (folder != home) {
            fs::create_directories(fs::path(folder).parent_path());
            fs::rename(home, folder);
        }
        ASSERT_GT((fs::path(folder) / "HV_Varnex").string().size(), c.name == deep ? 266u : 0u);
        const std::vector<std::string> command = InstalledCommand(files);
        // The launcher and the files; through the shell where the path holds a "%".
        ASSERT_EQ(command.size(), c.name.find('%') == std::string::npos ? 4u : 7u);
        EXPECT_EQ(command.back(), files.back());
        EXPECT_NE(std::find(command.begin(), command.end(), folder + "/VarnexDrop"), command.end());

        hv::testing::ChildProcess launcher(command);
        const std::string output = launcher.ReadAll(); // to its end: the program has ended as well
        EXPECT_EQ(launcher.Wait(), 0) << output;
        const std::vector<std::string> report = ReportLines(output);
        ASSERT_EQ(report.size(), 6u) << output;
        const std::string prefix = "arg /files=\"" + tmp / "temp/vxC";
        EXPECT_EQ(report[0].substr(0, prefix.size()), prefix) << report[0];
        EXPECT_EQ(report[2], "item " + files[0]);
        EXPECT_EQ(report[3], "item " + files[1]);
        EXPECT_EQ(report[4], "item " + files[2]);
        EXPECT_EQ(report[5], "end");
        EXPECT_FALSE(ListFilesLeft()) << "the list file is gone afterwards";
        if (folder != home)
            fs::rename(folder, home);
        folder = home;
    }
}

TEST_F(LauncherTest, AClickOnTheEntryStartsTheProgramWithoutFiles) {
    hv::testing::ChildProcess launcher(InstalledCommand({}));
    const std::string output = launcher.ReadAll();
    EXPECT_EQ(launcher.Wait(), 0) << output;
    EXPECT_EQ(output, "end\n");
}

TEST_F(LauncherTest, RefusedDropsStartNothing) {
    const std::string file = tmp.Write("docs/a.ps", "%!PS\n");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool removeProgram;
    };
    const Case cases[] = {
        {"the root folder dropped", {file, "/"}, false},
        {"no program beside the launcher", {file}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.removeProgram)
            fs::remove(fs::path(folder) / "HV_Varnex");
        std::vector<std::string> command = {folder + "/VarnexDrop"};
        command.insert(command.end(), c.args.begin(), c.args.end());
        hv::testing::ChildProcess launcher(command);
        const std::string output = launcher.ReadAll();
        EXPECT_EQ(launcher.Wait(), 1);
        EXPECT_EQ(output, "") << "nothing was started";
        EXPECT_FALSE(ListFilesLeft());
    }
}

// Symptom: a line end in the program folder's path went into the desktop entry, where it ends the
// Exec line and the rest of the path becomes a key of its own.
TEST_F(LauncherTest, InstallRefusesAFolderWithALineEndOrABackslash) {
    for (const char* name : {"Varnex\nExec=false", "Varnex\\x"}) {
        SCOPED_TRACE(name);
        const std::string odd = tmp / name;
        fs::rename(folder, odd);
        hv::testing::ChildProcess install({"bash", std::string(HV_SOURCE_DIR) + "/scripts/install.sh", odd});
        install.ReadAll();
        EXPECT_EQ(install.Wait(), 1);
        EXPECT_FALSE(fs::exists(tmp / "home/.local/share/applications/HV_Varnex.desktop"));
        fs::rename(odd, folder);
    }
}

} // namespace
