/*
 * Derives record size, file length and picture offsets from the writer kind, and fills in the
 * header. Every size goes through recordSizeOf, so a buffer of cardSetLengthOf bytes holds exactly
 * the records that recordOffsetOf points at, and the header's length field agrees with both.
 */
#pragma once
// Where the converter puts things in the PC card set it writes: the 22-byte header, then
// 57 records of one pixel format. The header never depends on the pictures.
#include <cstddef>
#include <cstdint>
#include <span>

#include "cardset/format.h"
#include "converter/core/writer_kind.h"
#include "platform/byte_order.h"

namespace converter {

inline constexpr const char* kCardSetFileName = "cardset.vxc";
inline constexpr int kPalettedPixelFormat = 8;
inline constexpr std::size_t kRecordPaletteOffset = cardset::kPcRecordPrefixSize;
inline constexpr std::size_t kRecordIndicesOffset = cardset::kPcRecordPrefixSize + cardset::kPcPaletteSize;
inline constexpr std::size_t kRecordDirectPixelsOffset = cardset::kPcRecordPrefixSize;

constexpr std::size_t recordSizeOf(WriterKind kind) {
    return isPaletted(kind) ? cardset::kPcPalettedRecordSize : cardset::kPcDirectRecordSize;
}

constexpr std::size_t cardSetLengthOf(WriterKind kind) {
    return cardset::kHeaderSize + cardset::kPcPictureCount * recordSizeOf(kind);
}

// Pictures count from 0 and are not range-checked; kPcPictureCount itself would give the file's
// length, just past the last record.
constexpr std::size_t recordOffsetOf(WriterKind kind, int picture) {
    return cardset::kHeaderSize + static_cast<std::size_t>(picture) * recordSizeOf(kind);
}

inline void writeCardSetHeader(std::span<std::uint8_t> file, WriterKind kind) {
    const bool paletted = isPaletted(kind);
    // Eight single characters without a terminator, so sizeof is 8: "PCVEXAD " for paletted sets,
    // "PCVEXA" and two zero bytes for direct ones.
    const char magic[] = {'P', 'C', 'V', 'E', 'X', 'A', paletted ? 'D' : '\0', paletted ? ' ' : '\0'};
    for (std::size_t i = 0; i < sizeof magic && i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(magic[i]);
    const std::size_t pixelBytes = paletted ? 1 : 2;
    // Counts the records only, so it is kHeaderSize less than the file's length.
    platform::writeU32LE(file, cardset::kPcCardSetLengthOffset,
                         static_cast<std::uint32_t>(cardset::kPcPictureCount * recordSizeOf(kind)));
    // For 88 x 130 pixels this is 11440 bytes paletted and 22880 direct.
    platform::writeU32LE(file, cardset::kPcCardLengthOffset,
                         static_cast<std::uint32_t>(cardset::kCardPixels * pixelBytes));
    platform::writeU16LE(file, cardset::kPcWidthOffset, cardset::kCardWidth);
    platform::writeU16LE(file, cardset::kPcHeightOffset, cardset::kCardHeight);
    // A span does not check plain indexing, so the size is tested before these two bytes are
    // stored.
    if (file.size() > cardset::kCardCountOffset) {
        file[cardset::kPcPixelFormatOffset] = paletted ? kPalettedPixelFormat : cardset::kPcDirectColourFormat;
        file[cardset::kCardCountOffset] = cardset::kPcPictureCount;
    }
}

}  // namespace converter
