/*
 * Takes the start of a BMP file into memory once and answers every later request from that copy.
 * open fills the buffer, copyInto and held hand out ranges of it, and header decodes its fields
 * from bytes fetched through copyInto. The file's real length is kept beside the bytes, which is
 * how a file that simply ends is told from a read that failed.
 */
#include "converter/core/bmp_file.h"

#include <algorithm>

#include "platform/byte_order.h"
#include "platform/input_file.h"

namespace converter {
namespace {

constexpr std::size_t kPixelDataOffsetOffset = 10;
constexpr std::size_t kWidthOffset = 18;
constexpr std::size_t kHeightOffset = 22;
constexpr std::size_t kBitsPerPixelOffset = 28;
constexpr std::size_t kCompressionOffset = 30;
constexpr std::size_t kColoursUsedOffset = 46;

}  // namespace

std::optional<BmpFile> BmpFile::open(const std::string& path) {
    const auto file = platform::InputFile::open(path);
    if (!file) return std::nullopt;
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(file->length(), kBmpReadLimit));
    std::vector<std::uint8_t> bytes(wanted);
    // Shrinks the buffer to the count readAt returned, so its size shows how much really arrived.
    bytes.resize(file->readAt(0, wanted, bytes.data()));
    return BmpFile(std::move(bytes), file->length());
}

bool BmpFile::copyInto(std::uint64_t offset, std::span<std::uint8_t> destination) const {
    const std::uint64_t held = bytes_.size();
    if (offset < held) {
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(held - offset, destination.size()));
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), count, destination.begin());
    }
    // Bytes the file has but that never arrived: the read itself failed. Bytes past the
    // read limit are never asked for.
    const std::uint64_t wantedEnd = offset + destination.size();
    // With 600 bytes held, a request for 500 to 700 succeeds if the file is 600 long (600 <= 600)
    // but fails if it is 1000 long (700 > 600).
    return std::min(wantedEnd, std::min<std::uint64_t>(length_, kBmpReadLimit)) <= std::max(held, offset);
}

const std::uint8_t* BmpFile::held(std::uint64_t offset, std::size_t count) const {
    // Testing the offset first keeps the unsigned subtraction from wrapping.
    if (offset > bytes_.size() || bytes_.size() - offset < count) return nullptr;
    return bytes_.data() + offset;
}

std::optional<BmpHeader> BmpFile::header() const {
    std::array<std::uint8_t, kBmpHeaderBytes> bytes{};
    // The length is tested separately because copyInto also returns true for a short file, leaving
    // zeros in the fields.
    if (length_ < kBmpHeaderBytes || !copyInto(0, bytes)) return std::nullopt;
    BmpHeader header;
    header.signature = bytes[0] == 'B' && bytes[1] == 'M';
    header.width = platform::readI32LE(bytes, kWidthOffset);
    header.height = platform::readI32LE(bytes, kHeightOffset);
    // Same bytes as width, low half only: a width of 65624 gives 88 here.
    header.width16 = platform::readU16LE(bytes, kWidthOffset);
    header.height16 = platform::readU16LE(bytes, kHeightOffset);
    header.bitsPerPixel = platform::readU16LE(bytes, kBitsPerPixelOffset);
    header.compression = platform::readU32LE(bytes, kCompressionOffset);
    header.pixelDataOffset = platform::readU32LE(bytes, kPixelDataOffsetOffset);
    header.coloursUsed = platform::readU32LE(bytes, kColoursUsedOffset);
    return header;
}

int colourTableEntries(const BmpHeader& header) {
    if (header.coloursUsed == 0 || header.coloursUsed > kLargestColourTable) return kLargestColourTable;
    return static_cast<int>(header.coloursUsed);
}

}  // namespace converter
