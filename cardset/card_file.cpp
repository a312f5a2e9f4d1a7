/*
 * Reads as much of a card-set file as its pictures need. Small files are read whole; for larger
 * ones a first read of the header tells where the last picture ends, and a second read from the
 * start goes that far, within a fixed bound.
 */
#include "cardset/card_file.h"

#include <algorithm>
#include <memory>

#include "cardset/format.h"
#include "platform/input_file.h"

namespace cardset {
namespace {

constexpr std::size_t kLegacyBufferSize = 1400000;
constexpr std::size_t kLargestHeader = kHeaderSize + 3 * kAmigaMaxPaletteEntries;

// End of the last byte any sheet or strip decodes, from the header alone.
std::uint64_t extentOfPictures(const FileBytes& header) {
    switch (variantOf(header)) {
        case Variant::Pc:
            return kHeaderSize + static_cast<std::uint64_t>(kPcPictureCount) * pcLayoutOf(header).recordSize;
        case Variant::Amiga: {
            const AmigaLayout layout = amigaLayoutOf(header);
            // A count of 0 still covers picture 0, and a count of 200 stops at picture 58.
            const int last = std::max(std::min(layout.storedCardCount, kAmigaPictureCount) - 1, 0);
            return layout.pictureOffset(last) + layout.pictureBytes();
        }
        case Variant::None: break;
    }
    return 0;
}

FileBytes readFrom(const platform::InputFile& file, std::uint64_t wanted) {
    const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(file.length(), wanted));
    // The buffer starts uninitialised, so only the bytes actually read are passed on as its size.
    auto data = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    const std::size_t got = file.readAt(0, size, data.get());
    return FileBytes(std::move(data), got, file.length());
}

}  // namespace

FileBytes readForPictures(const std::string& path) {
    const auto file = platform::InputFile::open(path);
    if (!file) return FileBytes();
    if (file->length() <= kLegacyBufferSize) return readFrom(*file, kLegacyBufferSize);
    const std::uint64_t extent = extentOfPictures(readFrom(*file, kLargestHeader));
    // An extent of 0, from a file with neither magic, reads nothing and yields empty bytes.
    return readFrom(*file, std::min<std::uint64_t>(extent, kSheetReadLimit));
}

FileBytes readFilePrefix(const std::string& path, std::size_t limit) {
    const auto file = platform::InputFile::open(path);
    if (!file) return FileBytes();
    return readFrom(*file, limit);
}

}  // namespace cardset
