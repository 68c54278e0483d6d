#include "platform/qt/droplist.h"

#include "platform/qt/convert.h"
#include "platform/qt/painting.h"
#include "platform/qt/presenter.h"

#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/editfield.h"
#include "platform/ui/paint.h"
#include "platform/ui/user.h"

#include <QAbstractListModel>
#include <QFontMetrics>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace hv::qt {
namespace {

// The image list of an extended box, or null (another box, or one given none).
HIMAGELIST ComboImages(HWND combo) {
    if (ClassOf(combo) != WC_COMBOBOXEX)
        return nullptr;
    return reinterpret_cast<HIMAGELIST>(::SendMessage(combo, CBEM_GETIMAGELIST, 0, 0));
}

// The index of item index's picture among the box's pictures, or -1.
int ItemImageIndex(HWND combo, int index) {
    COMBOBOXEXITEM item;
    item.mask = CBEIF_IMAGE;
    item.iItem = index;
    return ::SendMessage(combo, CBEM_GETITEM, 0, LPARAM(&item)) ? item.iImage : -1;
}

QImage ListImage(HIMAGELIST images, int image) {
    return ResourceImage(hv::ui::IconResourceId(ImageList_GetIcon(images, image, 0)), 0, 0, 0, false, 0);
}

} // namespace

// Draws a row of a drop-down list of text. Once the list has a picture, a row without one keeps the
// picture's room, as the rows of an extended box do, so that every row's text starts at one place.
class DropRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // An empty room: rows without a picture start at the left.
    void SetPictureRoom(QSize room) { room_ = room; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!room_.isEmpty() && !(option->features & QStyleOptionViewItem::HasDecoration)) {
            option->features |= QStyleOptionViewItem::HasDecoration; // a null icon: room, nothing drawn
            option->decorationSize = room_;
        }
    }

private:
    QSize room_;
};

QImage ComboItemImage(HWND combo, int index) {
    HIMAGELIST images = ComboImages(combo);
    const int image = images ? ItemImageIndex(combo, index) : -1;
    return image < 0 ? QImage() : ListImage(images, image);
}

QSize ComboPictureRoom(HWND combo) {
    if (ClassOf(combo) != WC_COMBOBOXEX)
        return QSize();
    const int count = int(::SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (const QImage image = ComboItemImage(combo, i); !image.isNull())
            return image.size();
    return QSize();
}

// The rows of a drop-down list: the box's texts as the model holds them, each turned into Qt's text
// only when the view asks for it (a list of many thousand names shows a dozen of them), with the
// picture of each row of an extended box and the drawing of each row of an owner-drawn one.
class DropRows : public QAbstractListModel {
public:
    explicit DropRows(QObject* parent) : QAbstractListModel(parent) {}
    // Rows of text take the view's measure until SetRowHeight gives them one.
    void Reset(int count, std::vector<std::string> texts, std::vector<QIcon> icons, std::vector<QSize> sizes) {
        beginResetModel();
        count_ = count;
        texts_ = std::move(texts);
        icons_ = std::move(icons);
        sizes_ = std::move(sizes);
        rowHeight_ = 0;
        endResetModel();
    }
    // Every row of text at height, with a picture or without.
    void SetRowHeight(int height) {
        beginResetModel();
        rowHeight_ = height;
        endResetModel();
    }
    // The first row with a picture, or -1.
    int FirstPicture() const {
        for (std::size_t i = 0; i < icons_.size(); ++i)
            if (!icons_[i].isNull())
                return int(i);
        return -1;
    }
    const QIcon& Icon(int row) const { return icons_[std::size_t(row)]; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : count_; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= count_)
            return QVariant();
        const auto row = std::size_t(index.row());
        if (role == Qt::DisplayRole && row < texts_.size())
            return Text(texts_[row]);
        if (role == Qt::DecorationRole && row < icons_.size() && !icons_[row].isNull())
            return QVariant::fromValue(icons_[row]);
        if (role == Qt::SizeHintRole && row < sizes_.size())
            return sizes_[row];
        if (role == Qt::SizeHintRole && rowHeight_ > 0)
            return QSize(1, rowHeight_); // a row spans the list's width
        return QVariant();
    }

private:
    int count_ = 0;
    std::vector<std::string> texts_; // CP932, as the box holds them
    std::vector<QIcon> icons_;
    std::vector<QSize> sizes_;
    int rowHeight_ = 0;
};

DropList::DropList(Presenter& presenter)
    : presenter_(presenter), rows_(new DropRows(this)), rowDelegate_(new DropRowDelegate(this)) {
    setWindowFlags(Qt::Popup);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setModel(rows_);
    setItemDelegate(rowDelegate_);
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { Pick(index.row()); });
}

void DropList::Open(HWND combo, QWidget* under) {
    combo_ = combo;
    int count = int(::SendMessage(combo, CB_GETCOUNT, 0, 0));
    QFont font = WindowFont(combo);
    setFont(font);
    const bool ownerDrawn = hv::ui::IsOwnerDrawnCombo(combo);
    // Rows of text are all one height, with a picture or without: the view then lays out only the rows
    // it shows, and converts the text of those alone, so that a list of many thousand items opens at once.
    setUniformItemSizes(!ownerDrawn);
    std::vector<std::string> texts;
    std::vector<QIcon> icons;
    std::vector<QSize> sizes;
    if (!ownerDrawn) {
        texts = hv::ui::ComboItemTexts(combo);
        // Each picture read once, however many rows show it: a list of many thousand rows holds a few.
        if (HIMAGELIST images = ComboImages(combo)) {
            std::map<int, QIcon> pictures;
            for (int i = 0; i < count; ++i) {
                const int image = ItemImageIndex(combo, i);
                const auto [at, fresh] = pictures.try_emplace(image);
                if (fresh && image >= 0)
                    if (const QImage picture = ListImage(images, image); !picture.isNull())
                        at->second = QIcon(QPixmap::fromImage(picture));
                icons.push_back(at->second);
            }
        }
    }
    for (int i = 0; ownerDrawn && i < count; ++i) {
        // Each row is what the parent draws for the item, at the height it measured.
        int width = std::max(int(::SendMessage(combo, CB_GETDROPPEDWIDTH, 0, 0)), under->width()) - 4;
        int height = std::max(1, int(::SendMessage(combo, CB_GETITEMHEIGHT, WPARAM(i), 0)));
        QPixmap row(width, height);
        row.fill(Qt::white);
        QPainter painter(&row);
        painter.setFont(font);
        RECT rect{0, 0, width, height};
        PaintOps(painter, hv::ui::PaintComboItem(combo, i, rect, 0));
        painter.end();
        icons.emplace_back(row);
        sizes.emplace_back(width, height);
        setIconSize(QSize(width, height));
    }
    const int rows = ownerDrawn ? count : int(texts.size());
    rowDelegate_->SetPictureRoom(QSize());
    rows_->Reset(rows, std::move(texts), std::move(icons), std::move(sizes));
    if (!ownerDrawn) {
        // As tall as the tallest row: a row with a picture may be taller than a line of text, and every
        // picture is shown at the list's one icon size, so one such row measures them all.
        int height = QFontMetrics(font).height() + 4;
        if (const int picture = rows_->FirstPicture(); picture >= 0) {
            height = std::max(height, sizeHintForRow(picture));
            // Every row's text after the room of a picture as the view shows it.
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            rowDelegate_->SetPictureRoom(rows_->Icon(picture).actualSize(option.decorationSize));
        }
        rows_->SetRowHeight(height);
    }
    selectionModel()->setCurrentIndex(rows_->index(int(::SendMessage(combo, CB_GETCURSEL, 0, 0))),
                                      QItemSelectionModel::ClearAndSelect);
    const int rowHeight = std::max(sizeHintForRow(0), 1);
    int width = std::max(int(::SendMessage(combo, CB_GETDROPPEDWIDTH, 0, 0)), under->width());
    QPoint at = under->mapToGlobal(QPoint(0, std::min(under->height(), hv::ui::kComboFieldHeight)));
    setGeometry(at.x(), at.y(), width, std::clamp(count, 1, 12) * rowHeight + 2 * frameWidth());
    show();
    setFocus();
}

void DropList::Forget() {
    combo_ = nullptr;
    hide();
}

void DropList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Pick(currentIndex().row());
    else if (event->key() == Qt::Key_Escape)
        hide();
    else
        QListView::keyPressEvent(event);
}

void DropList::hideEvent(QHideEvent* event) {
    QListView::hideEvent(event);
    CloseUp(-1); // dismissed: Escape or a click elsewhere
}

void DropList::Pick(int index) {
    HWND combo = std::exchange(combo_, nullptr);
    hide();
    if (combo)
        hv::ui::user::CloseDropDown(combo, index);
    presenter_.Sync();
}

void DropList::CloseUp(int index) {
    if (HWND combo = std::exchange(combo_, nullptr)) {
        hv::ui::user::CloseDropDown(combo, index);
        presenter_.Sync();
    }
}

} // namespace hv::qt
