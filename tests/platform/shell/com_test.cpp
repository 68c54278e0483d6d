/*
 * Checks the shell layer's Windows-style answers: registered clipboard format numbers, conversion
 * between UTF-16, UTF-8 and CP932, the data object that hands out a shell ID list, and
 * ShellExecute's parameter splitting and error codes. Most tests run a table of cases, each traced
 * by its name so a failure shows its row. The conversion and data object tests also check that a
 * refused input leaves the output argument exactly as it was before the call.
 */
#include "platform/shell/com.h"
#include "platform/shell/dataobject.h"
#include "platform/shell/droplist.h"
#include "platform/shell/shellexecute.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Text.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Registered formats take numbers from 0xC000 up, and names compare without regard to case, so
// three spellings through both the A and the plain name give one number; the empty name and a null
// pointer register nothing and answer 0.
TEST(ClipboardFormatTest, OneNumberPerNameWhateverItsCase) {
    const UINT list = RegisterClipboardFormatA("Shell IDList Array");
    EXPECT_GE(list, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormatA("shell idlist array"), list);
    EXPECT_EQ(RegisterClipboardFormat("SHELL IDLIST ARRAY"), list);
    const UINT other = RegisterClipboardFormatA("Another Format");
    EXPECT_GE(other, 0xC000u);
    EXPECT_NE(other, list);
    EXPECT_EQ(RegisterClipboardFormatA(""), 0u);
    EXPECT_EQ(RegisterClipboardFormatA(nullptr), 0u);
}

TEST(WideTextTest, ConvertsWholeOrRefuses) {
    struct Case {
        const char* name;
        std::u16string wide;
        bool ok;
        std::string utf8; // of the CP932 result
    };
    const Case cases[] = {
        {"ASCII", u"/usr/bin/HV_Varnex", true, "/usr/bin/HV_Varnex"},
        {"Japanese", u"/データ/見本.ps", true, "/データ/見本.ps"},
        {"empty", u"", true, ""},
        {"a character CP932 lacks", u"/a\u00e9", false, ""},
        {"a pair CP932 lacks", u"/\U0001F600", false, ""},
        {"a lone high surrogate", std::u16string(u"/a") + char16_t(0xD83D), false, ""},
        {"a lone low surrogate", std::u16string(u"/") + char16_t(0xDE00) + u"a", false, ""},
    };
    // Each case starts from a known text so a refusal can be seen to leave it alone; on success
    // the CP932 result is compared after turning it back into UTF-8.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString text("untouched");
        EXPECT_EQ(hv::shell::WideToCp932(c.wide, text), c.ok);
        EXPECT_EQ(hv::testing::Utf8(text), c.ok ? c.utf8 : "untouched");
    }
}

TEST(WideTextTest, Utf8BecomesUtf16OrIsRefused) {
    std::u16string wide;
    ASSERT_TRUE(hv::shell::Utf8ToWide("/見本/\xF0\x9F\x98\x80.ps", wide));
    EXPECT_EQ(wide, u"/見本/\U0001F600.ps");
    // Each string is UTF-8 broken in a different way, one of them cut short in the middle of a
    // character; every refusal must also leave the output as it was.
    for (const char* broken : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE3\x81", "\x80"}) {
        std::u16string out = u"untouched";
        EXPECT_FALSE(hv::shell::Utf8ToWide(broken, out)) << broken;
        EXPECT_EQ(out, u"untouched");
    }
}

// GetData is asked twice to show that each call hands out its own global block of the ten list
// bytes, which ReleaseStgMedium frees and then resets to no handle and TYMED_NULL.
TEST(IdListDataObjectTest, HandsOutACopyOfTheListAndRefusesOtherFormats) {
    IDataObject* data = hv::shell::CreateIdListDataObject("list bytes");
    ASSERT_NE(data, nullptr);
    FORMATETC format;
    format.cfFormat = CLIPFORMAT(RegisterClipboardFormatA(hv::shell::kShellIdListArrayFormat));
    format.dwAspect = DVASPECT_CONTENT;
    format.lindex = -1;
    format.tymed = TYMED_HGLOBAL;
    for (int round = 0; round < 2; ++round) {
        STGMEDIUM medium;
        ASSERT_EQ(data->GetData(&format, &medium), S_OK);
        ASSERT_EQ(medium.tymed, TYMED_HGLOBAL);
        ASSERT_EQ(GlobalSize(medium.hGlobal), 10u);
        EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(medium.hGlobal)), 10), "list bytes");
        GlobalUnlock(medium.hGlobal);
        ReleaseStgMedium(&medium);
        EXPECT_EQ(medium.hGlobal, nullptr);
        EXPECT_EQ(medium.tymed, TYMED_NULL);
    }

    // A wrong format answers DV_E_FORMATETC, the right format without HGLOBAL in tymed answers
    // DV_E_TYMED; GetData leaves the medium's handle null and QueryGetData gives the same answer
    // without handing anything out.
    struct Case {
        const char* name;
        UINT format;
        DWORD tymed;
        HRESULT result;
    };
    const Case cases[] = {
        {"text", 1, TYMED_HGLOBAL, DV_E_FORMATETC},
        {"another registered format", RegisterClipboardFormatA("FileNameW"), TYMED_HGLOBAL, DV_E_FORMATETC},
        {"no global block asked for", format.cfFormat, TYMED_NULL, DV_E_TYMED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FORMATETC asked = format;
        asked.cfFormat = CLIPFORMAT(c.format);
        asked.tymed = c.tymed;
        STGMEDIUM medium;
        EXPECT_EQ(data->GetData(&asked, &medium), c.result);
        EXPECT_EQ(medium.hGlobal, nullptr);
        EXPECT_EQ(data->QueryGetData(&asked), c.result);
    }

    // The IUnknown pointer is the object itself and holds a second reference, so the two Release
    // calls count down to 1 and then 0; the unsupported interface answers E_NOINTERFACE and nulls
    // an out pointer that starts at 1 so the reset shows.
    IUnknown* unknown = nullptr;
    ASSERT_EQ(data->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
    EXPECT_EQ(unknown, static_cast<IUnknown*>(data));
    void* none = reinterpret_cast<void*>(1);
    EXPECT_EQ(data->QueryInterface(IID_IDropTarget, &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(unknown->Release(), 1u);
    EXPECT_EQ(data->Release(), 0u);
}

// Spaces and tabs outside double quotes split arguments; quotes stay in the argument, a quoted
// blank does not split, an empty string gives no arguments and a lone pair of quotes is one
// argument.
TEST(ShellExecuteTest, ParametersSplitAtBlanksOutsideQuotesWhichStay) {
    struct Case {
        const char* parameters;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"/files=\"/tmp/vxC1A.tmp\"", {"/files=\"/tmp/vxC1A.tmp\""}},
        {"/files=\"/tmp/a b/vxC1A.tmp\"", {"/files=\"/tmp/a b/vxC1A.tmp\""}},
        {"  one\ttwo  \"three four\" ", {"one", "two", "\"three four\""}},
        {"", {}},
        {"\"\"", {"\"\""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hv::shell::SplitParameters(c.parameters), c.arguments) << c.parameters;
}

// ShellExecuteA answers a small error code in place of an instance handle: SE_ERR_FNF for a
// missing or empty name, SE_ERR_PNF for a path that runs through a file, SE_ERR_NOASSOC for a
// document, a folder or a verb other than open on the program.
TEST(ShellExecuteTest, WhatCannotBeStartedAnswersItsReason) {
    hv::testing::TempFolder tmp;
    const std::string document = tmp.Write("docs/a.ps", "%!PS\n");
    const std::string program = tmp.Write("bin/program", "#!/bin/sh\n");
    // The program is made executable so its case turns on the print verb rather than on the file.
    chmod(program.c_str(), 0755);
    struct Case {
        const char* name;
        const char* verb;
        std::string file;
        int result;
    };
    const Case cases[] = {
        {"missing", "open", tmp / "bin/missing", SE_ERR_FNF}, {"through a file", "open", document + "/x", SE_ERR_PNF},
        {"a document", "open", document, SE_ERR_NOASSOC},     {"a folder", nullptr, tmp / "docs", SE_ERR_NOASSOC},
        {"another verb", "print", program, SE_ERR_NOASSOC},   {"no name", "open", "", SE_ERR_FNF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last error is cleared before each call so the check afterwards shows that the
        // failing call set its own.
        SetLastError(0);
        const HINSTANCE result = ShellExecuteA(nullptr, c.verb, c.file.c_str(), "x", nullptr, SW_SHOWNORMAL);
        EXPECT_EQ(reinterpret_cast<INT_PTR>(result), c.result);
        EXPECT_NE(GetLastError(), 0u);
    }
}

} // namespace
