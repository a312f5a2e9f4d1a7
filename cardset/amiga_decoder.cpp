/*
 * Turns one planar picture into 88 x 130 opaque pixels written straight into the caller's target.
 * Each row goes through two stages: its bit planes are merged into one index byte per pixel, then
 * the indices become colours, either by palette lookup or by the hold-and-modify tables. Those
 * colours are worked out beforehand from the file and passed in, so one set of them can serve many
 * pictures.
 */
#include <array>
#include <bit>
#include <cstring>

#include "cardset/card_decoders.h"
#include "cardset/cardset.h"

namespace cardset {
namespace {

constexpr int kMaxPictureBytes = kCardHeight * kAmigaMaxPlanes * kAmigaPlaneRowBytes;  // 11440

// spreadBits[b] holds bit 7 - j of b in its byte j, so one plane byte turns into the
// lowest bit of eight consecutive pixel indices (little-endian byte order = left to right).
constexpr std::array<std::uint64_t, 256> makeSpreadBits() {
    // For b = 0x41, j = 1 sets bit 8 and j = 7 sets bit 56, so the second and the last of the
    // eight pixels get a 1.
    std::array<std::uint64_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        for (int j = 0; j < 8; ++j) {
            if (b & (0x80 >> j)) table[b] |= std::uint64_t{1} << (8 * j);
        }
    }
    return table;
}
constexpr std::array<std::uint64_t, 256> kSpreadBits = makeSpreadBits();

constexpr std::uint32_t opaque(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return 0xFF000000u | static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 | blue;
}

// Shifting by p moves each pixel's bit to bit p of its own byte; with at most eight planes nothing
// spills into the neighbouring pixel. If planes 0 and 2 both start with 0x80, the first index is 1
// + 4 = 5. It fills 11 * 8 = 88 indices, all 0 when there are no planes.
void planesToIndices(const std::uint8_t* rowPlanes, int planes, std::uint8_t* indices) {
    std::array<std::uint64_t, kAmigaPlaneRowBytes> packed{};
    for (int p = 0; p < planes; ++p) {
        const std::uint8_t* plane = rowPlanes + p * kAmigaPlaneRowBytes;
        for (int k = 0; k < kAmigaPlaneRowBytes; ++k) packed[k] |= kSpreadBits[plane[k]] << p;
    }
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(indices, packed.data(), sizeof packed);
    } else {
        for (int k = 0; k < kAmigaPlaneRowBytes; ++k) {
            for (int j = 0; j < 8; ++j) indices[8 * k + j] = static_cast<std::uint8_t>(packed[k] >> (8 * j));
        }
    }
}

void indexedRow(const std::uint8_t* indices, const AmigaPalette& palette, std::uint32_t* row) {
    for (int x = 0; x < kCardWidth; ++x) row[x] = palette[indices[x]];
}

void holdAndModifyRow(const std::uint8_t* indices, const HoldAndModifyCodes& codes, std::uint32_t* row) {
    std::uint32_t held = codes.add[0];  // code 0 always picks palette entry 0
    for (int x = 0; x < kCardWidth; ++x) {
        const std::uint8_t code = indices[x];
        // Each pixel depends on the one before it, so a row must be decoded from left to right.
        held = (held & codes.keep[code]) | codes.add[code];
        row[x] = held;
    }
}

}  // namespace

// A code either picks a palette entry or replaces one channel of the colour of the pixel
// to its left (which starts every row as palette entry 0). Eight planes: the top two bits
// choose, six value bits shifted up by 2; fewer planes: bits 4-5 choose, four value bits
// shifted up by 4. Control 1 replaces blue, 2 red, 3 green.
HoldAndModifyCodes holdAndModifyCodesOf(const AmigaPalette& palette, int planes) {
    const bool eightPlanes = planes == kAmigaMaxPlanes;
    const int valueBits = eightPlanes ? 6 : 4;
    const unsigned controlMask = eightPlanes ? 0xC0u : 0x30u;
    constexpr std::array<std::uint32_t, 4> kChannelShift = {0, 0, 16, 8};
    HoldAndModifyCodes codes;
    for (unsigned code = 0; code < 256; ++code) {
        // With eight planes, code 0x85 has control 2 and value 5: red becomes 5 << 2 = 0x14, so
        // keep is 0xFF00FFFF and add is 0x00140000. Keep preserves the alpha byte, which add
        // leaves alone.
        const unsigned control = (code & controlMask) >> valueBits;
        if (control == 0) {
            codes.keep[code] = 0;
            // The whole code is the index: with seven planes, code 0x40 has control 0 and picks
            // entry 64, which is why all 256 entries must be filled.
            codes.add[code] = palette[code];
        } else {
            const std::uint32_t value = (code & ((1u << valueBits) - 1)) << (8 - valueBits);
            codes.keep[code] = ~(0xFFu << kChannelShift[control]);
            codes.add[code] = value << kChannelShift[control];
        }
    }
    return codes;
}

AmigaColours amigaColoursOf(const FileBytes& bytes, const AmigaLayout& layout) {
    AmigaColours colours;
    colours.palette = amigaPaletteOf(bytes);
    if (layout.ham) colours.holdAndModify = holdAndModifyCodesOf(colours.palette, layout.planes);
    return colours;
}

AmigaPalette amigaPaletteOf(const FileBytes& bytes) {
    AmigaPalette palette;
    std::array<std::uint8_t, 3 * kAmigaMaxPaletteEntries> scratch;
    // The pointer may refer to scratch, so scratch has to live until the loop ends. Entries beyond
    // the end of the file come out as opaque black.
    const std::uint8_t* rgb = bytes.view(kHeaderSize, scratch.size(), scratch.data());
    for (int i = 0; i < kAmigaMaxPaletteEntries; ++i) palette[i] = opaque(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
    return palette;
}

void decodeAmigaCardInto(const FileBytes& bytes, int picture, const AmigaLayout& layout, const AmigaColours& colours,
                         PixelTarget target) {
    std::array<std::uint8_t, kMaxPictureBytes> scratch;
    const int planes = layout.planes;
    const int rowBytes = planes * kAmigaPlaneRowBytes;
    // The scratch buffer fits eight planes at most, so layout.planes must already be capped. Five
    // planes take 55 bytes a row, 7150 a picture.
    const std::uint8_t* source =
        bytes.view(layout.pictureOffset(picture), static_cast<std::size_t>(rowBytes) * kCardHeight, scratch.data());
    std::array<std::uint8_t, kCardWidth> indices;
    for (int y = 0; y < kCardHeight; ++y) {
        planesToIndices(source + y * rowBytes, planes, indices.data());
        std::uint32_t* row = target.origin + y * target.stride;
        if (layout.ham) {
            holdAndModifyRow(indices.data(), colours.holdAndModify, row);
        } else {
            indexedRow(indices.data(), colours.palette, row);
        }
    }
}

CardImage DecodeAmigaCard(const FileBytes& bytes, int picture, int paletteSize, int planes, bool ham,
                          std::uint64_t cardLength) {
    AmigaLayout layout;
    layout.ham = ham;
    // The layout comes from the arguments, not the header, so the limits on planes and palette
    // size are applied again here.
    layout.planes = planes < 0 ? 0 : (planes > kAmigaMaxPlanes ? kAmigaMaxPlanes : planes);
    layout.paletteSize =
        paletteSize < 1 ? 1 : (paletteSize > kAmigaMaxPaletteEntries ? kAmigaMaxPaletteEntries : paletteSize);
    layout.cardLength = cardLength;
    CardImage card{kCardWidth, kCardHeight, std::vector<std::uint32_t>(kCardPixels)};
    decodeAmigaCardInto(bytes, picture, layout, amigaColoursOf(bytes, layout),
                        PixelTarget{card.pixels.data(), kCardWidth});
    return card;
}

}  // namespace cardset
