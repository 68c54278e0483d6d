/*
 * Exercises the job information page and the jobinfo helpers it draws on. Each case fills the
 * shared job and record through the jobfield helpers and opens a sheet with JobSheet and a first
 * argument. It checks the shown controls from inside OnPropertySheet, then leaves with OK or
 * Cancel and reads the job back. Most cases pass 2 and expect a filled page. The cases with 0 and
 * 4 expect the page, or its document rows, to stay blank. Two cases call GetFileTypeText and
 * GetStatusIcons directly as well as through the page.
 */
#include "InfoPageTest.h"

#include "optionvalues/JobDetails.h"
#include "optionvalues/JobTexts.h"
#include "pages/job/PropInfo.h"
#include "platform/ui/controls.h"
#include "platform/ui/gdi.h"
#include "resources/VarnexDialogs_Controls.h"

#include <cstring>

namespace infopage {
namespace {

using namespace varnex;
namespace f = ddb::jobfield;

class PropInfoTest : public InfoPageTest {
protected:
    // Hidden controls too: the user cannot reach them, the test looks at the page itself.
    static HWND Control(int id) { return ::GetDlgItem(g_pPrintOptionSheet->GetActivePage()->m_hWnd, id); }
    // Reads the icon a static holds through STM_GETICON and maps the handle back to its resource
    // id, so the case can compare against the numbers in its table.
    static UINT IconOf(hv::ui::ScriptedWindow&, int id) {
        return hv::ui::IconResourceId(HICON(::SendMessage(Control(id), STM_GETICON, 0, 0)));
    }
    // Writes the job name into the header at kJobName, bounded by kJobNameWidth, after converting
    // the UTF-8 text with Sjis.
    void Name(const char* utf8) { f::SetHeaderText(job, f::kJobName, f::kJobNameWidth, Sjis(utf8)); }
};

TEST_F(PropInfoTest, TheFieldsShowTheJobAndItsRecord) {
    f::SetFileName(job.m_option, "report.pdf");
    // A page count of -1 is shown as the unknown marker. The received and output fields, never set
    // here, show the not-output marker.
    job.m_header.SetInt(f::kPageCount, -1);
    job.m_header.SetInt(f::kBuildJob, 1);
    job.m_header.SetInt(f::kDocumentFormat, 3);
    job.m_header.SetInt(f::kJobId, 4711);
    f::SetFileSize(job, 2048);
    f::SetHeaderText(job, f::kTemplateName, f::kTemplateNameWidth, Sjis("社内用"));
    // The owner field is expected to show the record's owner candidate at index 1.
    std::strcpy(record.m_job.ownerCandidates[1], "suzuki");
    f::SetApplicationName(record, Sjis("文書作成"));
    auto sheet = JobSheet(2, &job);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_INFO_JOBNAME), "report.pdf") << "no job name: the file name stands in";
        EXPECT_EQ(w.TextUtf8(IDC_INFO_FILENAME), "report.pdf");
        EXPECT_EQ(w.TextUtf8(IDC_INFO_PAGES), "<不明>");
        EXPECT_EQ(w.TextUtf8(IDC_INFO_FILETYPE), "BJ");
        EXPECT_EQ(w.TextUtf8(IDC_INFO_OWNER), "suzuki");
        EXPECT_EQ(w.TextUtf8(IDC_INFO_APPLICATION), "文書作成");
        EXPECT_EQ(w.TextUtf8(IDC_INFO_TEMPLATE), "社内用");
        EXPECT_EQ(w.TextUtf8(IDC_INFO_RECEIVED), "<未出力>");
        EXPECT_EQ(w.TextUtf8(IDC_INFO_OUTPUT), "<未出力>");
        // The size is compared against FormatByteSize rather than a fixed string, so the
        // expectation follows that formatter's wording.
        EXPECT_EQ(w.Text(IDC_INFO_FILESIZE), FormatByteSize(2048));
        EXPECT_FALSE(w.TextUtf8(IDC_INFO_STATUS).empty());
        // The job id stays hidden: nothing in this program asks for it.
        EXPECT_FALSE(w.IsVisible(IDC_INFO_JOBID));
        EXPECT_FALSE(w.IsVisible(IDC_INFO_JDF)) << "not a JDF job";
        EXPECT_FALSE(w.IsVisible(IDC_INFO_DETAIL)) << "no error";
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

TEST_F(PropInfoTest, TheFileTypeNamesBuildJobsAndFormats) {
    struct Case {
        int build, format;
        const char* text;
    };
    // Build 1 with format 3 gives BJ. Format 12 gives JDF with build 1 and also with build 0.
    // Build 2 with format 1 has no fixed text and falls back to GetDocumentFormatLabel(1, 0).
    for (const Case& c : {Case{1, 3, "BJ"}, Case{1, 12, "JDF"}, Case{0, 12, "JDF"}, Case{2, 1, nullptr}}) {
        const CString expected = c.text ? CString(Sjis(c.text).c_str()) : GetDocumentFormatLabel(c.format, 0);
        EXPECT_EQ(jobinfo::GetFileTypeText(c.build, c.format), expected) << c.build << "/" << c.format;
    }
}

TEST_F(PropInfoTest, StatusIconsFillTheStaticsInTheTablesOrder) {
    const int statics[] = {IDC_INFO_ICON1, IDC_INFO_ICON2, IDC_INFO_ICON3, IDC_INFO_ICON4, IDC_INFO_ICON5,
                           IDC_INFO_ICON6, IDC_INFO_ICON7, IDC_INFO_ICON8, IDC_INFO_ICON9};
    struct Case {
        const char* what;
        bool all;
        std::vector<UINT> icons;
    };
    // With every condition set, all nine statics fill in the table's order. With only status flag
    // 8, its single icon goes into the first static and the other eight are hidden.
    const Case cases[] = {
        {"every condition", true, {19005, 16047, 19004, 16050, 19007, 16217, 16218, 16216, 16221}},
        {"only status flag 8", false, {16221}},
    };
    for (const Case& c : cases) {
        // The job is reset for each case so the flags of the first case do not leak into the
        // second.
        job = ddb::CJobInfo();
        job.m_status.m_first = c.all ? 1 : 0;
        for (int flag = 1; flag <= 8; ++flag)
            f::SetStatusFlag(job.m_status, flag, c.all || flag == 8);
        job.m_header.SetByte(f::kHeaderFlagA, c.all ? 1 : 0);
        job.m_header.SetByte(f::kHeaderFlagB, c.all ? 1 : 0);
        EXPECT_EQ(jobinfo::GetStatusIcons(job), c.icons) << c.what;
        auto sheet = JobSheet(2, &job);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            for (std::size_t i = 0; i < std::size(statics); ++i) {
                const bool used = i < c.icons.size();
                EXPECT_EQ(w.IsVisible(statics[i]), used) << c.what << ": static " << statics[i];
                if (used) {
                    EXPECT_EQ(IconOf(w, statics[i]), c.icons[i]) << c.what << ": static " << statics[i];
                }
            }
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
    }
}

TEST_F(PropInfoTest, TheStatusTellsOutputProgressAndMail) {
    job.m_header.SetInt(f::kBeingOutput, 1);
    job.m_header.SetInt(f::kOutputSheet, 3);
    job.m_header.SetInt(f::kOutputCopy, 2);
    job.m_header.SetByte(f::kMailNotified, 1);
    auto sheet = JobSheet(2, &job);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        // The status text is the job status line followed by lines for sheet 3, copy 2 and the
        // mail notice, joined by CR LF.
        const std::string expected =
            Utf8(GetJobStatusText(job, 1, 20)) + "\r\n3枚目 2部目 出力済み\r\nメール通知しました";
        EXPECT_EQ(w.TextUtf8(IDC_INFO_STATUS), expected);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

// The name typed into the edit replaces the header's job name only when the sheet closes with OK.
TEST_F(PropInfoTest, AnEditedJobNameReachesTheJobOnOk) {
    Name("旧い名前");
    auto sheet = JobSheet(2, &job);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_INFO_JOBNAME), "旧い名前");
        w.SetText(IDC_INFO_JOBNAME, "月次報告");
        w.Click(IDOK);
    });
    sheet->DoModal();
    EXPECT_EQ(cp932::ToUtf8(f::HeaderText(job, f::kJobName, f::kJobNameWidth)), "月次報告");
}

TEST_F(PropInfoTest, InTheJobWindowsModeThePageStaysBlankAndStoresNothing) {
    Name("そのまま");
    // With 0 the fields stay empty and the label still reads as the job name label. The edited
    // name is not written back, so the header keeps its old text.
    auto sheet = JobSheet(0, &job);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (int id : {IDC_INFO_JOBNAME, IDC_INFO_FILENAME, IDC_INFO_PAGES, IDC_INFO_STATUS})
            EXPECT_EQ(w.TextUtf8(id), "") << id;
        EXPECT_EQ(w.TextUtf8(IDC_INFO_JOBNAME_LABEL), "ジョブ名 :");
        w.SetText(IDC_INFO_JOBNAME, "変更");
        w.Click(IDOK);
    });
    sheet->DoModal();
    EXPECT_EQ(cp932::ToUtf8(f::HeaderText(job, f::kJobName, f::kJobNameWidth)), "そのまま");
}

TEST_F(PropInfoTest, BuildingOptionsLeavesTheDocumentsRowsEmpty) {
    f::SetFileName(job.m_option, "report.pdf");
    f::SetApplicationName(record, "writer");
    job.m_header.SetInt(f::kDocumentFormat, 12);
    // With 4 the file, paper, application and printer rows stay empty even though the job and
    // record hold a file name and an application. The job name still falls back to the file name.
    auto sheet = JobSheet(4, &job);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ASSERT_TRUE(dynamic_cast<CPropInfo*>(g_pPrintOptionSheet->GetActivePage()));
        for (int id : {IDC_INFO_FILENAME, IDC_INFO_PAPER, IDC_INFO_APPLICATION, IDC_INFO_PRINTER})
            EXPECT_EQ(w.TextUtf8(id), "") << id;
        EXPECT_EQ(w.TextUtf8(IDC_INFO_JOBNAME), "report.pdf");
        // Control finds the label even when it is hidden, so enablement is checked without needing
        // it to be visible.
        EXPECT_TRUE(::IsWindowEnabled(Control(IDC_INFO_JDF_LABEL)));
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
}

TEST_F(PropInfoTest, TheDetailButtonShowsTheErrorDetailOrTheStock) {
    struct Case {
        const char* what;
        int error, detail;
        bool shown;
        const char* firstLine; // of the detail dialog
    };
    // Error 92, and error 5 with detail 17155, both show the button, and their dialog starts with
    // the no-detail message. Error 289 shows a stock line. Error 5 without a detail code hides the
    // button.
    const Case cases[] = {
        {"error with a detail text", 92, 0, true, "エラー詳細情報がありません。"},
        {"detail code with a detail text", 5, 17155, true, "エラー詳細情報がありません。"},
        {"a stock the job waits for", 289, 0, true, "ストック名：-"},
        {"an error without detail", 5, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        f::SetErrorCode(job.m_status, c.error);
        f::SetDetailCode(job.m_status, c.detail);
        std::string shownText;
        // The dialog handler is registered only when the button is shown, because clicking it
        // opens IDD_PROP_INFO_DISPLAY_ERR modally. Escape closes it so the sheet can go on to
        // Cancel.
        if (c.shown)
            ui.OnDialog(IDD_PROP_INFO_DISPLAY_ERR, [&](hv::ui::ScriptedWindow& d) {
                shownText = d.TextUtf8(IDC_ERR_DETAIL_TEXT);
                d.Escape();
            });
        auto sheet = JobSheet(2, &job);
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.IsVisible(IDC_INFO_DETAIL), c.shown) << c.what;
            if (c.shown)
                w.Click(IDC_INFO_DETAIL);
            w.Click(IDCANCEL);
        });
        sheet->DoModal();
        if (c.shown) {
            // Only the text up to the first CR is compared, so the lines after the first are not
            // pinned.
            EXPECT_EQ(shownText.substr(0, shownText.find('\r')), c.firstLine) << c.what;
        }
    }
}

TEST_F(PropInfoTest, AJdfJobOffersItsJobInformation) {
    job.m_header.SetInt(f::kDocumentFormat, 12);
    std::string title;
    // The JDF button opens the same dialog resource as the error detail. Its window title is what
    // tells the two uses apart.
    ui.OnDialog(IDD_PROP_INFO_DISPLAY_ERR, [&](hv::ui::ScriptedWindow& d) {
        // GetWindowText fills this CP932 buffer with at most 63 bytes plus the terminator. The
        // text is converted to UTF-8 for the comparison.
        char buffer[64] = {};
        ::GetWindowText(d.Handle(), buffer, sizeof buffer);
        title = cp932::ToUtf8(buffer);
        d.Escape();
    });
    auto sheet = JobSheet(2, &job);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_TRUE(w.IsVisible(IDC_INFO_JDF_LABEL));
        EXPECT_EQ(w.TextUtf8(IDC_INFO_FILETYPE), "JDF");
        w.Click(IDC_INFO_JDF);
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
    EXPECT_EQ(title, "JDFジョブ情報");
}

} // namespace
} // namespace infopage
