// Saves a card set's sheet as a PNG, to look at a set without the game.
// Usage: cardset_sheet_png <card set> <png> [<zoom> <cell>...]
// With a zoom, only the listed sheet cells are saved, side by side, each pixel enlarged.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cardset/cardset.h"

namespace {

constexpr int kCellWidth = cardset::kCardWidth;
constexpr int kCellHeight = cardset::kCardHeight;

// Zoom 4 with three cells gives a strip twelve card widths wide and four card heights high. Cells
// keep the order in which they were listed, and a cell listed twice appears twice.
QImage zoomedCells(const QImage& sheet, int zoom, const std::vector<int>& cells) {
    QImage strip(kCellWidth * zoom * static_cast<int>(cells.size()), kCellHeight * zoom, QImage::Format_RGB32);
    strip.fill(Qt::darkGreen);
    QPainter painter(&strip);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int cell = cells[i];
        // Cells are numbered row by row from the top left, so the remainder gives the column and
        // the quotient the row.
        const QImage card = sheet.copy((cell % cardset::kSheetColumns) * kCellWidth,
                                       (cell / cardset::kSheetColumns) * kCellHeight, kCellWidth, kCellHeight);
        // The fast transformation repeats pixels instead of blending them, which keeps each one a
        // sharp square.
        painter.drawImage(
            static_cast<int>(i) * kCellWidth * zoom, 0,
            card.scaled(kCellWidth * zoom, kCellHeight * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return strip;
}

}  // namespace

int main(int argc, char** argv) {
    // Two arguments save the whole sheet. A zoom without a cell is turned away, so argc is never 4
    // below.
    if (argc != 3 && argc < 5) {
        std::cerr << "usage: cardset_sheet_png <card set> <png> [<zoom> <cell>...]\n";
        return 2;
    }
    const cardset::SheetLoadResult loaded = cardset::LoadCardSheet(argv[1]);
    if (!loaded.sheet) {
        std::cerr << "cardset_sheet_png: " << argv[1] << " is no card set\n";
        return 1;
    }
    // QImage uses this buffer without copying it, so `loaded` has to outlive `sheet` and any image
    // that shares its pixels.
    const QImage sheet(reinterpret_cast<const uchar*>(loaded.sheet->pixels.data()), loaded.sheet->width,
                       loaded.sheet->height, QImage::Format_RGB32);
    QImage saved = sheet;
    if (argc >= 5) {
        const int zoom = std::atoi(argv[3]);
        std::vector<int> cells;
        for (int i = 4; i < argc; ++i) cells.push_back(std::atoi(argv[i]));
        const int lastCell = cardset::kSheetColumns * cardset::kSheetRows - 1;
        // atoi gives 0 for text that is no number, so such a zoom fails here.
        if (zoom < 1 || zoom > 8 || std::ranges::any_of(cells, [&](int c) { return c < 0 || c > lastCell; })) {
            std::cerr << "cardset_sheet_png: zoom 1 to 8, cells 0 to " << lastCell << '\n';
            return 2;
        }
        saved = zoomedCells(sheet, zoom, cells);
    }
    if (!saved.save(argv[2], "PNG")) {
        std::cerr << "cardset_sheet_png: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
