#pragma once
// Adds bytes at the end of a file, for a log that only grows: what the file held is never
// written again, so neither a read that failed nor a bound on what is read can cost a line of
// it. The bytes go in one write, so a game killed meanwhile adds its line or nothing; a write
// cut short (a full disk) is taken back, and the file keeps its old length. The bytes are
// synced before the append is reported done. A link is written through.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// How the file ends before the append; no last byte when it is empty or new.
struct FileEnd {
    std::uint64_t length = 0;
    std::optional<std::uint8_t> lastByte;
};

// Opens the file, made when missing, and adds what `bytesFor` gives for its end. False when
// it is no regular file, its end cannot be read, or the bytes could not be written whole.
bool appendToFile(const std::string& path, const std::function<std::vector<std::uint8_t>(const FileEnd&)>& bytesFor);

}  // namespace platform
