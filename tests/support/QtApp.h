#pragma once
// The one QApplication of a Qt test program, made on first use; offscreen unless the environment
// names a platform.

#include <QApplication>
#include <QtGlobal>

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

} // namespace hv::testing
