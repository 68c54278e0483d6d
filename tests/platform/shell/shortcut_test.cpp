/*
 * Treats symbolic links as shortcuts: ResolveShortcut follows a link one step and reports its
 * target, whether it is taken as a folder and whether it is the root, while IsShortcut tells links
 * from everything else.
 */
#include "tests/support/TempFolder.h"
#include "platform/shell/shortcut.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// A relative link's target comes back as an absolute path from the link's folder; the folder flag
// is TRUE for a folder, the root and a dangling link's missing target, and a chain stops at the
// first link's target.
TEST(ResolveShortcut, FollowsOneLinkAndSaysWhetherTheTargetIsUsable) {
    hv::testing::TempFolder tmp;
    tmp.Write("docs/a.pdf", "%PDF-1.4");
    fs::create_directories(tmp / "folder");
    fs::create_symlink("docs/a.pdf", tmp / "relative.pdf");
    fs::create_symlink(tmp / "docs/a.pdf", tmp / "absolute.pdf");
    fs::create_symlink(tmp / "folder", tmp / "to-folder");
    fs::create_symlink(tmp / "gone.pdf", tmp / "dangling.pdf");
    fs::create_symlink("/", tmp / "to-root");
    fs::create_symlink(tmp / "absolute.pdf", tmp / "chain.pdf");

    const struct {
        std::string link;
        std::string target;
        BOOL folder;
        BOOL root;
    } cases[] = {
        {"relative.pdf", tmp / "docs/a.pdf", FALSE, FALSE},
        {"absolute.pdf", tmp / "docs/a.pdf", FALSE, FALSE},
        {"to-folder", tmp / "folder", TRUE, FALSE},
        {"dangling.pdf", tmp / "gone.pdf", TRUE, FALSE},
        {"to-root", "/", TRUE, TRUE},
        // A shortcut answers the path it holds, also when that is another shortcut.
        {"chain.pdf", tmp / "absolute.pdf", FALSE, FALSE},
    };
    for (const auto& c : cases) {
        CString target = "old";
        // The outputs start at 2, neither TRUE nor FALSE, so each check shows the call set it;
        // reserved comes back FALSE.
        BOOL folder = 2, root = 2, reserved = 2;
        ASSERT_TRUE(ResolveShortcut(CString((tmp / c.link).c_str()), target, folder, root, reserved)) << c.link;
        EXPECT_EQ(target.str(), c.target) << c.link;
        EXPECT_EQ(folder, c.folder) << c.link;
        EXPECT_EQ(root, c.root) << c.link;
        EXPECT_EQ(reserved, FALSE) << c.link;
        EXPECT_TRUE(IsShortcut(CString((tmp / c.link).c_str()))) << c.link;
    }
}

// Files, folders, missing names and the empty path are refused, and the outputs are reset: target
// emptied, both flags FALSE.
TEST(ResolveShortcut, PlainFilesFoldersAndMissingNamesAreNoShortcuts) {
    hv::testing::TempFolder tmp;
    tmp.Write("a.pdf", "%PDF-1.4");
    for (const std::string& path :
         std::vector<std::string>{tmp / "a.pdf", tmp.Path(), tmp / "missing.pdf", std::string()}) {
        CString target = "old";
        BOOL folder = 2, root = 2, reserved = 2;
        EXPECT_FALSE(ResolveShortcut(CString(path.c_str()), target, folder, root, reserved)) << path;
        EXPECT_TRUE(target.IsEmpty());
        EXPECT_EQ(folder, FALSE);
        EXPECT_EQ(root, FALSE);
        EXPECT_FALSE(IsShortcut(CString(path.c_str())));
    }
}
