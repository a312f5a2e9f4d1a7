#pragma once
// Decoding one picture straight into a cell of a larger image, so the sheet and strip
// builders never copy a card twice.
#include <array>
#include <cstddef>
#include <cstdint>

#include "cardset/format.h"

namespace cardset {

struct PixelTarget {
    std::uint32_t* origin;  // top-left pixel of the cell
    std::ptrdiff_t stride;  // pixels from one row to the next
};

using AmigaPalette = std::array<std::uint32_t, kAmigaMaxPaletteEntries>;

// Every hold-and-modify code as one step: held = (held & keep) | add.
struct HoldAndModifyCodes {
    std::array<std::uint32_t, 256> keep{};
    std::array<std::uint32_t, 256> add{};
};

struct AmigaColours {
    AmigaPalette palette{};
    HoldAndModifyCodes holdAndModify;
};

// Entries past P are read from the bytes that follow the palette, as the file lies;
// only hold-and-modify codes of odd plane counts can reach them.
AmigaPalette amigaPaletteOf(const FileBytes& bytes);
AmigaColours amigaColoursOf(const FileBytes& bytes, const AmigaLayout& layout);

void decodePcCardInto(const FileBytes& bytes, int picture, const PcLayout& layout, PixelTarget target);
void decodeAmigaCardInto(const FileBytes& bytes, int picture, const AmigaLayout& layout, const AmigaColours& colours,
                         PixelTarget target);

}  // namespace cardset
