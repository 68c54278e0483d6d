// The yardstick of the start-up benchmark under a real X server: a plain Qt program that shows one
// dialog of a few controls and, once the window system has exposed it (Qt paints as it exposes; the
// start-up probe reports its window at the same point), writes the microseconds since main began (a
// 64-bit number) to the file descriptor named by HV_BENCH_FD and leaves at once.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    const auto mainStart = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("Document"));
    layout->addWidget(new QLineEdit("document.ps"));
    auto* destination = new QComboBox;
    destination->addItems({"printer 1", "printer 2"});
    layout->addWidget(destination);
    layout->addWidget(new QCheckBox("Option"));
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    dialog.resize(640, 480);
    dialog.show();
    // Qt paints the dialog as the window system exposes it.
    while (!dialog.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const std::int64_t micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - mainStart).count();
    const char* fd = std::getenv("HV_BENCH_FD");
    (void)!write(fd ? std::atoi(fd) : 1, &micros, sizeof micros);
    _exit(0);
}
