// Harrow drawn for scaled desktops: the larger sheets beside harrow.vxc show the same cards
// at more pixels, and the table draws from them only for that very set.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "assets/cards/harrow_hidpi.h"
#include "cardset/cardset.h"
#include "game/window/card_pictures.h"
#include "tests/support/current_folder.h"
#include "tests/support/temp_folder.h"

namespace harrow {

void PrintTo(const HidpiSheet& hidpi, std::ostream* out) {
    *out << hidpi.fileName;
}

}  // namespace harrow

namespace {

namespace fs = std::filesystem;

constexpr int kCardWidth = cardset::kCardWidth;
constexpr int kCardHeight = cardset::kCardHeight;
constexpr int kLastPictureCell = cardset::kFirstFoundationMarkCell + cardset::kSuitCount - 1;
const fs::path kDataFolder = fs::path(HARROW_CARD_SET).parent_path();

QImage sheetOf(const fs::path& cardSet) {
    const cardset::SheetLoadResult loaded = cardset::LoadCardSheet(cardSet.string());
    if (!loaded.sheet) return QImage();
    return QImage(reinterpret_cast<const uchar*>(loaded.sheet->pixels.data()), loaded.sheet->width,
                  loaded.sheet->height, QImage::Format_RGB32)
        .copy();
}

const QImage& harrowSheet() {
    static const QImage sheet = sheetOf(HARROW_CARD_SET);
    return sheet;
}

QImage largerSheet(const harrow::HidpiSheet& hidpi) {
    return QImage(QString::fromStdString((kDataFolder / hidpi.fileName).string()))
        .convertToFormat(QImage::Format_RGB32);
}

QSize cardAt(double scale) {
    return QSize(qRound(kCardWidth * scale), qRound(kCardHeight * scale));
}

QImage cardOf(const QImage& sheet, int cell, double scale) {
    const QSize card = cardAt(scale);
    return sheet.copy((cell % cardset::kSheetColumns) * card.width(), (cell / cardset::kSheetColumns) * card.height(),
                      card.width(), card.height());
}

int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Neither the card's white nor the ink of a pip: the grey or pink of a blurred edge.
bool isBlur(QRgb pixel) {
    const int lightest = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int darkest = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return darkest > 40 && darkest < 200 && lightest > 40;
}

int blurPixels(const QImage& card) {
    int count = 0;
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x) count += isBlur(card.pixel(x, y));
    return count;
}

// The converter's own pixel art, `margin` pixels wider: the frame and, on faces, the rank
// and suit labels in the top-right and bottom-left corners.
bool isConverterArt(int cell, int x, int y, int margin = 0) {
    const bool frame = x < 2 + margin || y < 2 + margin || x > kCardWidth - 3 - margin || y > kCardHeight - 3 - margin;
    const bool face = cell >= cardset::kFirstFaceCell && cell < cardset::kFirstFoundationMarkCell;
    const bool label = (x >= 75 - margin && y <= 22 + margin) || (x <= 12 + margin && y >= 107 - margin);
    return frame || (face && label);
}

class HarrowDrawnLarger : public ::testing::TestWithParam<harrow::HidpiSheet> {
protected:
    void SetUp() override {
        ASSERT_FALSE(harrowSheet().isNull()) << HARROW_CARD_SET;
        large_ = largerSheet(GetParam());
        ASSERT_EQ(large_.size(), harrowSheet().size() * GetParam().scale) << GetParam().fileName;
    }
    QImage large_;
};

// The labels and the frame are pixel art: each of their pixels fills every device pixel
// inside its square. The drawing, brought back to the card's pixels, is the same drawing:
// only the smoothing of edges may differ, and next to the labels, where bringing it back
// blends them in.
TEST_P(HarrowDrawnLarger, ShowsTheSameCardsAtMorePixels) {
    const double scale = GetParam().scale;
    for (int cell = cardset::kCardBackCell; cell <= kLastPictureCell; ++cell) {
        SCOPED_TRACE(testing::Message() << "cell " << cell);
        const QImage small = cardOf(harrowSheet(), cell, 1);
        const QImage large = cardOf(large_, cell, scale);
        const QImage brought = large.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int artMismatches = 0;
        int drawingMismatches = 0;
        int drawingPixels = 0;
        for (int y = 0; y < kCardHeight; ++y)
            for (int x = 0; x < kCardWidth; ++x) {
                if (!isConverterArt(cell, x, y, 1)) {
                    ++drawingPixels;
                    drawingMismatches += channelDistance(brought.pixel(x, y), small.pixel(x, y)) > 64;
                }
                if (!isConverterArt(cell, x, y)) continue;
                for (int v = static_cast<int>(std::ceil(y * scale)); v + 1 <= (y + 1) * scale; ++v)
                    for (int u = static_cast<int>(std::ceil(x * scale)); u + 1 <= (x + 1) * scale; ++u)
                        artMismatches += large.pixel(u, v) != small.pixel(x, y);
            }
        EXPECT_EQ(artMismatches, 0);
        EXPECT_LT(drawingMismatches, drawingPixels / 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, HarrowDrawnLarger, ::testing::ValuesIn(harrow::kHidpiSheets),
                         [](const auto& info) { return info.param.scale == 2 ? "Double" : "OneAndAHalf"; });

QImage onCardCanvas(double scale, const std::function<void(QPainter&)>& draw) {
    QImage canvas(QSize(kCardWidth, kCardHeight) * scale, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::magenta);
    QPainter painter(&canvas);
    draw(painter);
    painter.end();
    canvas.setDevicePixelRatio(1);
    return canvas;
}

// A card as the table shows it at `scale` when it draws from `sheet`, which was drawn at
// `drawnAt` and is scaled smoothly to `scale`.
QImage cardScaledFrom(const QImage& sheet, double drawnAt, double scale, int cell) {
    const QSize size(qRound(sheet.width() / drawnAt * scale), qRound(sheet.height() / drawnAt * scale));
    const QImage shown = sheet.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRectF card = game::CardPictures::cellRect(cell);
    return onCardCanvas(scale, [&](QPainter& painter) {
        painter.drawImage(QRectF(QPointF(0, 0), card.size()), shown,
                          QRectF(card.topLeft() * scale, card.size() * scale));
    });
}

QImage drawnCard(const game::CardPictures& pictures, double scale, int cell) {
    return onCardCanvas(scale, [&](QPainter& painter) { pictures.drawCell(painter, QPoint(0, 0), cell); });
}

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

constexpr int kTwoOfHearts = cardset::faceCell(cardset::cardCodeOf(1, cardset::Suit::Hearts));
constexpr int kQueenOfSpades = cardset::faceCell(cardset::cardCodeOf(cardset::kQueenRank, cardset::Suit::Spades));
constexpr std::array<int, 4> kShownCells = {cardset::kCardBackCell, kTwoOfHearts, kQueenOfSpades,
                                            cardset::kFirstFoundationMarkCell};

struct ScaleCase {
    double scale;
    const char* drawnFrom;  // the larger sheet, or null for the ordinary one
};

void PrintTo(const ScaleCase& scaleCase, std::ostream* out) {
    *out << "scale " << scaleCase.scale << " from " << (scaleCase.drawnFrom ? scaleCase.drawnFrom : "harrow.vxc");
}

class HarrowOnTheTable : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(HarrowOnTheTable, IsDrawnFromTheLargerSheetTheScaleTakes) {
    const ScaleCase& scaleCase = GetParam();
    game::CardPictures pictures;
    ASSERT_TRUE(pictures.load(HARROW_CARD_SET));
    pictures.setDeviceScale(scaleCase.scale);
    for (const int cell : kShownCells) {
        SCOPED_TRACE(testing::Message() << "cell " << cell);
        const auto from = std::ranges::find_if(harrow::kHidpiSheets, [&](const harrow::HidpiSheet& hidpi) {
            return scaleCase.drawnFrom && std::string(hidpi.fileName) == scaleCase.drawnFrom;
        });
        const QImage expected = from == harrow::kHidpiSheets.end()
                                    ? cardScaledFrom(harrowSheet(), 1, scaleCase.scale, cell)
                                    : cardScaledFrom(largerSheet(*from), from->scale, scaleCase.scale, cell);
        EXPECT_EQ(differingPixels(drawnCard(pictures, scaleCase.scale, cell), expected), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, HarrowOnTheTable,
                         ::testing::Values(ScaleCase{1.25, nullptr}, ScaleCase{1.5, "harrow@1.5x.png"},
                                           ScaleCase{1.75, "harrow@1.5x.png"}, ScaleCase{2, "harrow@2x.png"},
                                           ScaleCase{2.5, "harrow@2x.png"}),
                         [](const auto& info) { return "Scale" + std::to_string(qRound(info.param.scale * 100)); });

// The point of it all: at twice the pixels a pip's edge is one smoothed pixel, not the
// wide grey seam of the ordinary card scaled up.
TEST(HarrowAtTwice, HasSharperEdgesThanTheOrdinaryCardScaled) {
    game::CardPictures pictures;
    ASSERT_TRUE(pictures.load(HARROW_CARD_SET));
    pictures.setDeviceScale(2);
    const int sharp = blurPixels(drawnCard(pictures, 2, kTwoOfHearts));
    const int smooth = blurPixels(cardScaledFrom(harrowSheet(), 1, 2, kTwoOfHearts));
    EXPECT_LT(sharp, smooth / 4);
}

// At twice the pixels each corner pixel of a card is a square of four.
QImage withCorners(QImage card, QRgb colour) {
    for (const int x : {0, 1, card.width() - 2, card.width() - 1})
        for (const int y : {0, 1, card.height() - 2, card.height() - 1}) card.setPixel(x, y, colour);
    return card;
}

QRgb rgbOfPacked(std::uint32_t packed) {
    return qRgb(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

// The colours are given before the first drawing and again once the larger sheet is read.
TEST(HarrowAtTwice, TakesTheTableColoursIntoItsCornersAndEmptyPile) {
    game::CardPictures pictures;
    ASSERT_TRUE(pictures.load(HARROW_CARD_SET));
    pictures.setDeviceScale(2);
    const QImage larger = largerSheet(harrow::kHidpiSheets[1]);
    for (const auto& [corner, table] : {std::pair{0x00FF00u, 0xFF0000u}, std::pair{0xFF00FFu, 0x00FFFFu}}) {
        SCOPED_TRACE(testing::Message() << std::hex << "corners " << corner << " table " << table);
        pictures.RecolourCorners(corner, table);
        EXPECT_EQ(differingPixels(drawnCard(pictures, 2, kQueenOfSpades),
                                  withCorners(cardOf(larger, kQueenOfSpades, 2), rgbOfPacked(corner))),
                  0);
        const QImage emptyPile =
            onCardCanvas(2, [&](QPainter& painter) { pictures.drawEmptyPile(painter, QPoint(0, 0)); });
        EXPECT_EQ(
            differingPixels(emptyPile, withCorners(cardOf(larger, cardset::kCardBackCell, 2), rgbOfPacked(table))), 0);
    }
}

TEST(HarrowAtStartUp, IsDrawnLargerFromTheFolderItStartsIn) {
    const fixture::CurrentFolder dataFolder(kDataFolder);
    game::CardPictures pictures;
    ASSERT_TRUE(pictures.take(cardset::LoadCardSheet(fs::path(HARROW_CARD_SET).filename().string())));
    pictures.setDeviceScale(2);
    EXPECT_EQ(differingPixels(drawnCard(pictures, 2, kQueenOfSpades),
                              cardOf(largerSheet(harrow::kHidpiSheets[1]), kQueenOfSpades, 2)),
              0);
}

struct SetCase {
    const char* name;
    bool sheetsBeside;
    bool onePixelChanged;  // a player's own set, made from harrow
    bool drawnLarger;
};

void PrintTo(const SetCase& setCase, std::ostream* out) {
    *out << setCase.name;
}

class SetInAFolder : public ::testing::TestWithParam<SetCase> {};

// Whatever the set is called and wherever it lies, the larger sheets beside it are taken
// when they were drawn for it, and only then.
TEST_P(SetInAFolder, IsDrawnLargerOnlyFromSheetsDrawnForIt) {
    const SetCase& setCase = GetParam();
    const fixture::TempFolder folder;
    const fs::path set = fs::path(folder.str()) / "mine.vxc";
    fs::copy_file(HARROW_CARD_SET, set);
    if (setCase.onePixelChanged) {
        constexpr std::streamoff kAceOfClubsMiddle = cardset::kHeaderSize + cardset::kPcDirectRecordSize +
                                                     cardset::kPcRecordPrefixSize + 2 * (64 * kCardWidth + 44);
        std::fstream file(set, std::ios::binary | std::ios::in | std::ios::out);
        file.seekg(kAceOfClubsMiddle);
        const char low = static_cast<char>(file.get() ^ 0x1F);
        file.seekp(kAceOfClubsMiddle);
        file.put(low);
    }
    if (setCase.sheetsBeside)
        for (const harrow::HidpiSheet& hidpi : harrow::kHidpiSheets)
            fs::copy_file(kDataFolder / hidpi.fileName, fs::path(folder.str()) / hidpi.fileName);
    ASSERT_NE(sheetOf(set) == harrowSheet(), setCase.onePixelChanged);

    game::CardPictures pictures;
    ASSERT_TRUE(pictures.load(set.string()));
    pictures.setDeviceScale(2);
    const QImage expected = setCase.drawnLarger ? cardOf(largerSheet(harrow::kHidpiSheets[1]), kQueenOfSpades, 2)
                                                : cardScaledFrom(sheetOf(set), 1, 2, kQueenOfSpades);
    EXPECT_EQ(differingPixels(drawnCard(pictures, 2, kQueenOfSpades), expected), 0);
}

INSTANTIATE_TEST_SUITE_P(Sets, SetInAFolder,
                         ::testing::Values(SetCase{"HarrowWithItsSheets", true, false, true},
                                           SetCase{"HarrowAlone", false, false, false},
                                           SetCase{"PlayersOwnSetBesideHarrowsSheets", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
