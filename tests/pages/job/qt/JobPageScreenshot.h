#pragma once
// A job page in the sheet shown through the Qt presenter (offscreen), saved as a PNG in the build
// tree for a person to look at.

#include "platform/qt/presenter.h"
#include "tests/pages/job/ShippedItems.h"
#include "tests/support/QtApp.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace pagetest {

class JobPageScreenshot : public PageTest {
protected:
    void SetUp() override {
        hv::testing::QtApp();
        PageTest::SetUp();
        hv::ui::SetDriver(&presenter);
    }
    void TearDown() override {
        hv::ui::SetDriver(nullptr);
        PageTest::TearDown();
    }
    // Shows the sheet, runs check on it while it is shown, saves the picture and cancels.
    void Shoot(CPrintOptionPropSheet& sheet, const std::string& fileName, const std::function<void()>& check = {}) {
        QTimer::singleShot(0, [&] {
            presenter.Sync();
            QWidget* window = presenter.WidgetFor(sheet.m_hWnd);
            ASSERT_NE(window, nullptr);
            if (check)
                check();
            const QImage shot = window->grab().toImage();
            const std::string path = std::string(HV_BINARY_DIR) + "/" + fileName;
            EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
            sheet.PressButton(PSBTN_CANCEL);
        });
        sheet.DoModal();
    }
    hv::qt::Presenter presenter;
};

} // namespace pagetest
