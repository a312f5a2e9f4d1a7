#pragma once
// The seventeen 9 x 9 glyphs the converter paints onto card faces: ranks ace to king,
// then clubs, diamonds, hearts and spades. Drawn here as text so they can be read and
// corrected; stored as 81 bytes each, row by row, 1 for a set pixel.
#include <array>
#include <cstdint>

#include "cardset/card_identity.h"

namespace converter {

inline constexpr int kGlyphSize = 9;
inline constexpr int kRankGlyphs = cardset::kRankCount;
inline constexpr int kSuitGlyphs = cardset::kSuitCount;
inline constexpr int kGlyphCount = kRankGlyphs + kSuitGlyphs;

using Glyph = std::array<std::uint8_t, kGlyphSize * kGlyphSize>;

namespace glyph_art {

using Art = std::array<const char*, kGlyphSize>;

inline constexpr std::array<Art, kGlyphCount> kArt = {{
    // ace
    {"...###...", "..#####..", ".##...##.", ".##...##.", ".#######.", ".##...##.", ".##...##.", ".##...##.",
     ".##...##."},
    // two
    {"..#####..", ".##...##.", "......##.", ".....##..", "....##...", "...##....", "..##.....", ".##......",
     ".#######."},
    // three
    {"..#####..", ".##...##.", "......##.", "......##.", "...####..", "......##.", "......##.", ".##...##.",
     "..#####.."},
    // four
    {".....##..", "....###..", "...####..", "..##.##..", ".##..##..", ".#######.", ".....##..", ".....##..",
     ".....##.."},
    // five
    {".#######.", ".##......", ".##......", ".######..", "......##.", "......##.", "......##.", ".##...##.",
     "..#####.."},
    // six
    {"...####..", "..##.....", ".##......", ".##......", ".######..", ".##...##.", ".##...##.", ".##...##.",
     "..#####.."},
    // seven
    {".#######.", "......##.", "......##.", ".....##..", "....##...", "...##....", "...##....", "...##....",
     "...##...."},
    // eight
    {"..#####..", ".##...##.", ".##...##.", ".##...##.", "..#####..", ".##...##.", ".##...##.", ".##...##.",
     "..#####.."},
    // nine
    {"..#####..", ".##...##.", ".##...##.", ".##...##.", "..######.", "......##.", "......##.", ".....##..",
     "..####..."},
    // ten
    {".##..###.", "###.##.##", ".##.##.##", ".##.##.##", ".##.##.##", ".##.##.##", ".##.##.##", ".##.##.##",
     ".##..###."},
    // jack
    {"......##.", "......##.", "......##.", "......##.", "......##.", "......##.", "......##.", ".##...##.",
     "..#####.."},
    // queen
    {"..#####..", ".##...##.", ".##...##.", ".##...##.", ".##...##.", ".##...##.", ".##...##.", ".##.####.",
     "..#######"},
    // king
    {".##...##.", ".##..##..", ".##.##...", ".####....", ".###.....", ".####....", ".##.##...", ".##..##..",
     ".##...##."},
    // clubs
    {"....#....", "...###...", "....#....", "..#.#.#..", ".#######.", "..#.#.#..", "....#....", "....#....",
     "...###..."},
    // diamonds
    {"....#....", "...###...", "...###...", "..#####..", ".#######.", "..#####..", "...###...", "...###...",
     "....#...."},
    // hearts
    {"..#...#..", ".###.###.", ".#######.", ".#######.", "..#####..", "...###...", "...###...", "....#....",
     "....#...."},
    // spades
    {"....#....", "...###...", "..#####..", ".#######.", ".#######.", ".#######.", "..#.#.#..", "....#....",
     "...###..."},
}};

constexpr Glyph toGlyph(const Art& art) {
    Glyph glyph{};
    for (int row = 0; row < kGlyphSize; ++row) {
        for (int column = 0; column < kGlyphSize; ++column) {
            glyph[row * kGlyphSize + column] = art[row][column] == '#' ? 1 : 0;
        }
    }
    return glyph;
}

constexpr std::array<Glyph, kGlyphCount> toGlyphs() {
    std::array<Glyph, kGlyphCount> glyphs{};
    for (int n = 0; n < kGlyphCount; ++n) glyphs[n] = toGlyph(kArt[n]);
    return glyphs;
}

}  // namespace glyph_art

inline constexpr std::array<Glyph, kGlyphCount> kGlyphs = glyph_art::toGlyphs();

// The art runs in the card set's order of ranks and suits.
constexpr const Glyph& rankGlyph(int rank) {
    return kGlyphs[rank];
}
constexpr const Glyph& suitGlyph(cardset::Suit suit) {
    return kGlyphs[kRankGlyphs + static_cast<int>(suit)];
}

}  // namespace converter
