/*
 * Turns the card records of the PC variant into opaque 32-bit pixels. The record is found by
 * picture number, its prefix is skipped, and the layout decides whether the body holds colours
 * directly or a palette followed by one index per pixel. Both forms share the same 16-bit colour
 * conversion and write row by row at the target's stride, so a card can land inside a larger
 * image.
 */
#include <array>

#include "cardset/card_decoders.h"
#include "cardset/cardset.h"

namespace cardset {
namespace {

// Each 5-bit channel is widened by a shift; the three low bits stay 0 and bit 15 is ignored.
constexpr std::uint32_t colourOfWord(std::uint32_t word) {
    // Pure red 0x7C00 becomes 0xFFF80000, and white 0x7FFF becomes 0xFFF8F8F8.
    return 0xFF000000u | (word & 0x7C00u) << 9 | (word & 0x03E0u) << 6 | (word & 0x001Fu) << 3;
}

// The low byte comes first: 0x34, 0x12 gives 0x1234.
constexpr std::uint32_t wordAt(const std::uint8_t* p) {
    return p[0] | static_cast<std::uint32_t>(p[1]) << 8;
}

void decodeDirect(const std::uint8_t* words, PixelTarget target) {
    for (int y = 0; y < kCardHeight; ++y) {
        std::uint32_t* row = target.origin + y * target.stride;
        const std::uint8_t* source = words + 2 * y * kCardWidth;
        for (int x = 0; x < kCardWidth; ++x) row[x] = colourOfWord(wordAt(source + 2 * x));
    }
}

void decodePaletted(const std::uint8_t* record, PixelTarget target) {
    std::array<std::uint32_t, kPcPaletteEntries> palette;
    // The palette is converted once up front, so each pixel costs only a lookup.
    for (int i = 0; i < kPcPaletteEntries; ++i) palette[i] = colourOfWord(wordAt(record + 2 * i));
    const std::uint8_t* indices = record + kPcPaletteSize;
    for (int y = 0; y < kCardHeight; ++y) {
        std::uint32_t* row = target.origin + y * target.stride;
        const std::uint8_t* source = indices + y * kCardWidth;
        for (int x = 0; x < kCardWidth; ++x) row[x] = palette[source[x]];
    }
}

}  // namespace

void decodePcCardInto(const FileBytes& bytes, int picture, const PcLayout& layout, PixelTarget target) {
    // Lent to view() for the body, so it must last until the decoding below is done.
    std::array<std::uint8_t, kPcDirectRecordSize> scratch;
    const std::uint64_t start = kHeaderSize + static_cast<std::uint64_t>(picture) * layout.recordSize;
    const std::size_t bodySize = layout.recordSize - kPcRecordPrefixSize;
    const std::uint8_t* body = bytes.view(start + kPcRecordPrefixSize, bodySize, scratch.data());
    if (layout.paletted) {
        decodePaletted(body, target);
    } else {
        decodeDirect(body, target);
    }
}

CardImage DecodePcCard(const FileBytes& bytes, int picture, bool paletted) {
    CardImage card{kCardWidth, kCardHeight, std::vector<std::uint32_t>(kCardPixels)};
    // The record size follows from the flag alone; the file is not asked which form it has.
    const PcLayout layout{paletted, paletted ? kPcPalettedRecordSize : kPcDirectRecordSize};
    decodePcCardInto(bytes, picture, layout, PixelTarget{card.pixels.data(), kCardWidth});
    return card;
}

}  // namespace cardset
