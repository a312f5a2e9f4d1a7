#pragma once
// Rank and suit labels painted into the corners of framed card faces, so artwork
// without printed indices still plays: white boxes with a frame whose corners are cut by
// two pixels, holding 9 x 9 glyphs. Works on 88 x 130 record pixels, top row first:
// palette indices or ColourWords.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "cardset/format.h"

namespace converter {

enum class SymbolMode { None = 0, BigRight = 1, BigLeft = 2, SmallAll = 3, SmallTop = 4 };

struct SymbolStyleItem {
    std::string_view caption;
    SymbolMode mode;
};

// The Symbols choices as the window lists them, in order.
inline constexpr std::array<SymbolStyleItem, 5> kSymbolStyleItems = {{
    {"Big &Right", SymbolMode::BigRight},
    {"Big &Left", SymbolMode::BigLeft},
    {"Small &All", SymbolMode::SmallAll},
    {"Small &Top", SymbolMode::SmallTop},
    {"&None", SymbolMode::None},
}};

template <class Pixel>
struct SymbolColours {
    Pixel frame;       // the picture's border colour
    Pixel background;  // white
    Pixel black;       // clubs and spades
    Pixel red;         // diamonds and hearts
};

template <class Pixel>
using CardPixels = std::span<Pixel, cardset::kCardPixels>;

// Labels the face on picture k of a series, numbered as a PC set's pictures; the back
// and the foundation marks stay as they are.
template <class Pixel>
void DrawCardSymbols(CardPixels<Pixel> pixels, int k, SymbolMode mode, const SymbolColours<Pixel>& colours);

}  // namespace converter
