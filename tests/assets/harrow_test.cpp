/*
 * Checks the Harrow card set by its decoded pixels, without a reference image. The set is loaded
 * once, on first use, and shared by the tests; SetUp stops a test when there is no sheet, which
 * the pixel helpers rely on because they dereference it unchecked. The helpers turn a cell and a
 * point inside it into a colour, sort colours into rough classes and count connected shapes, and
 * the tests combine them to recognise frames, labels, pips and symmetry.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "cardset/cardset.h"

namespace {

constexpr int kCellWidth = 88;
constexpr int kCellHeight = 130;
// The top byte belongs to the stored word, so a comparison with pixel() needs it set; rgb() drops
// it.
constexpr std::uint32_t kBlack = 0xFF000000;
// Suit numbers follow the file's order within a rank, since faceCell adds them straight into the
// card code.
constexpr int kClubs = 0;
constexpr int kDiamonds = 1;
constexpr int kHearts = 2;
constexpr int kSpades = 3;

struct Rgb {
    int r, g, b;
};

const cardset::SheetLoadResult& harrow() {
    static const cardset::SheetLoadResult loaded = cardset::LoadCardSheet(HARROW_CARD_SET);
    return loaded;
}

// The point is relative to the cell and is not checked. With eight columns, cell 10 at (5, 7) is
// sheet pixel (2 * 88 + 5, 130 + 7), that is (181, 137).
std::uint32_t pixel(int cell, int x, int y) {
    const cardset::CardSheet& sheet = *harrow().sheet;
    const int sheetX = (cell % cardset::kSheetColumns) * kCellWidth + x;
    const int sheetY = (cell / cardset::kSheetColumns) * kCellHeight + y;
    return sheet.pixels[static_cast<std::size_t>(sheetY * sheet.width + sheetX)];
}

Rgb rgb(int cell, int x, int y) {
    const std::uint32_t p = pixel(cell, x, y);
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

// Ranks count from 1 for the ace, so the queen of spades is (12 - 1) * 4 + 3, code 47.
int faceCell(int rank, int suit) {
    return cardset::faceCell((rank - 1) * 4 + suit);
}

// The colour classes leave gaps between them: a half-tone of a smoothed edge, such as grey 128, is
// neither red, dark nor white, so it cannot join two pips or count as one.
bool isRed(Rgb c) {
    return c.r >= 150 && c.g < 100 && c.b < 100;
}
bool isDark(Rgb c) {
    return c.r < 90 && c.g < 90 && c.b < 90;
}
bool isWhite(Rgb c) {
    return c.r >= 240 && c.g >= 240 && c.b >= 240;
}
bool alike(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 48 && std::abs(a.g - b.g) <= 48 && std::abs(a.b - b.b) <= 48;
}

// Inside the frame and its rounded corners, outside the two rank-and-suit boxes: the
// artwork's own pixels.
bool isArtwork(int x, int y) {
    if (x < 2 || x > kCellWidth - 3 || y < 2 || y > kCellHeight - 3) return false;
    // The two boxes swap places under a half turn: corner (75, 22) goes to (87 - 75, 129 - 22),
    // which is (12, 107).
    const bool topRightBox = x >= 75 && y <= 22;
    const bool bottomLeftBox = x <= 12 && y >= 107;
    return !topRightBox && !bottomLeftBox;
}

// Separate shapes of artwork pixels that pass `inked`, joined through their four neighbours.
int countShapes(int cell, const std::function<bool(Rgb)>& inked) {
    std::vector<char> seen(kCellWidth * kCellHeight, 0);
    auto take = [&](int x, int y) {
        // isArtwork has to be asked first, as it keeps points outside the cell away from the index
        // into seen and from the sheet.
        if (!isArtwork(x, y) || seen[static_cast<std::size_t>(y * kCellWidth + x)] || !inked(rgb(cell, x, y)))
            return false;
        // Marking on acceptance, not when popped, means no pixel enters the stack twice.
        seen[static_cast<std::size_t>(y * kCellWidth + x)] = 1;
        return true;
    };
    int shapes = 0;
    for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x) {
            // A pixel accepted here starts a new shape, because the fill below has already marked
            // all of each earlier one.
            if (!take(x, y)) continue;
            ++shapes;
            std::vector<std::pair<int, int>> open{{x, y}};
            while (!open.empty()) {
                const auto [px, py] = open.back();
                open.pop_back();
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (take(px + dx, py + dy)) open.emplace_back(px + dx, py + dy);
            }
        }
    return shapes;
}

int differingPixels(int cellA, int cellB) {
    int count = 0;
    for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x) count += pixel(cellA, x, y) != pixel(cellB, x, y);
    return count;
}

class HarrowSet : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harrow().sheet) << HARROW_CARD_SET << " did not load"; }
};

TEST_F(HarrowSet, IsAPcSetWithEveryPictureFramedInBlack) {
    EXPECT_EQ(harrow().kind, cardset::Variant::Pc);
    // The range starts at the back because a PC set's picture 0 fills that cell; the last four
    // cells are the foundation marks.
    for (int cell = cardset::kCardBackCell; cell < cardset::kFirstFoundationMarkCell + 4; ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(pixel(cell, 0, 64), kBlack);
        EXPECT_EQ(pixel(cell, kCellWidth - 1, 64), kBlack);
        EXPECT_EQ(pixel(cell, 44, 0), kBlack);
        EXPECT_EQ(pixel(cell, 44, kCellHeight - 1), kBlack);
        // The picture's own edge is white, so the frame stands out as a line.
        EXPECT_TRUE(isWhite(rgb(cell, 1, 64)));
        EXPECT_TRUE(isWhite(rgb(cell, kCellWidth - 2, 64)));
    }
}

TEST_F(HarrowSet, AceOfClubsIsLabelledTopRightWithABlackAce) {
    constexpr std::array<const char*, 9> kAceGlyph = {"...###...", "..#####..", ".##...##.", ".##...##.", ".#######.",
                                                      ".##...##.", ".##...##.", ".##...##.", ".##...##."};
    const int aceOfClubs = faceCell(1, kClubs);
    for (int v = 0; v < 9; ++v)
        for (int u = 0; u < 9; ++u) {
            SCOPED_TRACE(testing::Message() << "glyph row " << v << " column " << u);
            // The glyph covers x 77 to 85 and y 2 to 10, inside the label box that isArtwork
            // leaves out, so it never adds to a shape count.
            if (kAceGlyph[v][u] == '#')
                EXPECT_EQ(pixel(aceOfClubs, 77 + u, 2 + v), kBlack);
            else
                EXPECT_TRUE(isWhite(rgb(aceOfClubs, 77 + u, 2 + v)));
        }
}

// Every number card shows as many separate pips as its rank, all in its suit's colour,
// which also proves the faces follow the file's order of ranks and suits.
TEST_F(HarrowSet, NumberCardsShowTheirRankInPipsOfTheirSuitColour) {
    for (int rank = 2; rank <= 10; ++rank)
        for (int suit = kClubs; suit <= kSpades; ++suit) {
            SCOPED_TRACE(testing::Message() << "rank " << rank << " suit " << suit);
            const int cell = faceCell(rank, suit);
            const bool red = suit == kDiamonds || suit == kHearts;
            EXPECT_EQ(countShapes(cell, red ? isRed : isDark), rank);
            // The opposite colour must be absent too, or a card with a few stray pips of the wrong
            // colour would pass.
            EXPECT_EQ(countShapes(cell, red ? isDark : isRed), 0);
        }
}

TEST_F(HarrowSet, RedAcesHaveOneLargeRedPipInTheMiddle) {
    for (const int suit : {kDiamonds, kHearts}) {
        const int cell = faceCell(1, suit);
        EXPECT_EQ(countShapes(cell, isRed), 1);
        EXPECT_TRUE(isRed(rgb(cell, 44, 65)));
        // Points ten rows above and below the middle make sure the single shape is a tall one and
        // not a small pip.
        EXPECT_TRUE(isRed(rgb(cell, 44, 55)));
        EXPECT_TRUE(isRed(rgb(cell, 44, 75)));
    }
}

// Court figures are double-ended: turning the card half round shows the same picture, up
// to the rounding of edges that the drawing smooths.
TEST_F(HarrowSet, CourtCardsAreTheSameUpsideDown) {
    for (int rank = 11; rank <= 13; ++rank)
        for (int suit = kClubs; suit <= kSpades; ++suit) {
            SCOPED_TRACE(testing::Message() << "rank " << rank << " suit " << suit);
            const int cell = faceCell(rank, suit);
            int differing = 0;
            int coloured = 0;
            for (int y = 1; y < kCellHeight - 1; ++y)
                for (int x = 1; x < kCellWidth - 1; ++x) {
                    if (!isArtwork(x, y) || !isArtwork(kCellWidth - 1 - x, kCellHeight - 1 - y)) continue;
                    // Point (10, 20) is compared with (77, 109), and later the other way round, so
                    // a mismatching pair counts twice.
                    differing += !alike(rgb(cell, x, y), rgb(cell, kCellWidth - 1 - x, kCellHeight - 1 - y));
                    coloured += !isWhite(rgb(cell, x, y));
                }
            // Without this floor a blank card would pass as symmetrical. At 3001 coloured pixels
            // the limit below allows 29 differing ones.
            EXPECT_GT(coloured, 3000);
            EXPECT_LT(differing, coloured / 100);
        }
}

TEST_F(HarrowSet, BackDiffersFromEveryFace) {
    for (int face = 0; face < 52; ++face) {
        SCOPED_TRACE(face);
        EXPECT_GT(differingPixels(cardset::kCardBackCell, cardset::faceCell(face)), kCellWidth * kCellHeight / 2);
    }
}

// Any Ace may start any foundation, so the four marks are one picture that names no suit;
// it is still a mark, not an empty field: something is drawn in its middle.
TEST_F(HarrowSet, FoundationMarksAreOneMarkForAnyAce) {
    const int first = cardset::kFirstFoundationMarkCell;
    for (int mark = 1; mark < 4; ++mark) {
        SCOPED_TRACE(testing::Message() << "mark " << mark);
        EXPECT_EQ(differingPixels(first, first + mark), 0);
    }
    // The field colour is sampled left of the area scanned below; more than 400 of that area's
    // 2000 pixels must differ from it.
    const std::uint32_t field = pixel(first, 14, 64);
    int drawn = 0;
    for (int y = 40; y < 90; ++y)
        for (int x = 24; x < 64; ++x) drawn += pixel(first, x, y) != field;
    EXPECT_GT(drawn, 400);
}

}  // namespace
