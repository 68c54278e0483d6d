// The yardstick of the start-up benchmark under a real X server: a plain Qt program that shows one
// dialog and, once the window system has exposed it (Qt paints as it exposes; the start-up probe
// reports its window at the same point), writes the microseconds since main began (a 64-bit number) to
// the file descriptor named by HV_BENCH_FD and leaves at once.
//
//     qt_dialog_probe                 a dialog of five controls with Latin texts
//     qt_dialog_probe --job-window    a dialog of the job window's size, texts and number of controls:
//                                     the job panel's row of fields and buttons, the page list with the
//                                     pages' names, the start page's controls and the bottom row

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWindow>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The job window's client size, as the program lays it out.
constexpr int kJobWindowWidth = 824;
// Together with kJobWindowWidth, the size the dialog is given at the end of JobWindowDialog, so
// that the exposed window has the job window's area.
constexpr int kJobWindowHeight = 736;

// A label, an edit, a combo box of two entries, a check box and an OK/Cancel row, stacked
// vertically; the layout and every widget placed in it become children of dialog, which deletes
// them.
void SmallDialog(QDialog& dialog) {
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("Document"));
    layout->addWidget(new QLineEdit("document.ps"));
    auto* destination = new QComboBox;
    destination->addItems({"printer 1", "printer 2"});
    layout->addWidget(destination);
    layout->addWidget(new QCheckBox("Option"));
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    // The explicit size is what the window is shown at; without it the dialog would open at its
    // layout's size hint.
    dialog.resize(640, 480);
}

// The combo box has no parent until a layout call places it, after which the dialog owns it.
QWidget* Combo(const QStringList& items) {
    auto* combo = new QComboBox;
    combo->addItems(items);
    return combo;
}

// A line edit whose text the user cannot change; like Combo, it has no parent until a layout
// places it.
QWidget* ReadOnly(const QString& text) {
    auto* edit = new QLineEdit(text);
    edit->setReadOnly(true);
    return edit;
}

// One vertical layout holds three parts in order: a grid for the job panel, a row with the page
// list beside a group box for the start page, and the bottom row of buttons.
void JobWindowDialog(QDialog& dialog) {
    dialog.setWindowTitle(QString::fromUtf8("Varnex ZT-PW4410シリーズ"));
    auto* layout = new QVBoxLayout(&dialog);

    // The job panel.
    auto* panel = new QGridLayout;
    // Grid cells are (row, column): in this row the labels sit in columns 0, 2 and 4, each with
    // its value in the next column, and the button is in column 6.
    panel->addWidget(new QLabel(QString::fromUtf8("ファイル ：")), 0, 0);
    panel->addWidget(ReadOnly("document.ps"), 0, 1);
    panel->addWidget(new QLabel(QString::fromUtf8("サイズ ：")), 0, 2);
    panel->addWidget(new QLabel("24 Byte"), 0, 3);
    panel->addWidget(new QLabel(QString::fromUtf8("タイプ ：")), 0, 4);
    panel->addWidget(new QLabel("PostScript"), 0, 5);
    panel->addWidget(new QPushButton(QString::fromUtf8("バージョン情報...")), 0, 6);
    panel->addWidget(new QLabel(QString::fromUtf8("プリンタ ：")), 1, 0);
    panel->addWidget(Combo({"Office"}), 1, 1);
    // Spans one row and two columns (2 and 3), so the address field takes the room of the size
    // label and its value in the row above.
    panel->addWidget(ReadOnly("192.168.10.20"), 1, 2, 1, 2);
    panel->addWidget(new QPushButton(QString::fromUtf8("送信先設定...")), 1, 4);
    panel->addWidget(new QPushButton(QString::fromUtf8("印刷順番設定...")), 1, 6);
    panel->addWidget(new QLabel(QString::fromUtf8("プロファイル：")), 2, 0);
    // Spans columns 1 to 3, the width of the printer box and the address field together.
    panel->addWidget(Combo({QString::fromUtf8("なし")}), 2, 1, 1, 3);
    panel->addWidget(new QPushButton(QString::fromUtf8("サーバー設定取得...")), 2, 4);
    panel->addWidget(new QPushButton(QString::fromUtf8("ジョブ名...")), 3, 0);
    panel->addWidget(ReadOnly(QString::fromUtf8("自動取得")), 3, 1, 1, 3);
    panel->addWidget(new QCheckBox(QString::fromUtf8("ファイル中の設定またはサーバの設定を使う")), 3, 4, 1, 3);
    layout->addLayout(panel);

    // The page list and the start page.
    auto* middle = new QHBoxLayout;
    // The loop below adds one entry per page name, forty in all.
    auto* pages = new QListWidget;
    for (const char* name : {"設定一覧",
                             "基本",
                             "用紙/ページ",
                             "用紙設定",
                             "サイズ混在原稿",
                             "用紙挿入",
                             "出力方法",
                             "排出/フィニッシング/両面",
                             "レイアウト出力",
                             "面付け(ページ番号)",
                             "プリント位置/倍率の調整",
                             "ウォーターマーク挿入",
                             "ページ番号",
                             "メモ書き",
                             "差込印刷",
                             "インデックスプリント",
                             "グラフィックス",
                             "表紙付け",
                             "特殊ページ",
                             "ビルドジョブ",
                             "カラー",
                             "カラー詳細",
                             "カラー詳細 (RGB)",
                             "カラー詳細 (CMYK)",
                             "カラー詳細 (特色設定)",
                             "2色機シミュレーション",
                             "クリア加工",
                             "画質",
                             "画質詳細",
                             "警告",
                             "ノーマライザ",
                             "PreRIP",
                             "プリフライト",
                             "RIP",
                             "その他(セキュリティ)",
                             "ユーザー情報",
                             "その他の設定",
                             "その他の設定2",
                             "その他の設定3",
                             "レイアウト"})
        pages->addItem(QString::fromUtf8(name));
    // Row 1 is "基本", the page whose group box is shown beside the list.
    pages->setCurrentRow(1);
    // Caps the list's width, so that the page's group box takes the rest of the row.
    pages->setMaximumWidth(180);
    middle->addWidget(pages);
    auto* page = new QGroupBox(QString::fromUtf8("基本"));
    auto* form = new QGridLayout(page);
    // row is advanced (row++) only on the call that fills a line's last cell, so each form line
    // lands on its own grid row; a field spanning columns 1 and 2 makes a line of three columns.
    int row = 0;
    form->addWidget(new QLabel(QString::fromUtf8("ジョブ名 :")), row, 0);
    form->addWidget(new QLineEdit, row++, 1, 1, 2);
    form->addWidget(new QLabel(QString::fromUtf8("部数 :")), row, 0);
    form->addWidget(new QSpinBox, row, 1);
    // The check box shares the copies line: the spin box is in column 1, this box in column 2, and
    // only this call advances row.
    form->addWidget(new QCheckBox(QString::fromUtf8("部数を指定する")), row++, 2);
    form->addWidget(new QCheckBox(QString::fromUtf8("ソートする(1部ごと)")), row++, 1, 1, 2);
    form->addWidget(new QLabel(QString::fromUtf8("両面 :")), row, 0);
    form->addWidget(Combo({QString::fromUtf8("片面"), QString::fromUtf8("両面")}), row++, 1, 1, 2);
    auto* spool = new QGroupBox(QString::fromUtf8("スプールオプション"));
    auto* spoolLayout = new QVBoxLayout(spool);
    // The three radio buttons share one parent, so Qt makes them exclusive: checking one unchecks
    // the others.
    for (const char* option : {"保存しない", "プリント終了後、保存する", "プリントせずに保存する"})
        spoolLayout->addWidget(new QRadioButton(QString::fromUtf8(option)));
    spoolLayout->addWidget(new QCheckBox(QString::fromUtf8("RIP済みデータの保存")));
    // The spool group spans all three columns of its own row.
    form->addWidget(spool, row++, 0, 1, 3);
    // Three lines, each a label and a combo box; each advances row once.
    for (const char* label : {"カラーモード :", "プリンタモード :", "用紙トレイ :"}) {
        form->addWidget(new QLabel(QString::fromUtf8(label)), row, 0);
        form->addWidget(Combo({QString::fromUtf8("自動")}), row++, 1, 1, 2);
    }
    form->addWidget(new QLabel(QString::fromUtf8("ストック名 :")), row, 0);
    form->addWidget(new QLineEdit("xxx"), row, 1);
    form->addWidget(new QPushButton(QString::fromUtf8("編集...")), row++, 2);
    form->addWidget(new QLabel(QString::fromUtf8("原稿ページ範囲 :")), row, 0);
    form->addWidget(Combo({QString::fromUtf8("すべて")}), row++, 1, 1, 2);
    form->addWidget(new QLabel(QString::fromUtf8("原稿ページ指定 :")), row, 0);
    form->addWidget(new QLineEdit, row, 1);
    form->addWidget(new QLabel(QString::fromUtf8("(例 : 1,3,5-12)")), row++, 2);
    middle->addWidget(page);
    layout->addLayout(middle);

    // The bottom row.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QPushButton(QString::fromUtf8("設定の保存")));
    bottom->addWidget(new QPushButton(QString::fromUtf8("設定ファイルの作成...")));
    bottom->addWidget(new QCheckBox(QString::fromUtf8("以降のファイルを同じ設定でプリント")));
    // The stretch pushes the output-to-file box and the print and cancel buttons to the right
    // edge, while the two save buttons and the same-settings box stay on the left.
    bottom->addStretch();
    bottom->addWidget(new QCheckBox(QString::fromUtf8("ファイルへ出力")));
    bottom->addWidget(new QPushButton(QString::fromUtf8("プリント")));
    bottom->addWidget(new QPushButton(QString::fromUtf8("キャンセル")));
    layout->addLayout(bottom);
    // The size is set after the widgets are in place, so the exposed area is the job window's
    // client size rather than the layout's size hint.
    dialog.resize(kJobWindowWidth, kJobWindowHeight);
}

} // namespace

int main(int argc, char** argv) {
    // Taken before QApplication is built, so that the measured time includes Qt's own start-up.
    const auto mainStart = std::chrono::steady_clock::now();
    QApplication app(argc, argv);
    QDialog dialog;
    // Only an exact first argument "--job-window" picks the large dialog; any other argument, or
    // none, gives the small one.
    if (argc > 1 && std::strcmp(argv[1], "--job-window") == 0)
        JobWindowDialog(dialog);
    else
        SmallDialog(dialog);
    // show only asks the window system to map the window; the time is not taken until the loop
    // below sees it exposed.
    dialog.show();
    // Qt paints the dialog as the window system exposes it.
    while (!dialog.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Microseconds from mainStart to the first exposure, as a signed 64-bit count in the machine's
    // byte order.
    const std::int64_t micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - mainStart).count();
    // With HV_BENCH_FD unset, the number goes to standard output (descriptor 1); a value that is
    // not a number is read by atoi as 0.
    const char* fd = std::getenv("HV_BENCH_FD");
    (void)!write(fd ? std::atoi(fd) : 1, &micros, sizeof micros);
    // _exit leaves without running destructors or Qt's shutdown, so the run ends right after the
    // number is written.
    _exit(0);
}
