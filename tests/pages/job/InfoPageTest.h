/*
 * A gtest fixture for the information pages. SetUp copies the shipped page-information file into a
 * temporary folder with the two information pages' rows in front. JobSheet and TemplateSheet build
 * sheets over that copy, bound by pointer to the fixture's record, default and edited templates.
 * Tests therefore keep those members unchanged in place while a sheet is alive, and drive the
 * sheet through the scripted driver.
 */
#pragma once
// A sheet over the real page-information file with the two information pages listed first, in the
// mode and over the records a test sets up, under the scripted driver.

#include "optionmodel/JobRecordFields.h"
#include "optionmodel/PersistentJob.h"
#include "optionmodel/PersistentOption.h"
#include "pages/job/JobPages.h"
#include "platform/base/cp932.h"
#include "platform/ui/scripted.h"
#include "platform/ui/user.h"
#include "resources/VarnexPages_PropInfo.h"
#include "resources/VarnexStrings.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/SheetPages.h"
#include "tests/sheet/PageTestKit.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace infopage {

// Test literals are UTF-8, while the sheet and the page file use cp932, so text is converted at
// both ends.
inline std::string Sjis(const char* utf8) {
    return cp932::FromUtf8(utf8);
}
inline std::string Utf8(const CString& text) {
    return cp932::ToUtf8(std::string(text.GetString()));
}

class InfoPageTest : public pagetest::SheetHarness {
protected:
    void SetUp() override {
        SheetHarness::SetUp();
        RegisterJobPages();
        // Read as binary so that the cp932 bytes reach the copy unchanged. The assertion stops
        // SetUp if the file is missing or empty.
        std::ifstream in(std::string(HV_SOURCE_DIR) + "/data/POptUI_PageInfo_Drop", std::ios::binary);
        std::stringstream real;
        real << in.rdbuf();
        ASSERT_FALSE(real.str().empty());
        // The job window's file lists neither information page; the job-editing sheets list them first.
        const std::string pages = Sjis("P\tジョブ情報\t1\t0\tオプション::ジョブ情報\t1\n"
                                       "P\t情報\t2\t0\tオプション::情報\t2\n");
        // Every sheet built by this fixture reads this copy, never the shipped file.
        path_ = tmp_.Write("POptUI_PageInfo_Drop", pages + real.str());
        job.m_status.m_first = 0;
    }
    std::unique_ptr<CPrintOptionPropSheet> JobSheet(int mode, ddb::CJobInfo* withJob) {
        auto sheet =
            std::make_unique<CPrintOptionPropSheet>(Sjis("印刷設定").c_str(), mode, 1, path_.c_str(), nullptr, 0, 0);
        // The record, defaults and job are passed by address, so they must outlive the returned
        // sheet. The one-element types_ array goes with its count of 1.
        sheet->SetupForPrintOption(0, &record, &defaults, withJob, 1, types_, 1, nullptr, nullptr, 1, 0);
        sheet->SetStartPage(1);
        return sheet;
    }
    std::unique_ptr<CPrintOptionPropSheet> TemplateSheet(int startPage) {
        // Always built in mode 3 over the edited template. startPage chooses the page shown first.
        auto sheet =
            std::make_unique<CPrintOptionPropSheet>(Sjis("テンプレート").c_str(), 3, 1, path_.c_str(), nullptr, 0, 0);
        sheet->SetupForTemplate(0, &edited, &defaults, nullptr, 1, types_, 1, nullptr, nullptr, 1, 0);
        sheet->SetStartPage(startPage);
        return sheet;
    }

    ddb::CPrintOption record;
    ddb::CPrintOptionTemplate defaults;
    ddb::CPrintOptionTemplate edited;
    ddb::CJobInfo job;
    hv::ui::ScriptedDriver ui;

private:
    hv::testing::TempFolder tmp_;
    std::string path_;
    int types_[1] = {20};
};

} // namespace infopage
