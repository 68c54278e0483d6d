/*
 * Renders the plate substitution dialog through the Qt presenter and saves a PNG of it for each
 * view and kind of source text. Shoot sets up the Qt application, the library and its Japanese
 * resources, and loads three spot colours from a temporary data file. It then fills the edit or
 * reference dialog. A zero-delay timer grabs the window and ends the dialog with Cancel, so
 * DoModal returns IDCANCEL with nothing changed. The help, resource, driver and window-table state
 * is torn down at the end, so the next test starts fresh.
 */
#include "ColorSubstitution/HV_CMYKPlateSubstUI/CMYKPlateSubstLibrary.h"
#include "ColorSubstitution/HV_CMYKPlateSubstUI/ParameterDialog.h"
#include "ColorSubstitution/common/ResourceManager.h"
#include "platform/qt/presenter.h"
#include "platform/ui/user.h"
#include "tests/Spot/hvspot/SpotTestSupport.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <string>

namespace {

// A spot record with the given name and order and the given C, M, Y and K; its other fields come
// from spottest::Record.
dataLabCMYK_Spot_t Colour(const std::string& name, int order, float c, float m, float y, float k) {
    dataLabCMYK_Spot_t record = spottest::Record(name, 0, order);
    record.C = c;
    record.M = m;
    record.Y = y;
    record.K = k;
    return record;
}

// Opens the edit view (or the reference view) of source for plate and saves what Qt shows of it as file.
void Shoot(int plate, const char* source, const std::string& file, bool reference = false) {
    hv::testing::QtApp();
    cmykplate::InitializeLibrary();
    hv::qt::Presenter presenter;
    hv::ui::SetDriver(&presenter);
    LANGID language = 0x0411;
    ASSERT_NE(CResourceManager::CreateInstance()->GetResourceInstance(&language), nullptr);

    spottest::TempFolder data;
    spottest::WriteRecords(data / "a.dat",
                           {Colour("DIC-156", 1, 0, 100, 80, 0), Colour("Process Blue", 2, 100, 40, 0, 0),
                            Colour("Gold", 3, 0, 20, 80, 10)});
    CSpotColor spotColors;
    ASSERT_EQ(spotColors.Initialize(data.Folder().c_str()), CSpotColor::LOADED);
    cmykplate::CEditParameterDialog edit;
    cmykplate::CReferenceParameterDialog view;
    // Both dialogs are built, and the chosen one is used through the CEditParameterDialog type.
    cmykplate::CEditParameterDialog& dialog = reference ? view : edit;
    ASSERT_TRUE(dialog.SetParameter(language, plate, source, &spotColors));
    // Runs inside the modal loop, once the window exists.
    QTimer::singleShot(0, [&] {
        presenter.Sync();
        QWidget* window = presenter.WidgetFor(dialog.m_hWnd);
        ASSERT_NE(window, nullptr);
        QImage shot = window->grab().toImage();
        std::string path = std::string(HV_BINARY_DIR) + "/" + file;
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(dialog.IsChanged());

    CContextHelpManager::DeleteInstance();
    CResourceManager::DeleteInstance();
    hv::ui::SetDriver(nullptr);
    hv::ui::ResetWindowTableForTesting();
}

TEST(PlateDialogScreenshot, EditViewOfACMYKMix) {
    Shoot(cmykplate::PLATE_M, "=C10M0Y100K5", "qt_plate_substitution_dialog_cmyk.png");
}

TEST(PlateDialogScreenshot, ReferenceViewOfACMYKMix) {
    Shoot(cmykplate::PLATE_C, "=C0M60Y20K10", "qt_plate_substitution_reference_cmyk.png", true);
}

TEST(PlateDialogScreenshot, EditViewOfASpotColour) {
    Shoot(cmykplate::PLATE_K, "Process Blue", "qt_plate_substitution_dialog_spot.png");
}

} // namespace
