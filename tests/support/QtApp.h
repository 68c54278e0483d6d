#pragma once
// The one QApplication of a Qt test program, made on first use; offscreen unless the environment
// names a platform. And a wait that keeps Qt's events going.

#include <QApplication>
#include <QDeadlineTimer>
#include <QtGlobal>

#include <functional>

namespace hv::testing {

inline QApplication& QtApp() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "qt_tests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Handles Qt's events until done says so or two seconds have passed; answers done().
inline bool HandleEventsUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace hv::testing
