/*
 * Scripted runs of the destination list dialog, the destination entry dialog and both printer
 * choices, plus the plain helpers that show, find and list destinations. Each ui.OnDialog
 * registers a step for a dialog resource, and Then chains the step for that dialog's next wait for
 * input. AllStepsUsed confirms that the whole script was played. StartServer runs a test print
 * server whose printers and faults each case picks. Its Log and CommandSequence show which queries
 * the dialogs sent. The caller's CServerInfoArray is what the list dialog edits, and the tests
 * read their results from it afterwards.
 */
#include "app/ServerConfigDlg.h"
#include "app/ServerInfoDlg.h"
#include "resources/VarnexDialogs_Destinations.h"
#include "tests/app/ServerTestSupport.h"

namespace app_test {
namespace {

using namespace varnex;
using hv::ui::ScriptedWindow;

// Builds a record with one printer by default. Only the count and the printer name matter to
// DestinationPrinterText.
CServerInfo Destination(const char* name, const char* address, const char* printer = "ZT-PW4410-1", int count = 1) {
    CServerInfo d;
    d.SetDestinationName(name);
    d.SetServerAddress(address);
    d.SetPrinterName(printer);
    d.SetPrinterCount(count);
    return d;
}

class DestinationDialogs : public ServerDialogTest {
protected:
    // Runs the list dialog over destinations, starting at current; answers the chosen name.
    std::string RunList(CServerInfoArray& destinations, const char* current = "") {
        CServerConfigDlg dialog(Sjis(current).c_str());
        // A pointer to the caller's array, so additions, edits and deletions land in the array the
        // test checks.
        dialog.m_pDestinations = &destinations;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        // The chosen name comes back converted to UTF-8 for comparison with literals.
        return Utf8(dialog.GetSelectedName());
    }
    static std::string Name(const CServerInfoArray& a, int i) { return Utf8(a[i].GetDestinationName()); }
    // Fills the add dialog and confirms it.
    std::function<void(ScriptedWindow&)> Enter(const char* name, std::string address) {
        // The lambda runs later, when the entry dialog opens, so address is captured by copy. The
        // name is a pointer and must outlive the step, as the string literals passed here do.
        return [name, address](ScriptedWindow& w) {
            w.SetText(IDC_SERVERINFO_NAME, name);
            w.SetText(IDC_SERVERINFO_ADDRESS, address);
            w.Click(IDOK);
        };
    }
};

// The list dialog's Add opens the entry dialog, and the entry dialog queries the server. With
// exactly one printer, that printer is stored without asking. Back in the list, the new entry at
// index 1 is selected and shows its printer, and OK returns its name instead of the starting "A".
TEST_F(DestinationDialogs, AddingAsksTheServerAndStoresItsOnlyPrinter) {
    StartServer({"ZT-PW4410-1"});
    CServerInfoArray destinations;
    destinations.Add(Destination("A", "a.example"));
    ui.OnDialog(IDD_SERVER_CONFIG, [](ScriptedWindow& w) { w.Click(IDC_SERVERCFG_ADD); }).Then([](ScriptedWindow& w) {
        EXPECT_EQ(::SendMessage(w.Item(IDC_SERVERCFG_LIST), LB_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(w.TextUtf8(IDC_SERVERCFG_PRINTER), "ZT-PW4410-1");
        w.Click(IDOK);
    });
    ui.OnDialog(IDD_SERVER_INFO, Enter("本社", address_));
    EXPECT_EQ(RunList(destinations, "A"), "本社");
    ASSERT_EQ(destinations.GetSize(), 2);
    const CServerInfo& added = destinations[1];
    EXPECT_EQ(Name(destinations, 1), "本社");
    EXPECT_EQ(added.GetServerAddress(), address_.c_str());
    EXPECT_EQ(added.GetPrinterName(), "ZT-PW4410-1");
    EXPECT_EQ(added.GetPrinterCount(), 1);
    EXPECT_EQ(added.GetModelKind(), kSupportedModelKind);
    // The queries go in this order, first the web path and then the printer list, and nothing else
    // is sent.
    EXPECT_EQ(server_->CommandSequence(), "WEBPATH QR_GETPRINTERLIST");
    EXPECT_TRUE(ui.AllStepsUsed());
}

// OK starts disabled on the empty form. The proxy fields open only with Use proxy ticked, and the
// login fields open only with both boxes ticked. Unticking Use proxy also closes the login fields.
TEST_F(DestinationDialogs, ProxyAndLoginAreStoredOnlyWhileTheirBoxesAreTicked) {
    StartServer();
    CServerInfoArray destinations;
    ui.OnDialog(IDD_SERVER_CONFIG, [](ScriptedWindow& w) { w.Click(IDC_SERVERCFG_ADD); }).Then([](ScriptedWindow& w) {
        w.Click(IDOK);
    });
    ui.OnDialog(IDD_SERVER_INFO, [this](ScriptedWindow& w) {
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDOK)));
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SERVERINFO_PROXY)));
        w.SetText(IDC_SERVERINFO_NAME, "N");
        w.SetText(IDC_SERVERINFO_ADDRESS, address_);
        w.Click(IDC_SERVERINFO_USE_PROXY);
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_SERVERINFO_PORT)));
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SERVERINFO_USER)));
        w.SetText(IDC_SERVERINFO_PROXY, "proxy.example");
        w.SetText(IDC_SERVERINFO_PORT, "8080");
        w.Click(IDC_SERVERINFO_NEED_LOGIN);
        w.SetText(IDC_SERVERINFO_USER, "alice");
        w.SetText(IDC_SERVERINFO_PASSWORD, "pw");
        // Unticked again: the texts stay in the fields, the record gets none of them.
        w.Click(IDC_SERVERINFO_USE_PROXY);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SERVERINFO_USER)));
        EXPECT_EQ(w.TextUtf8(IDC_SERVERINFO_PROXY), "proxy.example");
        w.Click(IDOK);
    });
    RunList(destinations);
    ASSERT_EQ(destinations.GetSize(), 1);
    // The stored record has an empty host, port 0, an empty user and an empty password, although
    // the fields still hold text.
    EXPECT_EQ(destinations[0].GetProxyHost(), "");
    EXPECT_EQ(destinations[0].GetProxyPort(), 0);
    EXPECT_EQ(destinations[0].GetUserName(), "");
    EXPECT_EQ(destinations[0].GetPassword(), "");
}

// The edit form is titled 送信先編集, its name field is locked, and it opens with focus on the
// prefilled address. OK queries again, and the new printer, ZT-PW4410-9, replaces the old one. The
// edited entry becomes the chosen one even though the run started at "B".
TEST_F(DestinationDialogs, EditingKeepsTheNameAndReplacesTheRecord) {
    StartServer({"ZT-PW4410-9"});
    CServerInfoArray destinations;
    destinations.Add(Destination("A", "old.example"));
    destinations.Add(Destination("B", "b.example"));
    ui.OnDialog(IDD_SERVER_CONFIG, [](ScriptedWindow& w) {
          w.Select(IDC_SERVERCFG_LIST, 0);
          w.Click(IDC_SERVERCFG_EDIT);
      }).Then([](ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_SERVERCFG_PRINTER), "ZT-PW4410-9");
        w.Click(IDOK);
    });
    ui.OnDialog(IDD_SERVER_INFO, [this](ScriptedWindow& w) {
        CString title;
        CWnd::FromHandle(w.Handle())->GetWindowText(title);
        EXPECT_EQ(Utf8(title), "送信先編集");
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SERVERINFO_NAME)));
        EXPECT_EQ(::GetFocus(), w.Item(IDC_SERVERINFO_ADDRESS));
        EXPECT_EQ(w.TextUtf8(IDC_SERVERINFO_ADDRESS), "old.example");
        w.SetText(IDC_SERVERINFO_ADDRESS, address_);
        w.Click(IDOK);
    });
    EXPECT_EQ(RunList(destinations, "B"), "A");
    ASSERT_EQ(destinations.GetSize(), 2);
    EXPECT_EQ(Name(destinations, 0), "A");
    EXPECT_EQ(destinations[0].GetServerAddress(), address_.c_str());
    EXPECT_EQ(destinations[0].GetPrinterName(), "ZT-PW4410-9");
}

// "OFFICE" collides with "Office". The refusal box has MB_ICONHAND, and the form stays open with
// focus on the name. The empty server log shows the check comes before any query.
TEST_F(DestinationDialogs, AddingAnExistingNameIsRefusedWhateverItsCase) {
    StartServer();
    CServerInfoArray destinations;
    destinations.Add(Destination("Office", "a.example"));
    ui.OnDialog(IDD_SERVER_CONFIG, [](ScriptedWindow& w) { w.Click(IDC_SERVERCFG_ADD); }).Then([](ScriptedWindow& w) {
        w.Click(IDOK);
    });
    ui.OnDialog(IDD_SERVER_INFO, Enter("OFFICE", address_)).Then([](ScriptedWindow& w) {
        EXPECT_EQ(::GetFocus(), w.Item(IDC_SERVERINFO_NAME));
        w.Click(IDCANCEL);
    });
    RunList(destinations);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"送信先名称が既に存在する為、登録できません。"});
    EXPECT_EQ(ui.MessageBoxes().at(0).Icon(), UINT(MB_ICONHAND));
    EXPECT_EQ(destinations.GetSize(), 1);
    EXPECT_TRUE(server_->Log().empty()) << "no query for a refused name";
}

// Cancel in the entry dialog after typing a new address leaves the array entry with its old
// address.
TEST_F(DestinationDialogs, CancelStoresNothing) {
    StartServer();
    CServerInfoArray destinations;
    destinations.Add(Destination("A", "a.example"));
    ui.OnDialog(IDD_SERVER_CONFIG, [](ScriptedWindow& w) {
          w.Select(IDC_SERVERCFG_LIST, 0);
          w.Click(IDC_SERVERCFG_EDIT);
      }).Then([](ScriptedWindow& w) { w.Click(IDOK); });
    ui.OnDialog(IDD_SERVER_INFO, [](ScriptedWindow& w) {
        w.SetText(IDC_SERVERINFO_ADDRESS, "changed.example");
        w.Click(IDCANCEL);
    });
    RunList(destinations, "A");
    EXPECT_EQ(destinations[0].GetServerAddress(), "a.example");
}

// No server is started, because deleting needs no query. Only deleting the currently chosen
// destination asks a YES/NO question, and the two scripted answers are used in order. No keeps A,
// and Yes then deletes it.
TEST_F(DestinationDialogs, DeletingTheChosenDestinationAsksAndTheLastLeavesNoName) {
    CServerInfoArray destinations;
    destinations.Add(Destination("A", "a.example"));
    destinations.Add(Destination("B", "b.example"));
    ui.OnMessageBox("現在選択中の送信先です。", IDNO);
    ui.OnMessageBox("現在選択中の送信先です。", IDYES);
    ui.OnDialog(IDD_SERVER_CONFIG,
                [](ScriptedWindow& w) {
                    w.Select(IDC_SERVERCFG_LIST, 1);
                    w.Click(IDC_SERVERCFG_DELETE); // B is not the chosen one: no question
                })
        .Then([](ScriptedWindow& w) {
            // After B at index 1 is deleted, the selection moves to the remaining entry at index
            // 0.
            EXPECT_EQ(::SendMessage(w.Item(IDC_SERVERCFG_LIST), LB_GETCURSEL, 0, 0), 0);
            w.Click(IDC_SERVERCFG_DELETE); // A is: No keeps it
        })
        .Then([](ScriptedWindow& w) {
            EXPECT_EQ(::SendMessage(w.Item(IDC_SERVERCFG_LIST), LB_GETCOUNT, 0, 0), 1);
            w.Click(IDC_SERVERCFG_DELETE); // Yes deletes the last one
        })
        .Then([](ScriptedWindow& w) {
            EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SERVERCFG_EDIT)));
            EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SERVERCFG_DELETE)));
            // With the list empty, Edit and Delete are disabled, the address reads 送信先未設定, and the
            // printer is blank. The run returns an empty name because the chosen destination is
            // gone.
            EXPECT_EQ(w.TextUtf8(IDC_SERVERCFG_ADDRESS), "送信先未設定");
            EXPECT_EQ(w.TextUtf8(IDC_SERVERCFG_PRINTER), "");
            w.Close();
        });
    EXPECT_EQ(RunList(destinations, "A"), "");
    EXPECT_EQ(destinations.GetSize(), 0);
    EXPECT_EQ(ui.MessageBoxes().size(), 2u);
    EXPECT_EQ(ui.MessageBoxes().at(0).Buttons(), UINT(MB_YESNO));
}

TEST_F(DestinationDialogs, DeleteButtonSitsAtTheBottomOfTheList) {
    CServerInfoArray destinations;
    ui.OnDialog(IDD_SERVER_CONFIG, [](ScriptedWindow& w) {
        // Both rectangles are taken in the parent's coordinates so their bottoms can be compared.
        EXPECT_EQ(PlaceInParent(w.Item(IDC_SERVERCFG_DELETE)).bottom, PlaceInParent(w.Item(IDC_SERVERCFG_LIST)).bottom);
        w.Click(IDOK);
    });
    RunList(destinations);
}

// Expected by the cases: with one printer (or a count of 0), at most the first two parts split at
// '/' are shown, and " Server" is dropped from each part, so "A Server/B Server/C" gives "A/B".
// With two printers, every part stays and only the trailing " Server" goes. A trailing '/' leaves
// just "A".
TEST_F(DestinationDialogs, ThePrinterFieldShortensTheNameOfASinglePrinterServer) {
    struct Case {
        const char* printer;
        int count;
        const char* shown;
    } cases[] = {
        {"A/B/C Server", 1, "A/B"}, {"A/B/C Server", 2, "A/B/C"},      {"A/B Server", 0, "A/B"}, {"A/", 1, "A"},
        {"ABC", 1, "ABC"},          {"A Server/B Server/C", 1, "A/B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer);
        EXPECT_EQ(DestinationPrinterText(Destination("n", "a", c.printer, c.count)), c.shown);
    }
}

// The query's outcomes that keep the destination dialog open: the message, then every control as
// the rules say (the name field back in add mode, the proxy fields off).
TEST_F(DestinationDialogs, AFailedOrUnusablePrinterListKeepsTheDialogOpen) {
    // Two texts come out of these cases. A failed query, or a list holding a printer of another
    // family, gives the failure text. In the other-family case, one such name fails the list even
    // beside two usable printers. An empty list, or names that are all unusable, gives the
    // no-printer text. The failure text is matched only as a prefix, since more follows its blank
    // line.
    struct Case {
        const char* what;
        std::vector<std::string> printers;
        std::vector<std::string> faults;
        const char* message;
    } cases[] = {
        {"server error", {"ZT-PW4410-1"}, {"QR_GETPRINTERLIST:result=3"}, "プリンタ一覧の取得に失敗しました。\n\n"},
        {"no web path", {"ZT-PW4410-1"}, {"WEBPATH:status=404"}, "プリンタ一覧の取得に失敗しました。\n\n"},
        {"other family", {"ZT-PW4410-1", "ZT-A110 x", "ZT-PW4410-2"}, {}, "プリンタ一覧の取得に失敗しました。\n\n"},
        // Symptom: the destination was stored without a printer and could never send.
        {"no printers", {}, {}, "サーバーに使用できるプリンタがありません。"},
        // The communication library leaves a name with a control byte out as it arrives.
        {"control byte in the name", {"ZT-PW4410-\x01"}, {}, "サーバーに使用できるプリンタがありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own server, and its own driver, so boxes and steps are counted per
        // case. The finalize call and the reset after the run let the next StartServer begin
        // fresh.
        StartServer(c.printers, c.faults);
        CServerInfoArray destinations;
        hv::ui::ScriptedDriver driver;
        driver.OnDialog(IDD_SERVER_CONFIG, [](ScriptedWindow& w) { w.Click(IDC_SERVERCFG_ADD); })
            .Then([](ScriptedWindow& w) { w.Click(IDOK); });
        // The address field is disabled while the query runs, as the progress test shows. So the
        // field being enabled again marks the query's end before the state is checked.
        driver.OnDialog(IDD_SERVER_INFO, Enter("N", address_))
            .WaitUntil([](ScriptedWindow& w) { return ::IsWindowEnabled(w.Item(IDC_SERVERINFO_ADDRESS)) != FALSE; },
                       "the query's end")
            .Then([](ScriptedWindow& w) {
                EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_SERVERINFO_NAME)));
                EXPECT_TRUE(::IsWindowEnabled(w.Item(IDOK)));
                EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SERVERINFO_PROXY)));
                EXPECT_EQ(::GetFocus(), w.Item(IDC_SERVERINFO_NAME));
                w.Click(IDCANCEL);
            });
        RunList(destinations);
        ASSERT_EQ(driver.MessageBoxes().size(), 1u);
        // The message must start with the case's text, which rfind anchored at 0 checks.
        EXPECT_EQ(driver.MessageBoxes()[0].TextUtf8().rfind(c.message, 0), 0u) << driver.MessageBoxes()[0].TextUtf8();
        EXPECT_EQ(destinations.GetSize(), 0);
        QuorilFinalize();
        server_.reset();
    }
}

// Two printers open the choice dialog. The first add picks index 1 and stores Engine/4 with a
// count of 2. The second add is cancelled in the choice, so only "first" remains.
TEST_F(DestinationDialogs, SeveralPrintersAreChosenAmongAndCancelStoresNothing) {
    StartServer({"ZT-PW4410-Engine/3", "ZT-PW4410-Engine/4"});
    CServerInfoArray destinations;
    ui.OnDialog(IDD_SERVER_CONFIG, [](ScriptedWindow& w) { w.Click(IDC_SERVERCFG_ADD); })
        .Then([](ScriptedWindow& w) { w.Click(IDC_SERVERCFG_ADD); })
        .Then([](ScriptedWindow& w) { w.Click(IDOK); });
    ui.OnDialog(IDD_SERVER_INFO, Enter("first", address_));
    ui.OnDialog(IDD_SELECT_PRINTER, [](ScriptedWindow& w) {
        // Symptom: "サーバーからプリンタの情報を取得中です。" over the filled list.
        EXPECT_EQ(w.TextUtf8(IDC_SELPRINTER_STATUS), "");
        w.Select(IDC_SELPRINTER_LIST, 1);
        w.Click(IDOK);
    });
    ui.OnDialog(IDD_SERVER_INFO, Enter("second", address_));
    ui.OnDialog(IDD_SELECT_PRINTER, [](ScriptedWindow& w) { w.Click(IDCANCEL); });
    RunList(destinations);
    ASSERT_EQ(destinations.GetSize(), 1);
    EXPECT_EQ(Name(destinations, 0), "first");
    EXPECT_EQ(destinations[0].GetPrinterName(), "ZT-PW4410-Engine/4");
    EXPECT_EQ(destinations[0].GetPrinterCount(), 2);
    EXPECT_TRUE(ui.AllStepsUsed());
}

// Typing drops "サ" with a beep and keeps "abc". The checks run in order: the pasted characters are
// refused on OK with focus returned to the address, and only then is the port checked. For 70000,
// the port message names the limit, 65535.
TEST_F(DestinationDialogs, EntriesAreCheckedInOrderAndDoubleByteHostCharactersCannotBeTyped) {
    CServerInfoArray destinations;
    ui.OnDialog(IDD_SERVER_CONFIG, [](ScriptedWindow& w) { w.Click(IDC_SERVERCFG_ADD); }).Then([](ScriptedWindow& w) {
        w.Click(IDOK);
    });
    ui.OnDialog(IDD_SERVER_INFO,
                [](ScriptedWindow& w) {
                    w.SetText(IDC_SERVERINFO_NAME, "N");
                    w.Type(IDC_SERVERINFO_ADDRESS, "ab");
                    w.Type(IDC_SERVERINFO_ADDRESS, "サ");
                    w.Type(IDC_SERVERINFO_ADDRESS, "c");
                    EXPECT_EQ(w.TextUtf8(IDC_SERVERINFO_ADDRESS), "abc");
                    // A pasted double-byte character gets past the keyboard filter; OK refuses it.
                    w.Paste(IDC_SERVERINFO_ADDRESS, "サーバ");
                    w.Click(IDOK);
                })
        .Then([](ScriptedWindow& w) {
            EXPECT_EQ(::GetFocus(), w.Item(IDC_SERVERINFO_ADDRESS));
            w.SetText(IDC_SERVERINFO_ADDRESS, "abc");
            w.Click(IDC_SERVERINFO_USE_PROXY);
            w.SetText(IDC_SERVERINFO_PORT, "70000");
            w.Click(IDOK);
        })
        .Then([](ScriptedWindow& w) { w.Click(IDCANCEL); });
    RunList(destinations);
    ASSERT_GE(ui.MessageBoxes().size(), 2u);
    EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "無効な文字があります。");
    EXPECT_NE(ui.MessageBoxes()[1].TextUtf8().find("65535"), std::string::npos) << ui.MessageBoxes()[1].TextUtf8();
    EXPECT_GE(ui.Beeps(), 1);
    EXPECT_EQ(destinations.GetSize(), 0);
}

TEST_F(DestinationDialogs, AProgressMessageChangesNothing) {
    // The delay keeps the query running long enough for the step to see the dialog mid-query.
    StartServer({"ZT-PW4410-1"}, {"QR_GETPRINTERLIST:delay=200"});
    CServerInfoArray destinations;
    ui.OnDialog(IDD_SERVER_CONFIG, [](ScriptedWindow& w) { w.Click(IDC_SERVERCFG_ADD); }).Then([](ScriptedWindow& w) {
        w.Click(IDOK);
    });
    ui.OnDialog(IDD_SERVER_INFO, Enter("N", address_)).Then([](ScriptedWindow& w) {
        // During the query the address is disabled and Cancel is enabled.
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SERVERINFO_ADDRESS)));
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDCANCEL)));
        static const UINT message = ::RegisterWindowMessage("HV_QUORIL_UPLOAD_MESSAGE");
        ::SendMessage(w.Handle(), message, (7u << 16) | kQuorilKindProgress, 100);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SERVERINFO_ADDRESS)));
    });
    RunList(destinations);
    EXPECT_EQ(destinations.GetSize(), 1);
}

// The query through a forwarding proxy that wants a login: the login reaches the proxy, never the
// print server.
TEST_F(DestinationDialogs, ThePrinterQueryGoesThroughAProxyWithALogin) {
    // The test is skipped, not failed, when the proxy program is missing.
    if (!LoginProxy::Installed())
        GTEST_SKIP() << "tinyproxy is not installed (scripts/deps.sh installs it)";
    StartServer({"ZT-PW4410-1"});
    // The proxy gets its own address from AddressFor, and it requires the login "alice"/"s3cret".
    const std::string proxyAddress = hv::test::AddressFor(hv::test::NameSeed() ^ 0x5A5Au);
    LoginProxy proxy(tmp_.Path(), proxyAddress, "alice", "s3cret");
    ASSERT_TRUE(proxy.Ready()) << "tinyproxy did not start";
    CServerInfoArray destinations;
    ui.OnDialog(IDD_SERVER_CONFIG, [](ScriptedWindow& w) { w.Click(IDC_SERVERCFG_ADD); }).Then([](ScriptedWindow& w) {
        w.Click(IDOK);
    });
    ui.OnDialog(IDD_SERVER_INFO, [&](ScriptedWindow& w) {
        w.SetText(IDC_SERVERINFO_NAME, "via proxy");
        w.SetText(IDC_SERVERINFO_ADDRESS, address_);
        w.Click(IDC_SERVERINFO_USE_PROXY);
        w.SetText(IDC_SERVERINFO_PROXY, proxyAddress);
        w.SetText(IDC_SERVERINFO_PORT, std::to_string(proxy.Port()));
        w.Click(IDC_SERVERINFO_NEED_LOGIN);
        w.SetText(IDC_SERVERINFO_USER, "alice");
        w.SetText(IDC_SERVERINFO_PASSWORD, "s3cret");
        w.Click(IDOK);
    });
    RunList(destinations);
    ASSERT_EQ(destinations.GetSize(), 1);
    EXPECT_EQ(destinations[0].GetProxyHost(), proxyAddress.c_str());
    EXPECT_EQ(destinations[0].GetProxyPort(), proxy.Port());
    EXPECT_EQ(destinations[0].GetUserName(), "alice");
    EXPECT_EQ(destinations[0].GetPassword(), "s3cret");
    EXPECT_EQ(server_->CommandSequence(), "WEBPATH QR_GETPRINTERLIST");
    // Every logged request's header names are lowercased and searched for "authorization". No such
    // header may reach the print server.
    for (const auto& entry : server_->Log())
        for (const auto& [name, value] : entry.headers) {
            std::string lower = name;
            for (char& ch : lower)
                ch = char(std::tolower(static_cast<unsigned char>(ch)));
            EXPECT_EQ(lower.find("authorization"), std::string::npos) << name << ": " << value;
        }
}

} // namespace
} // namespace app_test

#include "app/DestinationChoice.h"

namespace app_test {
namespace {

// Symptom: a stored "AB" selected the destination "ABC" (the prefix search started after the first
// entry), and jobs went to another printer.
TEST(DestinationChoice, AnExactNameWinsOverAPrefix) {
    // Both overloads, one for a name list and one for records, must return the same index for each
    // case. Exact matches ignore case ("ab" gives 0, "office" gives 2). Passing false turns off
    // the prefix search, so "offi" and "A" give -1. An empty stored name gives -1 both ways.
    CStringArray names;
    CServerInfoArray destinations;
    for (const char* n : {"AB", "ABC", "Office", "office2"}) {
        names.Add(n);
        CServerInfo destination;
        destination.SetDestinationName(n);
        destinations.Add(destination);
    }
    // Symptom: an empty stored name matched every entry as a prefix and selected the second one.
    struct Case {
        const char* stored;
        int entry;
        int exactOnly; // without the prefix search
    } cases[] = {{"AB", 0, 0},    {"ABC", 1, 1}, {"ab", 0, 0},  {"OFFICE", 2, 2}, {"office", 2, 2},
                 {"offi", 2, -1}, {"A", 1, -1},  {"x", -1, -1}, {"", -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(FindDestinationEntry(names, c.stored), c.entry);
        EXPECT_EQ(FindDestinationEntry(names, c.stored, false), c.exactOnly);
        EXPECT_EQ(FindDestinationEntry(destinations, c.stored), c.entry);
        EXPECT_EQ(FindDestinationEntry(destinations, c.stored, false), c.exactOnly);
    }
    // Empty arrays give -1.
    EXPECT_EQ(FindDestinationEntry(CStringArray(), "AB"), -1);
    EXPECT_EQ(FindDestinationEntry(CServerInfoArray(), "AB"), -1);
}

// The drop-down holds the destinations' names in list order, as the panel adds them one by one, and
// nothing of what it held before; it is enabled only with destinations.
TEST(DestinationChoice, TheFillListsEveryNameInListOrder) {
    // Real windows are used: a popup parent and a drop-down list child. A stale entry is selected
    // first to prove the fill clears both the entry and the selection.
    HWND parent = ::CreateWindowEx(0, WC_STATIC, "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    HWND hwnd = ::CreateWindowEx(0, WC_COMBOBOX, "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 120, 150, parent,
                                 reinterpret_cast<HMENU>(intptr_t(1)), nullptr, nullptr);
    auto* combo = static_cast<CComboBox*>(CWnd::FromHandle(hwnd));
    combo->AddString("stale");
    combo->SetCurSel(0);
    CServerInfoArray destinations;
    std::vector<std::string> expected;
    for (int i = 0; i < 3000; ++i) {
        // Descending numbers, with a Japanese name at index 1, so any reordering by the fill would
        // show.
        const std::string name = i == 1 ? Sjis("東京") : "Printer " + std::to_string(2999 - i);
        CServerInfo destination;
        destination.SetDestinationName(name.c_str());
        destinations.Add(destination);
        expected.push_back(name);
    }
    FillDestinationCombo(*combo, destinations);
    std::vector<std::string> shown;
    for (int i = 0; i < combo->GetCount(); ++i) {
        CString text;
        combo->GetLBText(i, text);
        shown.push_back(text.str());
    }
    EXPECT_EQ(shown, expected);
    // No entry is selected after the fill.
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_TRUE(combo->IsWindowEnabled());
    // An empty array leaves the combo empty and disabled.
    FillDestinationCombo(*combo, CServerInfoArray());
    EXPECT_EQ(combo->GetCount(), 0);
    EXPECT_FALSE(combo->IsWindowEnabled());
    ::DestroyWindow(parent);
}

} // namespace
} // namespace app_test

#include "app/ProfileDownloadSelPrint.h"
#include "app/SelectPrinterDlg.h"

#include <cstdio>

namespace app_test {
namespace {

// The names are added as B then A. The sorted list puts A first, and A starts selected. Clearing
// the selection and pressing OK brings up the prompt and keeps the dialog open. Selecting index 0
// then returns A.
TEST_F(DestinationDialogs, ThePrinterChoiceWantsASelection) {
    CSelectPrinterDlg choice;
    choice.AddPrinterName("ZT-PW4410-B");
    choice.AddPrinterName("ZT-PW4410-A");
    ui.OnDialog(IDD_SELECT_PRINTER, [](ScriptedWindow& w) {
          EXPECT_EQ(::SendMessage(w.Item(IDC_SELPRINTER_LIST), LB_GETCURSEL, 0, 0), 0);
          ::SendMessage(w.Item(IDC_SELPRINTER_LIST), LB_SETCURSEL, WPARAM(-1), 0);
          w.Click(IDOK);
      }).Then([](ScriptedWindow& w) {
        w.Select(IDC_SELPRINTER_LIST, 0);
        w.Click(IDOK);
    });
    EXPECT_EQ(choice.DoModal(), IDOK);
    EXPECT_EQ(choice.m_strSelected, "ZT-PW4410-A") << "the list sorts the names";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"プリンタを選択してください"});
}

// Symptom: 65,000 listed names took 7.7 to 16.2 seconds to fill either printer choice, one insertion at
// the top of the sorted list per name.
TEST_F(DestinationDialogs, BothPrinterChoicesListEveryNameSortedWithTheFirstSelected) {
    // The names run E/00000 to E/64999, already ascending, so the copy is also the sorted order.
    std::vector<std::string> many, manySorted;
    for (int i = 0; i < 65000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "E/%05d", i);
        many.emplace_back(name);
    }
    manySorted = many;
    const struct {
        const char* what;
        std::vector<std::string> listed; // as the server lists them
        std::vector<std::string> shown;
    } cases[] = {
        // Added from the last to the first: names equal but for case stand in that order.
        {"names equal but for case", {"b", "A", "a", "B", "c"}, {"a", "A", "B", "b", "c"}},
        {"many names in the server's order", many, manySorted},
    };
    // shownIn reads a list box top to bottom and also requires index 0 to be selected.
    const auto shownIn = [](ScriptedWindow& w, int list) {
        std::vector<std::string> texts;
        CListBox* box = static_cast<CListBox*>(CWnd::FromHandle(w.Item(list)));
        for (int i = 0; i < box->GetCount(); ++i) {
            CString text;
            box->GetText(i, text);
            texts.emplace_back(text.GetString());
        }
        EXPECT_EQ(box->GetCurSel(), 0);
        return texts;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> fromSelect, fromProfile;
        ui.OnDialog(IDD_SELECT_PRINTER, [&](ScriptedWindow& w) {
            fromSelect = shownIn(w, IDC_SELPRINTER_LIST);
            w.Click(IDCANCEL);
        });
        ui.OnDialog(IDD_PROFILE_SELECT_PRINTER, [&](ScriptedWindow& w) {
            fromProfile = shownIn(w, IDC_PROFILESEL_LIST);
            w.Click(IDCANCEL);
        });
        CSelectPrinterDlg select;
        CStringArray names;
        for (const std::string& name : c.listed) {
            select.AddPrinterName(name.c_str());
            names.Add(name.c_str());
        }
        // The profile dialog takes the whole array at construction, while the choice dialog
        // receives the names one at a time.
        CProfileDownloadSelPrint profile(names);
        EXPECT_EQ(select.DoModal(), IDCANCEL);
        EXPECT_EQ(profile.DoModal(), IDCANCEL);
        // Both dialogs must show the same order.
        EXPECT_EQ(fromSelect, c.shown);
        EXPECT_EQ(fromProfile, c.shown);
    }
}

} // namespace
} // namespace app_test
