#pragma once
// Harrow for scaled desktops: the same cards drawn again at 1.5 and 2 times their pixels,
// kept beside harrow.vxc as PNG sheets laid out cell for cell like the game's sheet. Each
// carries the fingerprint of the sheet it was drawn for, so the game takes it for that set
// only, never for a player's own set that happens to lie beside it. Pure C++: make_harrow
// writes what the game reads by these names and rules.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "cardset/format.h"

namespace harrow {

struct HidpiSheet {
    double scale;  // device pixels per card pixel
    const char* fileName;
};

inline constexpr std::array<HidpiSheet, 2> kHidpiSheets = {{{1.5, "harrow@1.5x.png"}, {2.0, "harrow@2x.png"}}};

// The PNG text entry that holds sheetFingerprint of the sheet, in hexadecimal.
inline constexpr const char* kFingerprintKey = "HarrowSheet";

// The sheet a table drawn at `deviceScale` starts from: the 2x above 1.75, the 1.5x above
// 1.25, none up to 1.25, where the ordinary sheet scales well enough.
constexpr const HidpiSheet* hidpiSheetFor(double deviceScale) {
    if (deviceScale > 1.75) return &kHidpiSheets[1];
    if (deviceScale > 1.25) return &kHidpiSheets[0];
    return nullptr;
}

// The first device pixel of card pixel `i` of `count` along one side: i * scale rounded,
// halves towards the middle of the card, so that both edges of a card get pixels of the
// same widths (a 1.5x frame is two pixels wide on every side).
inline int scaledEdge(int i, int count, double scale) {
    const double edge = i * scale;
    return static_cast<int>(2 * i < count ? std::floor(edge + 0.5) : std::ceil(edge - 0.5));
}

// FNV-1a over a sheet's pixels, `width` to a row, leaving out the top and bottom row of
// every cell: the game paints the corners on those in the table's colours.
inline std::uint64_t sheetFingerprint(std::span<const std::uint32_t> pixels, int width) {
    std::uint64_t hash = 14695981039346656037ull;
    const std::size_t rowLength = static_cast<std::size_t>(width);
    for (std::size_t top = 0, row = 0; top + rowLength <= pixels.size(); top += rowLength, ++row) {
        const std::size_t rowInCell = row % cardset::kCardHeight;
        if (rowInCell == 0 || rowInCell == cardset::kCardHeight - 1) continue;
        for (const std::uint32_t pixel : pixels.subspan(top, rowLength)) {
            hash ^= pixel;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

}  // namespace harrow
