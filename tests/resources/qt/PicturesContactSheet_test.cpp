// Every picture of the table at its real size on the dialog face colour, with its id, size and
// meaning, plus the program's icon at each size and the finishing layers over their ground; written to
// build/pictures_contact_sheet.png to be looked at.

#include "platform/base/images.h"
#include "resources/VarnexPictures.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace {

QImage ToQImage(const hv::Image& image) {
    QImage q(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            q.setPixel(x, y, image.At(x, y));
    return q;
}

QImage Decode(const std::vector<unsigned char>& png) {
    hv::Image image;
    if (!hv::DecodePng(png.data(), png.size(), image))
        return QImage();
    return ToQImage(image);
}

struct Cell {
    QImage picture;
    QString title;
    QString meaning;
};

// GLib, under Qt, keeps blocks until the process ends that the leak checker reports.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0\n";
}

} // namespace

TEST(PicturesContactSheet, EveryPictureAtItsRealSize) {
    hv::testing::QtApp();
    std::vector<Cell> cells;
    for (const auto& info : varnex::pictures::PictureTable()) {
        Cell cell{Decode(varnex::pictures::PicturePng(info.id)),
                  QString("%1  %2 x %3").arg(info.id).arg(info.width).arg(info.height),
                  QString::fromUtf8(info.meaning)};
        ASSERT_FALSE(cell.picture.isNull()) << info.id;
        EXPECT_EQ(cell.picture.width(), info.width);
        EXPECT_EQ(cell.picture.height(), info.height);
        cells.push_back(cell);
    }
    for (int size : varnex::ProgramIconSizes()) {
        const QImage icon = Decode(varnex::ProgramIconPng(size));
        ASSERT_EQ(icon.width(), size);
        cells.push_back({icon, QString("program icon %1 x %1").arg(size), "ProgramIconPng"});
    }
    // The finishing preview as the page layers it: the ground, then the layer.
    QImage layered = Decode(varnex::pictures::PicturePng(varnex::IDP_SHEET_PANEL));
    {
        QPainter p(&layered);
        p.drawImage(0, 0, Decode(varnex::pictures::PicturePng(varnex::IDP_IMPOSSIBLE_FINISHING)));
    }
    cells.push_back({layered, "16080 + 16201", "as the finishing page shows it"});

    QFont font("IPAGothic");
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const int sheetWidth = 1240, gap = 14, textHeight = 4 * metrics.height() + 4;
    // Flow the cells into rows.
    struct Placed {
        const Cell* cell;
        QRect box;
    };
    std::vector<Placed> placed;
    int x = gap, y = gap, rowHeight = 0;
    for (const Cell& cell : cells) {
        const int w = std::max(cell.picture.width(), 220), h = cell.picture.height() + textHeight;
        if (x + w > sheetWidth - gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        placed.push_back({&cell, QRect(x, y, w, h)});
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
    }
    QImage sheet(sheetWidth, y + rowHeight + gap, QImage::Format_ARGB32);
    sheet.fill(QColor(240, 240, 240)); // the dialog face the pictures stand on
    QPainter p(&sheet);
    p.setFont(font);
    for (const Placed& place : placed) {
        const QImage& picture = place.cell->picture;
        const QPoint at(place.box.left(), place.box.top() + textHeight);
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRect(place.box.left(), place.box.top(), place.box.width(), metrics.height()), Qt::AlignLeft,
                   place.cell->title);
        p.setPen(QColor(110, 110, 110));
        p.drawText(QRect(place.box.left(), place.box.top() + metrics.height(), place.box.width(), 3 * metrics.height()),
                   Qt::AlignLeft | Qt::TextWordWrap, place.cell->meaning);
        // A dotted frame one pixel outside the picture: what touches it reaches the picture's edge.
        p.setPen(QPen(QColor(180, 180, 180), 1, Qt::DotLine));
        p.drawRect(at.x() - 1, at.y() - 1, picture.width() + 1, picture.height() + 1);
        p.drawImage(at, picture);
    }
    p.end();
    const std::string path = std::string(HV_BINARY_DIR) + "/pictures_contact_sheet.png";
    EXPECT_TRUE(sheet.save(QString::fromStdString(path), "PNG")) << path;
}
