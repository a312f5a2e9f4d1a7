/*
 * Checks how rank and suit boxes are drawn into the corners of an 88 by 130 card picture. The
 * picture is filled with a marker value before drawing, so a test can tell skipped pixels from
 * painted ones. Glyphs are compared with small text pictures, box sizes by counting painted
 * pixels, and the remaining details by probing single pixels. Faces are numbered 1 to 52, four to
 * a rank from the aces up, with the suits in the order clubs, diamonds, hearts, spades.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "converter/core/card_symbols.h"

using converter::DrawCardSymbols;
using converter::SymbolMode;

namespace {

constexpr int kWidth = 88;
constexpr int kHeight = 130;
// Must differ from the four symbol colours, because a pixel counts as painted once it no longer
// holds this value.
constexpr std::uint8_t kUntouched = 0xEE;
constexpr converter::SymbolColours<std::uint8_t> kColours{1, 2, 3, 4};  // frame, background, black, red
// Must stay in step with kColours: the drawing receives that struct, while the expectations use
// these constants.
constexpr std::uint8_t kFrame = 1, kBackground = 2, kBlack = 3, kRed = 4;

using Pixels = std::array<std::uint8_t, kWidth * kHeight>;

// Fills first and draws second, so whatever the drawing leaves alone still reads kUntouched.
Pixels drawn(int k, SymbolMode mode) {
    Pixels pixels;
    pixels.fill(kUntouched);
    DrawCardSymbols<std::uint8_t>(pixels, k, mode, kColours);
    return pixels;
}

// Rows lie one after another from y 0, so (81, 2) is element 2 * 88 + 81 = 257. Nothing checks the
// range: an x of 88 would read the next row.
std::uint8_t at(const Pixels& pixels, int x, int y) {
    return pixels[y * kWidth + x];
}

// Glyphs as they are drawn on the cards, to check the stored tables against.
constexpr const char* kAce[] = {"...###...", "..#####..", ".##...##.", ".##...##.", ".#######.",
                                ".##...##.", ".##...##.", ".##...##.", ".##...##."};
constexpr const char* kClub[] = {"....#....", "...###...", "....#....", "..#.#.#..", ".#######.",
                                 "..#.#.#..", "....#....", "....#....", "...###..."};
constexpr const char* kKing[] = {".##...##.", ".##..##..", ".##.##...", ".####....", ".###.....",
                                 ".####....", ".##.##...", ".##..##..", ".##...##."};
constexpr const char* kHeart[] = {"..#...#..", ".###.###.", ".#######.", ".#######.", "..#####..",
                                  "...###...", "...###...", "....#....", "....#...."};

// Takes nine strings of nine characters. Cells without '#' must hold the background, not
// kUntouched, so this also shows that the box was filled behind the glyph.
void expectGlyph(const Pixels& pixels, const char* const* art, int left, int top, std::uint8_t ink) {
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const std::uint8_t expected = art[row][column] == '#' ? ink : kBackground;
            EXPECT_EQ(at(pixels, left + column, top + row), expected)
                << "glyph at " << left << "," << top << " row " << row << " column " << column;
        }
    }
}

}  // namespace

TEST(DrawCardSymbols, EachStylePaintsItsBoxesOnFacesOnly) {
    struct Case {
        SymbolMode mode;
        int pixels;
    };
    // A big box is 13 by 23 pixels, a small one 13 by 13, and both lose three pixels at each of
    // their four corners: 13 * 23 - 12 = 287 and 13 * 13 - 12 = 157. The factor in front is the
    // number of boxes.
    const Case cases[] = {{SymbolMode::None, 0},
                          {SymbolMode::BigRight, 2 * 287},
                          {SymbolMode::BigLeft, 2 * 287},
                          {SymbolMode::SmallAll, 4 * 157},
                          {SymbolMode::SmallTop, 2 * 157}};
    for (const Case& c : cases) {
        // 1, 26 and 52 are faces; 0, 53 and 56 are other pictures of the series; -1 and 57 lie
        // just outside it and must leave the picture alone.
        for (const int k : {0, 1, 26, 52, 53, 56, -1, 57}) {
            const Pixels pixels = drawn(k, c.mode);
            const auto painted = std::count_if(pixels.begin(), pixels.end(), [](auto p) { return p != kUntouched; });
            const bool face = k >= 1 && k <= 52;
            EXPECT_EQ(painted, face ? c.pixels : 0) << "style " << static_cast<int>(c.mode) << " picture " << k;
            // The frame's own corner is never painted over.
            for (const auto& [x, y] : {std::pair{0, 0},
                                       {1, 0},
                                       {0, 1},
                                       {87, 0},
                                       {86, 0},
                                       {87, 1},
                                       {0, 129},
                                       {1, 129},
                                       {0, 128},
                                       {87, 129},
                                       {86, 129},
                                       {87, 128}}) {
                EXPECT_EQ(at(pixels, x, y), kUntouched) << x << "," << y;
            }
        }
    }
}

TEST(DrawCardSymbols, BigRightPutsRankAboveSuitInTwoCorners) {
    const Pixels pixels = drawn(1, SymbolMode::BigRight);  // ace of clubs
    expectGlyph(pixels, kAce, 77, 2, kBlack);
    expectGlyph(pixels, kClub, 77, 12, kBlack);
    // The lower box is the upper one moved 75 left and 107 down, so 77 becomes 2 and 2 becomes
    // 109. The glyphs stay upright there.
    expectGlyph(pixels, kAce, 2, 109, kBlack);
    expectGlyph(pixels, kClub, 2, 119, kBlack);
    // The box frame with its cut corners, and the background row between the glyphs.
    for (int x = 77; x <= 85; ++x) EXPECT_EQ(at(pixels, x, 0), kFrame) << x;
    // The frame runs along y 0 from x 77 and down x 75 from y 2; (76, 1) is the diagonal step
    // joining the two, and (75, 1) is already outside it.
    EXPECT_EQ(at(pixels, 76, 1), kFrame);
    EXPECT_EQ(at(pixels, 86, 1), kFrame);
    EXPECT_EQ(at(pixels, 75, 2), kFrame);
    EXPECT_EQ(at(pixels, 87, 20), kFrame);
    EXPECT_EQ(at(pixels, 75, 1), kUntouched);
    for (int x = 76; x <= 86; ++x) EXPECT_EQ(at(pixels, x, 11), kBackground) << x;
    for (int x = 2; x <= 10; ++x) EXPECT_EQ(at(pixels, x, 129), kFrame) << x;
    // The lower box covers x 0 to 12 and y 107 to 129, which makes this its cut upper right
    // corner.
    EXPECT_EQ(at(pixels, 12, 107), kUntouched);
}

TEST(DrawCardSymbols, OtherStylesPlaceTheirGlyphs) {
    const Pixels bigLeft = drawn(52, SymbolMode::BigLeft);  // king of spades
    expectGlyph(bigLeft, kKing, 2, 2, kBlack);
    expectGlyph(bigLeft, kKing, 77, 109, kBlack);

    // Suits go to the upper left and lower right, ranks to the other two corners.
    const Pixels smallAll = drawn(3, SymbolMode::SmallAll);  // ace of hearts
    expectGlyph(smallAll, kHeart, 2, 2, kRed);
    expectGlyph(smallAll, kAce, 77, 2, kRed);
    expectGlyph(smallAll, kAce, 2, 119, kRed);
    expectGlyph(smallAll, kHeart, 77, 119, kRed);

    const Pixels smallTop = drawn(51, SymbolMode::SmallTop);  // king of hearts
    expectGlyph(smallTop, kHeart, 2, 2, kRed);
    expectGlyph(smallTop, kKing, 77, 2, kRed);
    // This point lies inside the lower left box that SmallAll would paint.
    EXPECT_EQ(at(smallTop, 5, 121), kUntouched);
}

TEST(DrawCardSymbols, SuitsTakeTheirColours) {
    // Pixel (81, 2) is set in every ace glyph: black clubs and spades, red diamonds and hearts.
    const std::uint8_t expected[] = {kBlack, kRed, kRed, kBlack};
    for (int suit = 0; suit < 4; ++suit) {
        EXPECT_EQ(at(drawn(1 + suit, SymbolMode::BigRight), 81, 2), expected[suit]) << suit;
        EXPECT_EQ(at(drawn(49 + suit, SymbolMode::BigRight), 78, 2), expected[suit]) << suit;  // kings
    }
}

TEST(DrawCardSymbols, TenUsesAllNineGlyphColumns) {
    const Pixels pixels = drawn(37, SymbolMode::BigLeft);  // ten of clubs, glyph row 1 at y 3
    EXPECT_EQ(at(pixels, 0, 3), kFrame);
    EXPECT_EQ(at(pixels, 1, 3), kBackground);
    // The ink reaches both end columns, 2 and 10, so only the background columns 1 and 11 part it
    // from the frame.
    for (const int x : {2, 3, 4, 6, 7, 9, 10}) EXPECT_EQ(at(pixels, x, 3), kBlack) << x;
    for (const int x : {5, 8}) EXPECT_EQ(at(pixels, x, 3), kBackground) << x;
    EXPECT_EQ(at(pixels, 11, 3), kBackground);
    EXPECT_EQ(at(pixels, 12, 3), kFrame);
}

TEST(DrawCardSymbols, ColourWordsAreDrawnLikeIndices) {
    // The filler is none of the four colour words, which lets the last check count unpainted
    // pixels.
    std::vector<std::uint16_t> words(kWidth * kHeight, 0x1234);
    const converter::SymbolColours<std::uint16_t> colours{0x0000, 0x7FFF, 0x0000, 0x6422};
    // A vector's length is not part of its type, so the fixed-size span is built by hand; the
    // count passed must equal 88 * 130.
    DrawCardSymbols<std::uint16_t>(std::span<std::uint16_t, kWidth * kHeight>(words.data(), words.size()), 2,
                                   SymbolMode::BigRight, colours);
    EXPECT_EQ(words[2 * kWidth + 81], 0x6422);  // ace of diamonds
    EXPECT_EQ(words[2 * kWidth + 77], 0x7FFF);
    EXPECT_EQ(words[0 * kWidth + 80], 0x0000);
    EXPECT_EQ(std::count(words.begin(), words.end(), 0x1234), kWidth * kHeight - 2 * 287);
}
