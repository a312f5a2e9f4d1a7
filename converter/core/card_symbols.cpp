/*
 * Paints rank and suit boxes directly into a card's pixels. DrawCardSymbols turns the picture
 * number into two glyphs and an ink, finds the mode in kStyles and passes each of its boxes to
 * paintBox, which asks BoxGlyphs row by row which glyph to draw. Nothing is clipped, so every
 * placement in the table must keep its box inside the card.
 */
#include "converter/core/card_symbols.h"

#include "cardset/card_identity.h"
#include "converter/core/glyphs.h"

namespace converter {
namespace {

constexpr int kBoxWidth = 13;
constexpr int kGlyphLeft = 2;  // box column of the glyph's first column

enum class BoxContent { RankAndSuit, Rank, Suit };

struct BoxPlacement {
    BoxContent content;
    int x;
    int y;
};

// Entries past count are zeroed, which reads as a RankAndSuit box at 0, 0, so a loop must stop at
// count.
struct StyleBoxes {
    SymbolMode mode;
    std::array<BoxPlacement, 4> boxes;
    int count;
};

// Right and bottom boxes end flush with the 88 x 130 card: 75 + 13 = 88, 107 + 23 = 130 for a tall
// box and 117 + 13 = 130 for a small one. SymbolMode::None has no row here, so it paints nothing.
constexpr std::array<StyleBoxes, 4> kStyles = {{
    {SymbolMode::BigRight, {{{BoxContent::RankAndSuit, 75, 0}, {BoxContent::RankAndSuit, 0, 107}}}, 2},
    {SymbolMode::BigLeft, {{{BoxContent::RankAndSuit, 0, 0}, {BoxContent::RankAndSuit, 75, 107}}}, 2},
    {SymbolMode::SmallAll,
     {{{BoxContent::Suit, 0, 0}, {BoxContent::Rank, 75, 0}, {BoxContent::Rank, 0, 117}, {BoxContent::Suit, 75, 117}}},
     4},
    {SymbolMode::SmallTop, {{{BoxContent::Suit, 0, 0}, {BoxContent::Rank, 75, 0}}}, 2},
}};

// One or two glyphs stacked with a background row between them.
struct BoxGlyphs {
    const Glyph* upper;
    const Glyph* lower;  // null in a small box
    // A small box is frame, blank row, 9 glyph rows, blank row, frame: 13. A second glyph and the
    // blank row before it add 10.
    int height() const { return lower ? 23 : 13; }
    const Glyph* atRow(int v) const {
        if (v >= 2 && v <= 10) return upper;
        if (lower && v >= 12 && v <= 20) return lower;
        return nullptr;
    }
    // Valid only for rows where atRow gives a glyph: rows 2 and 12 both map to glyph row 0, while
    // row 11 would give -1.
    int glyphRow(int v) const { return v <= 10 ? v - 2 : v - 12; }
};

template <class Pixel>
void paintBox(CardPixels<Pixel> pixels, int left, int top, const BoxGlyphs& glyphs, Pixel ink,
              const SymbolColours<Pixel>& colours) {
    const int height = glyphs.height();
    const auto set = [&](int u, int v, Pixel colour) { pixels[(top + v) * cardset::kCardWidth + left + u] = colour; };
    for (int v = 0; v < height; ++v) {
        if (v == 0 || v == height - 1) {
            // The frame starts at column 2 here, at column 1 in the next row and at column 0 after
            // that. The pixels outside this cut corner are not touched, so the artwork shows
            // there.
            for (int u = 2; u <= 10; ++u) set(u, v, colours.frame);
        } else if (v == 1 || v == height - 2) {
            set(1, v, colours.frame);
            set(11, v, colours.frame);
            for (int u = 2; u <= 10; ++u) set(u, v, colours.background);
        } else {
            set(0, v, colours.frame);
            set(kBoxWidth - 1, v, colours.frame);
            const Glyph* glyph = glyphs.atRow(v);
            for (int u = 1; u <= 11; ++u) {
                const int column = u - kGlyphLeft;
                // Columns 1 and 11 of the box give -1 and 9, outside the glyph, and become its
                // background margin.
                const bool inked = glyph && column >= 0 && column < kGlyphSize &&
                                   (*glyph)[glyphs.glyphRow(v) * kGlyphSize + column] != 0;
                set(u, v, inked ? ink : colours.background);
            }
        }
    }
}

}  // namespace

template <class Pixel>
void DrawCardSymbols(CardPixels<Pixel> pixels, int k, SymbolMode mode, const SymbolColours<Pixel>& colours) {
    // Must come first: the card code worked out below is meant for face pictures only.
    if (!cardset::isPcFacePicture(k)) return;
    const int cardCode = cardset::cardCodeOfPcPicture(k);
    const cardset::Suit suit = cardset::suitOf(cardCode);
    const Glyph& rankArt = rankGlyph(cardset::rankOf(cardCode));
    const Glyph& suitArt = suitGlyph(suit);
    const Pixel ink = cardset::isRed(suit) ? colours.red : colours.black;
    for (const StyleBoxes& style : kStyles) {
        if (style.mode != mode) continue;
        for (int n = 0; n < style.count; ++n) {
            const BoxPlacement& box = style.boxes[n];
            const BoxGlyphs glyphs = box.content == BoxContent::RankAndSuit ? BoxGlyphs{&rankArt, &suitArt}
                                     : box.content == BoxContent::Rank      ? BoxGlyphs{&rankArt, nullptr}
                                                                            : BoxGlyphs{&suitArt, nullptr};
            paintBox(pixels, box.x, box.y, glyphs, ink, colours);
        }
    }
}

// The template's body is visible only in this source, so other sources can link to just the pixel
// types instantiated here.
template void DrawCardSymbols<std::uint8_t>(CardPixels<std::uint8_t>, int, SymbolMode,
                                            const SymbolColours<std::uint8_t>&);
template void DrawCardSymbols<std::uint16_t>(CardPixels<std::uint16_t>, int, SymbolMode,
                                             const SymbolColours<std::uint16_t>&);

}  // namespace converter
