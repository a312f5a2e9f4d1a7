#pragma once
// Symbols and frames of a paletted picture need black, white and a red in the picture's
// own palette. Each is looked up among the 256 entries; when one is missing, the entry of
// one of the three closest pairs of entries is given up for it and its pixels are drawn
// with the entry it was paired with.
#include <array>
#include <cstdint>

namespace converter {

inline constexpr int kPaletteEntries = 256;

using Palette = std::array<std::uint16_t, kPaletteEntries>;  // ColourWords
using RemapTable = std::array<std::uint8_t, kPaletteEntries>;

struct PairSlot {
    int distance = 0;
    int first = 0;
    int second = 0;
};

// The three closest pairs of the last analysis. Only the distances are reset for the
// next one; a pair is replaced only by a closer one, so slots that no pair beats keep the
// pairs of an earlier picture.
using PairSlots = std::array<PairSlot, 3>;

struct PaletteAnalysis {
    RemapTable Remap{};  // source index -> stored index
    int BlackIndex = 0;
    int WhiteIndex = 0;
    int RedIndex = 0;
    int BorderIndex = 0;
};

// Finds or makes the three colours in `palette`, overwriting the entries it frees.
PaletteAnalysis AnalysePalette(Palette& palette, bool borderWhite, PairSlots& pairSlots);

}  // namespace converter
