/*
 * Takes PNG pictures of the job and template information pages, drawn through the Qt presenter,
 * for a person to look over. Each test fills the fixture's job, record or template with texts,
 * sizes and status values, builds the sheet and hands it to Shoot. Shoot queues a zero-delay timer
 * before DoModal, so the picture is taken from inside the sheet's modal loop. There the presenter
 * syncs, the sheet's widget is grabbed and saved under HV_BINARY_DIR, and pressing Cancel ends the
 * loop.
 */
#include "optionvalues/JobTexts.h"
#include "pages/job/PropInfo.h"
#include "platform/qt/presenter.h"
#include "tests/pages/job/InfoPageTest.h"
#include "tests/support/QtApp.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace infopage {
namespace {

namespace f = ddb::jobfield;

class InfoPagesScreenshot : public InfoPageTest {
protected:
    // QtApp runs before the base setup, and the driver switches to the presenter after it;
    // TearDown undoes the two in reverse order.
    void SetUp() override {
        hv::testing::QtApp();
        InfoPageTest::SetUp();
        hv::ui::SetDriver(&presenter);
    }
    void TearDown() override {
        hv::ui::SetDriver(nullptr);
        InfoPageTest::TearDown();
    }
    void Shoot(CPrintOptionPropSheet& sheet, const char* file) {
        // The timer fires only once DoModal's loop is running, which is why it is queued before
        // DoModal is called.
        QTimer::singleShot(0, [&sheet, file, this] {
            presenter.Sync();
            QWidget* window = presenter.WidgetFor(sheet.m_hWnd);
            ASSERT_NE(window, nullptr);
            const QImage shot = window->grab().toImage();
            const std::string path = std::string(HV_BINARY_DIR) + "/" + file;
            EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
            sheet.PressButton(PSBTN_CANCEL);
        });
        sheet.DoModal();
    }
    hv::qt::Presenter presenter;
};

// A JDF job being output, with a mail sent, a stock error and several status icons.
TEST_F(InfoPagesScreenshot, TheJobInformationPage) {
    f::SetHeaderText(job, f::kJobName, f::kJobNameWidth, Sjis("2026年度 月次報告書（営業部）"));
    f::SetFileName(job.m_option, Sjis("月次報告書_営業部.pdf"));
    job.m_option.m_block.PG_PPSIZE = 3;
    job.m_header.SetInt(f::kPageCount, 24);
    job.m_header.SetInt(f::kDocumentFormat, 12);
    job.m_header.SetInt(f::kBeingOutput, 1);
    job.m_header.SetInt(f::kOutputSheet, 12);
    job.m_header.SetInt(f::kOutputCopy, 2);
    job.m_header.SetByte(f::kMailNotified, 1);
    job.m_times.m_times[f::kReceivedTime] = 1765700000;
    f::SetFileSize(job, 3456789);
    f::SetHeaderText(job, f::kTemplateName, f::kTemplateNameWidth, Sjis("社内報告用"));
    f::SetErrorCode(job.m_status, 289);
    job.m_status.m_first = 1;
    // Three status flags are set so that several icons show at once.
    for (int flag : {1, 5, 8})
        f::SetStatusFlag(job.m_status, flag, true);
    std::strcpy(record.m_job.USR_NAME, "yamada");
    f::SetApplicationName(record, Sjis("文書作成ソフト"));
    auto sheet = JobSheet(2, &job);
    Shoot(*sheet, "qt_job_information_page.png");
}

TEST_F(InfoPagesScreenshot, TheTemplateInformationPage) {
    ddb::templatefield::SetName(edited, Sjis("社内報告用"));
    ddb::templatefield::SetComment(edited, Sjis("営業部の月次報告に使う設定です。\r\n両面・ホチキス留め、A4。"));
    auto sheet = TemplateSheet(2);
    Shoot(*sheet, "qt_template_information_page.png");
}

} // namespace
} // namespace infopage
