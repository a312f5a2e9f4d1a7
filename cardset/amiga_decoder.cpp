#include <array>
#include <cstring>

#include "cardset/card_decoders.h"
#include "cardset/cardset.h"

namespace cardset {
namespace {

constexpr int kMaxPictureBytes = kCardHeight * kAmigaMaxPlanes * kAmigaPlaneRowBytes;  // 11440

// spreadBits[b] holds bit 7 - j of b in its byte j, so one plane byte turns into the
// lowest bit of eight consecutive pixel indices (little-endian byte order = left to right).
constexpr std::array<std::uint64_t, 256> makeSpreadBits() {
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

void planesToIndices(const std::uint8_t* rowPlanes, int planes, std::uint8_t* indices) {
    std::array<std::uint64_t, kAmigaPlaneRowBytes> packed{};
    for (int p = 0; p < planes; ++p) {
        const std::uint8_t* plane = rowPlanes + p * kAmigaPlaneRowBytes;
        for (int k = 0; k < kAmigaPlaneRowBytes; ++k) packed[k] |= kSpreadBits[plane[k]] << p;
    }
    for (int k = 0; k < kAmigaPlaneRowBytes; ++k) {
        for (int j = 0; j < 8; ++j) indices[8 * k + j] = static_cast<std::uint8_t>(packed[k] >> (8 * j));
    }
}

void indexedRow(const std::uint8_t* indices, const AmigaPalette& palette, std::uint32_t* row) {
    for (int x = 0; x < kCardWidth; ++x) row[x] = palette[indices[x]];
}

// Hold-and-modify: a code either picks a palette entry or replaces one channel of the
// colour of the pixel to its left, which starts every row as palette entry 0.
// Eight planes: six value bits shifted up by 2; fewer: four value bits shifted up by 4.
void holdAndModifyRow(const std::uint8_t* indices, const AmigaPalette& palette, bool eightPlanes,
                      std::uint32_t* row) {
    const int valueBits = eightPlanes ? 6 : 4;
    const unsigned controlMask = eightPlanes ? 0xC0u : 0x30u;
    const unsigned valueMask = (1u << valueBits) - 1;
    const int valueShift = 8 - valueBits;
    std::uint32_t held = palette[0];
    for (int x = 0; x < kCardWidth; ++x) {
        const unsigned code = indices[x];
        const unsigned control = (code & controlMask) >> valueBits;
        const std::uint32_t value = (code & valueMask) << valueShift;
        switch (control) {
            case 0: held = palette[code]; break;
            case 1: held = (held & 0xFFFFFF00u) | value; break;
            case 2: held = (held & 0xFF00FFFFu) | value << 16; break;
            default: held = (held & 0xFFFF00FFu) | value << 8; break;
        }
        row[x] = held;
    }
}

}  // namespace

AmigaPalette amigaPaletteOf(const FileBytes& bytes) {
    AmigaPalette palette;
    std::array<std::uint8_t, 3 * kAmigaMaxPaletteEntries> scratch;
    const std::uint8_t* rgb = bytes.view(kHeaderSize, scratch.size(), scratch.data());
    for (int i = 0; i < kAmigaMaxPaletteEntries; ++i) palette[i] = opaque(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
    return palette;
}

void decodeAmigaCardInto(const FileBytes& bytes, int picture, const AmigaLayout& layout,
                         const AmigaPalette& palette, PixelTarget target) {
    std::array<std::uint8_t, kMaxPictureBytes> scratch;
    const int planes = layout.planes;
    const int rowBytes = planes * kAmigaPlaneRowBytes;
    const std::uint8_t* source =
        bytes.view(layout.pictureOffset(picture), static_cast<std::size_t>(rowBytes) * kCardHeight, scratch.data());
    std::array<std::uint8_t, kCardWidth> indices;
    for (int y = 0; y < kCardHeight; ++y) {
        planesToIndices(source + y * rowBytes, planes, indices.data());
        std::uint32_t* row = target.origin + y * target.stride;
        if (layout.ham) {
            holdAndModifyRow(indices.data(), palette, planes == kAmigaMaxPlanes, row);
        } else {
            indexedRow(indices.data(), palette, row);
        }
    }
}

CardImage DecodeAmigaCard(const FileBytes& bytes, int picture, int paletteSize, int planes, bool ham,
                          std::uint64_t cardLength) {
    AmigaLayout layout;
    layout.ham = ham;
    layout.planes = planes < 0 ? 0 : (planes > kAmigaMaxPlanes ? kAmigaMaxPlanes : planes);
    layout.paletteSize = paletteSize < 1 ? 1 : (paletteSize > kAmigaMaxPaletteEntries ? kAmigaMaxPaletteEntries : paletteSize);
    layout.cardLength = cardLength;
    CardImage card{kCardWidth, kCardHeight, std::vector<std::uint32_t>(kCardPixels)};
    decodeAmigaCardInto(bytes, picture, layout, amigaPaletteOf(bytes), PixelTarget{card.pixels.data(), kCardWidth});
    return card;
}

}  // namespace cardset
