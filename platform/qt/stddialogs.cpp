// The presenter's message boxes and the desktop's file, folder and colour dialogs.

#include "platform/base/files.h"
#include "platform/base/system.h"
#include "platform/qt/convert.h"
#include "platform/qt/presenter.h"
#include "platform/ui/afxwin.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTreeView>

#include <algorithm>
#include <functional>
#include <vector>

namespace hv::qt {

namespace {

constexpr int kSizeColumn = 1; // of the list of Qt's file dialog
constexpr int kTypeColumn = 2;
// What a title bar takes beside its title: the window's icon and its buttons, with some space.
constexpr int kTitleBarRoom = 120;

// Qt's file dialog names a folder's type, writes the sizes and the times in the process's locale,
// not in the user's language; this view of its list does all three as the rest of the dialog speaks.
class LocalFileList : public QIdentityProxyModel {
public:
    LocalFileList(const QLocale& locale, QObject* parent) : QIdentityProxyModel(parent), locale_(locale) {}
    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        QModelIndex source = mapToSource(index);
        if (index.column() == kTypeColumn && files->isDir(source))
            return QCoreApplication::translate("QFileDialog", "Folder");
        if (index.column() == kSizeColumn && !files->isDir(source))
            return Size(files->size(source));
        if (index.column() == kTimeColumn) {
            QDateTime modified = files->lastModified(source);
            return modified.isValid() ? locale_.toString(modified, QLocale::ShortFormat) : QString();
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    QString Size(qint64 bytes) const {
        constexpr qint64 kb = 1024, mb = 1024 * kb, gb = 1024 * mb;
        auto unit = [](const char* text) { return QCoreApplication::translate("QFileSystemModel", text); };
        if (bytes >= gb)
            return unit("%1 GB").arg(locale_.toString(double(bytes) / double(gb), 'f', 2));
        if (bytes >= mb)
            return unit("%1 MB").arg(locale_.toString(double(bytes) / double(mb), 'f', 1));
        if (bytes >= kb)
            return unit("%1 KB").arg(locale_.toString(bytes / kb));
        return unit("%1 byte(s)").arg(locale_.toString(bytes));
    }
    static constexpr int kTimeColumn = 3;
    QLocale locale_;
};

// Qt's own dialog in the user's language: its texts come through the translations installed, the
// types of files (the desktop's file-type names) follow the default locale while it is open.
class LocalDialog {
public:
    explicit LocalDialog(QFileDialog& dialog) : saved_(QLocale()) {
        QLocale locale = UserInterfaceLocale();
        QLocale::setDefault(locale);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setLocale(locale);
        dialog.setProxyModel(new LocalFileList(locale, &dialog));
        // The size and type columns are as wide as their texts, so that no unit or type name is cut off.
        if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
            for (int column : {kSizeColumn, kTypeColumn})
                view->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    ~LocalDialog() { QLocale::setDefault(saved_); }
    LocalDialog(const LocalDialog&) = delete;
    LocalDialog& operator=(const LocalDialog&) = delete;

private:
    QLocale saved_;
};

// A file dialog that lets the program look at the user's choice before it ends: a check that
// refuses (the user answered No to the program's question) keeps it open for another choice.
class CheckedFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    std::function<bool(const QStringList&)> check;

protected:
    void accept() override {
        QStringList chosen = selectedFiles();
        // A folder typed or picked is opened by the dialog itself, and an empty name does nothing.
        bool file = !chosen.isEmpty() && !chosen.front().isEmpty() && !QFileInfo(chosen.front()).isDir();
        if (file && check && !check(chosen))
            return;
        QFileDialog::accept();
    }
};

QString FolderOf(const QString& path) {
    QFileInfo info(path);
    return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

} // namespace

QString Presenter::StartFolder(const CString& named) const {
    QString folder = named.IsEmpty() ? QString() : QString::fromStdString(hv::ToOsPath(named.view()));
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir())
        return lastFolder_;
    CString documents;
    if (hv::GetKnownFolder(hv::KnownFolder::CommonDocuments, false, documents))
        return QString::fromStdString(hv::ToOsPath(documents.view()));
    return QDir::homePath();
}

int Presenter::MessageBox(const hv::ui::MessageBoxRequest& request) {
    UINT type = request.type & MB_TYPEMASK;
    UINT icon = request.type & MB_ICONMASK;
    QMessageBox box(icon == MB_ICONHAND          ? QMessageBox::Critical
                    : icon == MB_ICONQUESTION    ? QMessageBox::Question
                    : icon == MB_ICONEXCLAMATION ? QMessageBox::Warning
                    : icon == MB_ICONASTERISK    ? QMessageBox::Information
                                                 : QMessageBox::NoIcon,
                    Text(request.caption.view()), Text(request.text.view()));
    struct Choice {
        QMessageBox::StandardButton button;
        int id;
    };
    std::vector<Choice> choices;
    switch (type) {
    case MB_OKCANCEL:
        choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_ABORTRETRYIGNORE:
        choices = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
        break;
    case MB_YESNOCANCEL:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        break;
    case MB_RETRYCANCEL:
        choices = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    default:
        choices = {{QMessageBox::Ok, IDOK}};
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    std::size_t def = std::min<std::size_t>((request.type & 0xF00) >> 8, choices.size() - 1);
    box.setDefaultButton(choices[def].button);
    // A box with a short text is still wide enough for its whole title, beside the title bar's icon and
    // buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont title = QApplication::font();
        title.setBold(true);
        int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    RunDialog(box, request.owner);
    QMessageBox::StandardButton answer = box.standardButton(box.clickedButton());
    for (const Choice& c : choices)
        if (c.button == answer)
            return c.id;
    // Closed without a button: Cancel where there is one, else the only button.
    for (const Choice& c : choices)
        if (c.id == IDCANCEL)
            return IDCANCEL;
    return choices.size() == 1 ? choices[0].id : IDCANCEL;
}

bool Presenter::FileDialog(hv::ui::FileDialogRequest& request) {
    QStringList filters;
    for (const auto& [description, patterns] : request.filters)
        filters << Text(description.view()) + QStringLiteral(" (") +
                       Text(patterns.view()).replace(QLatin1Char(';'), QLatin1Char(' ')) + QStringLiteral(")");
    QString selected = request.filterIndex >= 1 && request.filterIndex <= filters.size()
                           ? filters[request.filterIndex - 1]
                           : QString();
    QString start = StartFolder(request.initialDir);
    if (!request.fileName.IsEmpty()) {
        QString name = QString::fromStdString(hv::ToOsPath(request.fileName.view()));
        start = QFileInfo(name).isAbsolute() ? name : start + QLatin1Char('/') + name;
    }
    CheckedFileDialog dialog(nullptr, Text(request.title.view()), start);
    LocalDialog local(dialog);
    // The program asks its own question before a file is overwritten, over this dialog.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (request.confirm)
        dialog.check = [&request](const QStringList& chosen) {
            std::vector<CString> paths;
            for (const QString& path : chosen)
                paths.emplace_back(Cp932(path).c_str());
            return request.confirm(paths);
        };
    // Each filter shows its description as the program wrote it, which names its patterns itself
    // where it wants them seen ("PDF (*.pdf)"); the patterns Qt needs follow it unseen.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    if (!selected.isEmpty())
        dialog.selectNameFilter(selected);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(!request.open                            ? QFileDialog::AnyFile
                       : (request.flags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles
                                                                : QFileDialog::ExistingFile);
    // The extension's controls go below the dialog's own, in a dialog of Qt's own making: a native
    // dialog could not hold them, and beside a modal dialog they would take no input.
    if (request.extension && ::IsWindow(request.extension)) {
        RECT client;
        ::GetClientRect(request.extension, &client);
        auto* host = new QWidget(&dialog);
        host->setFixedSize(client.right, client.bottom);
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
            grid->addWidget(host, grid->rowCount(), 0, 1, grid->columnCount());
        else if (dialog.layout())
            dialog.layout()->addWidget(host);
        hostedWindow_ = request.extension;
        host_ = host;
        dirty_ = true;
    }
    struct Unhosting {
        Presenter& p;
        ~Unhosting() { p.Unhost(); }
    } unhosting{*this};
    if (RunDialog(dialog, request.owner) != QDialog::Accepted)
        return false;
    QStringList chosen = dialog.selectedFiles();
    selected = dialog.selectedNameFilter();
    chosen.removeAll(QString());
    if (chosen.isEmpty())
        return false;
    lastFolder_ = FolderOf(chosen.back());
    request.paths.clear();
    for (const QString& path : chosen)
        request.paths.emplace_back(Cp932(path).c_str());
    request.filterIndex = std::max(1, int(filters.indexOf(selected)) + 1);
    return true;
}

bool Presenter::FolderDialog(hv::ui::FolderDialogRequest& request) {
    QFileDialog dialog(nullptr, Text(request.title.view()), StartFolder(request.initialFolder));
    LocalDialog local(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (RunDialog(dialog, request.owner) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    QString folder = dialog.selectedFiles().front();
    if (folder.isEmpty())
        return false;
    lastFolder_ = folder;
    request.folder = Cp932(folder).c_str();
    return true;
}

bool Presenter::ColorDialog(hv::ui::ColorDialogRequest& request) {
    QColorDialog dialog(Color(request.color));
    if (RunDialog(dialog, request.owner) != QDialog::Accepted)
        return false;
    QColor color = dialog.selectedColor();
    if (!color.isValid())
        return false;
    request.color = RGB(BYTE(color.red()), BYTE(color.green()), BYTE(color.blue()));
    return true;
}

} // namespace hv::qt
