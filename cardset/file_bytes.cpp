/*
 * Gives bounded access to the bytes read from a file. Single bytes and the magic test both go
 * through view, which supplies zeros past the end.
 */
#include "cardset/file_bytes.h"

#include <algorithm>
#include <cstring>

namespace cardset {

FileBytes::FileBytes(const std::vector<std::uint8_t>& bytes, std::uint64_t fileLength)
    : data_(std::make_unique_for_overwrite<std::uint8_t[]>(bytes.size())),
      size_(bytes.size()),
      fileLength_(fileLength) {
    std::copy(bytes.begin(), bytes.end(), data_.get());
}

const std::uint8_t* FileBytes::view(std::uint64_t offset, std::size_t count, std::uint8_t* scratch) const {
    const std::uint64_t size = size_;
    // Subtracting avoids the overflow that offset + count could cause. With 100 bytes, offset 98
    // and count 4 copy two bytes and add two zeros.
    if (offset <= size && count <= size - offset) return data_.get() + offset;
    const std::size_t available = offset < size ? static_cast<std::size_t>(size - offset) : 0;
    if (available > 0) std::memcpy(scratch, data_.get() + offset, available);
    std::fill(scratch + available, scratch + count, std::uint8_t{0});
    return scratch;
}

std::uint8_t FileBytes::at(std::uint64_t offset) const {
    std::uint8_t scratch = 0;
    return *view(offset, 1, &scratch);
}

bool FileBytes::startsWith(const char* magic) const {
    const std::size_t length = std::strlen(magic);
    std::vector<std::uint8_t> scratch(length);
    // Zeros filled in for a short file never match the magic's letters.
    return std::memcmp(view(0, length, scratch.data()), magic, length) == 0;
}

}  // namespace cardset
