#pragma once
// Card-set files: every picture is 88 x 130 pixels; readers never take the size from
// the file. Two variants, told apart by the magic alone.
//
// PC variant, little-endian. A 22-byte header:
//   0 "PCVEXA" (+ "D " or two zeros, not compared)   8 u32 cardSetLength   12 u32 cardLength
//   16 u16 width  18 u16 height  20 u8 pixelFormat (16 = direct colour, else paletted)
//   21 u8 cardCount (the game ignores it and always reads 57 pictures)
// then one record per picture, back to back, each starting with a 4-byte size prefix:
//   paletted (11956 bytes): 256 ColourWords of palette, then 130 rows of 88 index bytes;
//   direct   (22884 bytes): 130 rows of 88 ColourWords.
// A ColourWord holds 5 bits each of red (bits 10-14), green (5-9) and blue (0-4).
//
// Amiga variant, big-endian header:
//   0 "VEXA"  4 u32 cardSetLength  8 u32 cardLength (distance between pictures)
//   16 u32 displayMode (0x800 = hold-and-modify)  20 u8 planeCount  21 u8 cardCount
//   22 palette of P entries red, green, blue; P = 2^planeCount, or 2^(planeCount - 2)
//      with hold-and-modify, never more than 256
// then the pictures: 130 rows of D plane rows of 11 bytes (most significant bit = the
// leftmost pixel), plane 0 first; D = planeCount, at most 8.
#include <cstdint>

#include "cardset/file_bytes.h"

namespace cardset {

inline constexpr int kCardWidth = 88;
inline constexpr int kCardHeight = 130;
inline constexpr int kCardPixels = kCardWidth * kCardHeight;

inline constexpr const char* kPcMagic = "PCVEXA";
inline constexpr const char* kAmigaMagic = "VEXA";

inline constexpr int kHeaderSize = 22;
inline constexpr int kPcCardSetLengthOffset = 8;
inline constexpr int kPcCardLengthOffset = 12;
inline constexpr int kPcWidthOffset = 16;
inline constexpr int kPcHeightOffset = 18;
inline constexpr int kPcPixelFormatOffset = 20;
inline constexpr int kCardCountOffset = 21;
inline constexpr int kPcDirectColourFormat = 16;
inline constexpr int kPcRecordPrefixSize = 4;
inline constexpr int kPcPaletteEntries = 256;
inline constexpr int kPcPaletteSize = kPcPaletteEntries * 2;
inline constexpr int kPcPalettedRecordSize = kPcRecordPrefixSize + kPcPaletteSize + kCardPixels;  // 11956
inline constexpr int kPcDirectRecordSize = kPcRecordPrefixSize + 2 * kCardPixels;                 // 22884
inline constexpr int kPcPictureCount = 57;

inline constexpr int kAmigaCardSetLengthOffset = 4;
inline constexpr int kAmigaCardLengthOffset = 8;
inline constexpr int kAmigaDisplayModeOffset = 16;
inline constexpr int kAmigaPlaneCountOffset = 20;
inline constexpr std::uint32_t kAmigaHamFlag = 0x800;
inline constexpr int kAmigaMaxPlanes = 8;
inline constexpr int kAmigaMaxPaletteEntries = 256;
inline constexpr int kAmigaPlaneRowBytes = kCardWidth / 8;  // 11
inline constexpr int kAmigaPictureCount = 59;

enum class Variant { None, Pc, Amiga };

Variant variantOf(const FileBytes& bytes);

struct PcLayout {
    bool paletted = true;
    int recordSize = kPcPalettedRecordSize;
};

PcLayout pcLayoutOf(const FileBytes& bytes);

struct AmigaLayout {
    bool ham = false;
    int planes = 0;                // D, at most 8
    int paletteSize = 1;           // P, at most 256
    std::uint64_t cardLength = 0;  // S
    int storedCardCount = 0;       // the header's count, not capped
    std::uint64_t firstPicture() const { return kHeaderSize + 3ull * static_cast<std::uint64_t>(paletteSize); }
    std::uint64_t pictureOffset(int n) const { return firstPicture() + static_cast<std::uint64_t>(n) * cardLength; }
    std::uint64_t pictureBytes() const {
        return static_cast<std::uint64_t>(kCardHeight) * static_cast<std::uint64_t>(planes) * kAmigaPlaneRowBytes;
    }
};

AmigaLayout amigaLayoutOf(const FileBytes& bytes);

// Palette entry i as a packed colour, red + 256 * green + 65536 * blue.
std::uint32_t amigaPackedPaletteColour(const FileBytes& bytes, int index);

}  // namespace cardset
