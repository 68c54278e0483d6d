// The Qt application of the program: whether a display is there, the presenter installed as the
// driver, Qt's own texts in the user's language, the program's icon on every window and work that
// waits for the first window to be painted.

#include "platform/base/numtext.h"
#include "platform/base/resources.h"
#include "platform/qt/presenter.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <utility>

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

namespace {

// Watches every event of the application for the first exposure of a top-level window; the work is
// queued then, so that it runs once that exposure (the window's first paint) has been handled.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> work) : work_(std::move(work)) {}

    void Fire() {
        if (fired_)
            return;
        fired_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this] {
                work_();
                deleteLater();
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isTopLevel() && window->isExposed())
                Fire();
        }
        return false;
    }

private:
    std::function<void()> work_;
    bool fired_ = false;
};

} // namespace

void AfterFirstPaint(std::function<void()> work) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!qobject_cast<QGuiApplication*>(application))
        return;
    auto* watch = new FirstPaintWatch(std::move(work));
    watch->setParent(application);
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isExposed()) {
            watch->Fire();
            return;
        }
    application->installEventFilter(watch);
}

} // namespace hv::ui
