#pragma once
// A regular file opened for reading, for callers that read a header first and then
// only the part of the file they need.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class InputFile {
public:
    // None when the path cannot be opened or is not a regular file.
    static std::optional<InputFile> open(const std::string& path);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    std::uint64_t length() const { return length_; }

    // Reads up to `count` bytes from `offset` into `destination`; returns how many arrived.
    std::size_t readAt(std::uint64_t offset, std::size_t count, std::uint8_t* destination) const;

    // Hands the open descriptor to a caller that closes it; this file is closed afterwards.
    int release() { return std::exchange(descriptor_, -1); }

private:
    InputFile(int descriptor, std::uint64_t length) : descriptor_(descriptor), length_(length) {}

    int descriptor_ = -1;
    std::uint64_t length_ = 0;
};

// The first `limit` bytes of a file (all of it when shorter); none when it cannot be read.
std::optional<std::vector<std::uint8_t>> readFileStart(const std::string& path, std::size_t limit);

}  // namespace platform
