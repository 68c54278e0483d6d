// The Qt application of the program: whether a display is there, the presenter installed as the
// driver, Qt's own texts in the user's language and the program's icon on every window.

#include "platform/base/numtext.h"
#include "platform/base/resources.h"
#include "platform/qt/presenter.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include <cstdlib>

namespace hv::qt {

QLocale UserInterfaceLocale() {
    switch (PRIMARYLANGID(::GetUserDefaultUILanguage())) {
    case LANG_JAPANESE:
        return QLocale(QLocale::Japanese, QLocale::Japan);
    case LANG_ENGLISH:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case LANG_CHINESE:
        return QLocale(QLocale::Chinese);
    case LANG_KOREAN:
        return QLocale(QLocale::Korean, QLocale::SouthKorea);
    default:
        return QLocale::system();
    }
}

bool InstallQtTranslations(const QLocale& locale) {
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    auto* translator = new QTranslator;
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace hv::qt

namespace hv::ui {

bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

namespace {

// Creating the application object sets the process locale from the environment; the numbers the system
// writes and reads keep "." all the same. Qt calls this inside every QApplication constructor, whoever
// makes it.
void KeepNumbersClassic() {
    hv::KeepNumericLocaleC();
}
Q_COREAPP_STARTUP_FUNCTION(KeepNumbersClassic)

} // namespace

bool InstallDefaultDriver(int& argc, char** argv) {
    if (!DisplayAvailable()) {
        SetDriver(nullptr);
        return false;
    }
    if (!QApplication::instance())
        new QApplication(argc, argv); // lives as long as the program
    static auto* presenter = new hv::qt::Presenter;
    SetDriver(presenter);
    return true;
}

bool SetProgramIcon(const std::vector<std::vector<unsigned char>>& pngs) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    QIcon icon;
    for (const std::vector<unsigned char>& png : pngs) {
        QPixmap size;
        if (size.loadFromData(png.data(), uint(png.size()), "PNG"))
            icon.addPixmap(size);
    }
    if (icon.isNull())
        return false;
    QApplication::setWindowIcon(icon); // every top-level window that has no icon of its own
    return true;
}

} // namespace hv::ui
