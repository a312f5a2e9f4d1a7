#pragma once
// The seventeen 9 x 9 glyphs the converter paints onto card faces: ranks ace to king,
// then clubs, diamonds, hearts and spades. Drawn here as text so they can be read and
// corrected; stored as 81 bytes each, row by row, 1 for a set pixel.
#include <array>
#include <cstdint>

namespace converter {

inline constexpr int kGlyphSize = 9;
inline constexpr int kRankGlyphs = 13;
inline constexpr int kSuitGlyphs = 4;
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

// rank 1 (ace) to 13 (king); suit 0 clubs, 1 diamonds, 2 hearts, 3 spades
constexpr const Glyph& rankGlyph(int rank) {
    return kGlyphs[rank - 1];
}
constexpr const Glyph& suitGlyph(int suit) {
    return kGlyphs[kRankGlyphs + suit];
}

}  // namespace converter
