#include "cardset/format.h"

namespace cardset {

Variant variantOf(const FileBytes& bytes) {
    if (bytes.startsWith(kPcMagic)) return Variant::Pc;
    if (bytes.startsWith(kAmigaMagic)) return Variant::Amiga;
    return Variant::None;
}

PcLayout pcLayoutOf(const FileBytes& bytes) {
    const bool paletted = bytes.at(kPcPixelFormatOffset) != kPcDirectColourFormat;
    return PcLayout{paletted, paletted ? kPcPalettedRecordSize : kPcDirectRecordSize};
}

AmigaLayout amigaLayoutOf(const FileBytes& bytes) {
    AmigaLayout layout;
    layout.ham = (bytes.u32be(kAmigaDisplayModeOffset) & kAmigaHamFlag) != 0;
    const int stored = bytes.at(kAmigaPlaneCountOffset);
    layout.planes = stored < kAmigaMaxPlanes ? stored : kAmigaMaxPlanes;
    // The palette size comes from the stored count, before the cap on planes. With
    // hold-and-modify and fewer than two planes there is still one entry to hold.
    const int exponent = layout.ham ? (stored >= 2 ? stored - 2 : 0) : stored;
    layout.paletteSize = exponent >= 8 ? kAmigaMaxPaletteEntries : 1 << exponent;
    layout.cardLength = bytes.u32be(kAmigaCardLengthOffset);
    layout.storedCardCount = bytes.at(kCardCountOffset);
    return layout;
}

std::uint32_t amigaPackedPaletteColour(const FileBytes& bytes, int index) {
    const std::uint64_t offset = kHeaderSize + 3ull * static_cast<std::uint64_t>(index);
    return bytes.at(offset) | static_cast<std::uint32_t>(bytes.at(offset + 1)) << 8 |
           static_cast<std::uint32_t>(bytes.at(offset + 2)) << 16;
}

}  // namespace cardset
