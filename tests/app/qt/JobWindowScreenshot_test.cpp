#include "app/PrintOptionSettingSheet.h"
#include "pages/color/ColorPages.h"
#include "pages/job/JobPages.h"
#include "platform/base/cp932.h"
#include "platform/base/module.h"
#include "platform/qt/presenter.h"
#include "resources/VarnexDialogs_JobWindow.h"
#include "resources/VarnexPages_Basic.h"
#include "resources/VarnexStrings.h"
#include "sheet/PageInfoTable.h"
#include "sheet/SheetPages.h"
#include "settings/DropKwdFileManager.h"
#include "tests/sheet/PageTestKit.h"
#include "tests/support/QtApp.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <set>
#include <string>
#include <vector>

// GLib, under Qt, keeps blocks until the process ends that the leak checker reports.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0\n";
}

namespace {

QRect InWindow(HWND top, HWND hwnd) {
    CRect r;
    ::GetWindowRect(hwnd, &r);
    ::MapWindowPoints(nullptr, top, reinterpret_cast<LPPOINT>(&r), 2);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

class JobWindowScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        hv::testing::QtApp();
        varnex::RegisterVarnexStrings();
        hv::SetResourceModule(varnex::kModuleName);
        hv::SetProgramModuleName(varnex::kModuleName);
        hv::ui::SetDriver(&presenter);
        RegisterJobPages();
        RegisterColorPages();
        document = tmp.Write("docs/Quarterly report.pdf", "%PDF-1.4\n" + std::string(150000, 'x'));
        files.Add(document.c_str());
        CServerInfo office;
        office.SetDestinationName("Office");
        office.SetServerAddress("192.168.10.20");
        office.SetPrinterName("ZT-PW4410-1");
        destinations.Add(office);
        setting.SetDestinationName("Office");
    }
    void TearDown() override {
        hv::ui::SetDriver(nullptr);
        hv::SetProgramModuleName("");
        pagetest::ClearPageFactories();
        DeletePageInfoTable();
        hv::ui::ResetWindowTableForTesting();
    }

    // Shows the job window on the page and saves its picture as name (after check, which may change
    // what is shown); checks that the panel and the controls of the bottom row lie inside the window and
    // apart, and, given a slot, that the page shown is that slot's page.
    void Shoot(int pageId, const std::string& name, SheetPageSlot slot = SheetPageSlot::Count,
               const std::function<void(CPrintOptionSettingSheet&)>& check = {}) {
        const std::string pages = std::string(HV_SOURCE_DIR) + "/data/POptUI_PageInfo_Drop";
        const CString folder = (tmp / "profile").c_str();
        CPrintOptionSettingSheet sheet(cp932::FromUtf8("Varnex ZT-PW4410シリーズ").c_str(), SheetModeDrop, setting,
                                       files, destinations, 1, pages.c_str(), "", folder, folder, folder, nullptr, 0);
        static const int kTypes[] = {20};
        sheet.SetupForPrintOption(0, &setting.m_option, &defaults, nullptr, 1, kTypes, 1, nullptr, nullptr, 1, 0);
        sheet.SetStartPage(pageId);
        QTimer::singleShot(0, [&] {
            presenter.Sync();
            HWND hwnd = sheet.m_hWnd;
            QWidget* window = presenter.WidgetFor(hwnd);
            ASSERT_NE(window, nullptr);
            if (slot != SheetPageSlot::Count) {
                EXPECT_EQ(sheet.GetActivePage(), sheet.GetSlotPage(slot)) << name;
            }
            if (check) {
                check(sheet);
                presenter.Sync();
            }
            const QImage shot = window->grab().toImage();
            const std::string path = std::string(HV_BINARY_DIR) + "/" + name;
            EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;

            const QRect client(QPoint(0, 0), shot.size());
            const QRect panel = InWindow(hwnd, sheet.GetJobPanel()->m_hWnd);
            const QRect page = InWindow(hwnd, sheet.GetActivePage()->m_hWnd);
            EXPECT_TRUE(client.contains(panel)) << name;
            EXPECT_LE(panel.bottom(), page.top()) << name;
            std::vector<QRect> row;
            for (int id : std::initializer_list<int>{varnex::IDC_JOB_SAVE_SETTINGS, varnex::IDC_JOB_SETTINGS_FILE,
                                                     varnex::IDC_JOB_SAME_SETTINGS, varnex::IDC_JOB_OUTPUT_TO_FILE,
                                                     IDOK, IDCANCEL})
                row.push_back(InWindow(hwnd, ::GetDlgItem(hwnd, id)));
            for (std::size_t i = 0; i < row.size(); ++i) {
                EXPECT_TRUE(client.contains(row[i])) << name << " control " << i;
                EXPECT_LE(page.bottom(), row[i].top()) << name << " control " << i;
                for (std::size_t j = i + 1; j < row.size(); ++j)
                    EXPECT_FALSE(row[i].intersects(row[j])) << name << " controls " << i << " and " << j;
            }
            EXPECT_EQ(cp932::ToUtf8(sheet.GetJobPanel()->GetFileNameShown().view()), "Quarterly report.pdf");
            sheet.PressButton(PSBTN_CANCEL);
        });
        EXPECT_NE(sheet.DoModal(), IDOK);
    }

    hv::qt::Presenter presenter;
    hv::testing::TempFolder tmp;
    std::string document;
    CPrintSetting setting;
    ddb::CPrintOptionTemplate defaults;
    CStringArray files;
    CServerInfoArray destinations;
};

// The start page is the basic page: the panel's start-up message refreshes it through its own rule, so
// the copies stay disabled until "部数を指定する" is ticked.
TEST_F(JobWindowScreenshot, TheWindowOnItsStartPage) {
    Shoot(36, "qt_job_window.png", SheetPageSlot::Basic, [](CPrintOptionSettingSheet& sheet) {
        const HWND page = sheet.GetActivePage()->m_hWnd;
        EXPECT_EQ(::SendMessage(::GetDlgItem(page, varnex::IDC_BASIC_COPIES_SPECIFIED), BM_GETCHECK, 0, 0),
                  BST_UNCHECKED);
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page, varnex::IDC_BASIC_COPIES)));
    });
}

// The settings list of a job nobody changed, on the settings the program comes with: every value as
// the common settings hold it, none marked, the copies with the common number. The picture shows the
// list opened.
TEST_F(JobWindowScreenshot, TheSettingsListOfAnUntouchedJob) {
    CDropKwdSetting loaded;
    CDropKwdFileManager reader(nullptr);
    ASSERT_EQ(reader.Load(&loaded, (std::string(HV_SOURCE_DIR) + "/data/default.vxC").c_str()), 1);
    setting.m_option = loaded.m_printSetting.m_option;
    defaults.m_block = loaded.m_printSetting.m_option.m_block;
    Shoot(0, "qt_job_window_settings_list.png", SheetPageSlot::SettingStates, [](CPrintOptionSettingSheet& sheet) {
        auto* tree = static_cast<CTreeCtrl*>(CWnd::FromHandle(::GetDlgItem(sheet.GetActivePage()->m_hWnd, 16743)));
        ASSERT_NE(tree, nullptr);
        std::vector<HTREEITEM> open{tree->GetRootItem()};
        int leaves = 0;
        while (!open.empty()) {
            HTREEITEM item = open.back();
            open.pop_back();
            for (; item; item = tree->GetNextSiblingItem(item)) {
                const std::string text = cp932::ToUtf8(tree->GetItemText(item).view());
                EXPECT_NE(text.rfind("*", 0), 0u) << text;
                if (HTREEITEM child = tree->GetChildItem(item)) {
                    tree->Expand(item, TVE_EXPAND);
                    open.push_back(child);
                } else
                    ++leaves;
            }
        }
        EXPECT_GT(leaves, 20);
    });
}

// Every page of the job window that has a class of its own gets its picture, named after the class,
// chosen by its page id; a class that serves several slots is shown on its first. The two one-bit
// slots share their page ids with the plain pages and are shown only in the one-bit mode, so their
// pictures are taken there; pages that the job window's page-information file does not list (the
// information pages of other modes) are not shown here.
TEST_F(JobWindowScreenshot, EachPageWithItsClass) {
    const CPageInfoTable table((std::string(HV_SOURCE_DIR) + "/data/POptUI_PageInfo_Drop").c_str());
    std::set<std::string> shown;
    for (const SheetPageSlotInfo& slot : kSheetPageSlots)
        if (HasSheetPageClass(slot.slot) && slot.slot != SheetPageSlot::OneBitPrintPosition &&
            slot.slot != SheetPageSlot::OneBitBasic && table.FindPageIndex(slot.pageId, 0) >= 0 &&
            shown.insert(slot.className).second)
            Shoot(slot.pageId, std::string("qt_job_window_") + slot.className + ".png", slot.slot);
}

} // namespace
