#pragma once
// The bytes of a card-set file as the decoders see them. The format says that every
// byte a reader expects beyond the end of the file counts as 0; this class is the one
// place that rule lives, so no decoder can read outside its buffer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/byte_order.h"

namespace cardset {

class FileBytes {
public:
    FileBytes() = default;
    // `bytes` is what was read from the start of the file; `fileLength` is the length of
    // the whole file, which may be more than was read.
    FileBytes(const std::vector<std::uint8_t>& bytes, std::uint64_t fileLength);
    // Takes over `size` bytes that were read straight into `data`, sparing a copy and a clear.
    FileBytes(std::unique_ptr<std::uint8_t[]> data, std::size_t size, std::uint64_t fileLength)
        : data_(std::move(data)), size_(size), fileLength_(fileLength) {}

    std::uint64_t fileLength() const { return fileLength_; }

    // `count` bytes from `offset`: a pointer into the data when they were all read,
    // otherwise `scratch` (at least `count` bytes) holding what was read and zeros after.
    const std::uint8_t* view(std::uint64_t offset, std::size_t count, std::uint8_t* scratch) const;

    std::uint8_t at(std::uint64_t offset) const;
    std::uint16_t u16le(std::uint64_t offset) const {
        std::uint8_t scratch[2];
        return platform::readU16LE(std::span(view(offset, 2, scratch), 2), 0);
    }
    std::uint32_t u32be(std::uint64_t offset) const {
        std::uint8_t scratch[4];
        return platform::readU32BE(std::span(view(offset, 4, scratch), 4), 0);
    }
    bool startsWith(const char* magic) const;

private:
    std::unique_ptr<std::uint8_t[]> data_;
    std::size_t size_ = 0;
    std::uint64_t fileLength_ = 0;
};

}  // namespace cardset
