#include "hidpi_sheet.h"

#include <QPainter>
#include <array>
#include <cstdint>
#include <vector>

#include "card_picture.h"
#include "converter/core/colour_word.h"
#include "harrow_hidpi.h"
#include "harrow_pictures.h"

namespace harrow {
namespace {

constexpr int kCardWidth = cardset::kCardWidth;
constexpr int kCardHeight = cardset::kCardHeight;
// What the converter decodes to: the three low bits of every channel are gone.
constexpr QRgb kColourWordBits = 0xFFF8F8F8;
constexpr std::uint16_t kNotLabelled = 0x8000;  // no colour word has the top bit

// The card pixels the converter paints itself: its frame, which also cuts a pixel off each
// corner of the picture, and on faces the rank and suit labels.
std::vector<bool> converterPixels(int picture) {
    std::array<std::uint16_t, cardset::kCardPixels> labels;
    labels.fill(kNotLabelled);
    converter::DrawCardSymbols<std::uint16_t>(
        labels, picture, kCornerLabels,
        {converter::kBlackWord, converter::kWhiteWord, converter::kBlackWord, converter::kSymbolRedWord});
    std::vector<bool> painted(cardset::kCardPixels);
    for (int y = 0; y < kCardHeight; ++y)
        for (int x = 0; x < kCardWidth; ++x) {
            const bool frame = x == 0 || y == 0 || x == kCardWidth - 1 || y == kCardHeight - 1;
            const bool cutCorner = (x == 1 || x == kCardWidth - 2) && (y == 1 || y == kCardHeight - 2);
            painted[y * kCardWidth + x] = frame || cutCorner || labels[y * kCardWidth + x] != kNotLabelled;
        }
    return painted;
}

// For every device pixel along one side of a card, the card pixel it enlarges.
std::vector<int> cardPixelsAlong(int count, double scale) {
    std::vector<int> cardPixel(static_cast<std::size_t>(scaledEdge(count, count, scale)));
    for (int i = 0; i < count; ++i)
        for (int d = scaledEdge(i, count, scale); d < scaledEdge(i + 1, count, scale); ++d) cardPixel[d] = i;
    return cardPixel;
}

// Picture `picture` at the scale on a white card, inside the frame's one card pixel.
QImage artwork(int picture, double scale, QSize card) {
    QImage image(card, QImage::Format_RGB32);
    image.fill(kCardWhite);
    QPainter painter(&image);
    prepare(painter);
    painter.scale(scale, scale);
    painter.translate(1, 1);
    painter.setClipRect(QRectF(0, 0, kPictureWidth, kPictureHeight));
    paintHarrowPicture(painter, picture);
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) row[x] &= kColourWordBits;
    }
    return image;
}

}  // namespace

QImage drawHidpiSheet(const cardset::CardSheet& sheet, double scale) {
    const std::vector<int> columns = cardPixelsAlong(kCardWidth, scale);
    const std::vector<int> rows = cardPixelsAlong(kCardHeight, scale);
    const QSize card(static_cast<int>(columns.size()), static_cast<int>(rows.size()));
    QImage large(card.width() * cardset::kSheetColumns, card.height() * cardset::kSheetRows, QImage::Format_RGB32);
    const std::vector<bool> noPicture(cardset::kCardPixels, true);
    for (int cell = 0; cell < cardset::kSheetColumns * cardset::kSheetRows; ++cell) {
        const int picture = cell - cardset::kCardBackCell;
        const bool drawn = picture >= 0 && picture < kPictureCount;
        const QImage art = drawn ? artwork(picture, scale, card) : QImage();
        const std::vector<bool> enlarged = drawn ? converterPixels(picture) : noPicture;
        const int smallLeft = (cell % cardset::kSheetColumns) * kCardWidth;
        const int smallTop = (cell / cardset::kSheetColumns) * kCardHeight;
        const int largeLeft = (cell % cardset::kSheetColumns) * card.width();
        const int largeTop = (cell / cardset::kSheetColumns) * card.height();
        for (int y = 0; y < card.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(large.scanLine(largeTop + y)) + largeLeft;
            const std::uint32_t* small =
                sheet.pixels.data() + static_cast<std::size_t>(smallTop + rows[y]) * sheet.width;
            for (int x = 0; x < card.width(); ++x) {
                const int i = columns[x];
                row[x] = enlarged[rows[y] * kCardWidth + i] ? small[smallLeft + i] : art.pixel(x, y);
            }
        }
    }
    return large;
}

}  // namespace harrow
