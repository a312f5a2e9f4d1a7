#pragma once
// A file that is started anew whole and then only grows, one record at a time, for what must
// survive the program being killed at any moment: a start replaces the file atomically, and
// each record goes in one write, so a kill leaves it whole or cut short at its end. A write
// cut short (a full disk) is taken back. Records are not synced: a killed program loses
// nothing the kernel has, and a save per gesture must not wait for the disk.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

class JournalFile {
public:
    // Replaces the file at `path` with `start` and keeps it open for records; none when that
    // fails, and the old file, if any, is left whole.
    static std::optional<JournalFile> start(const std::string& path, std::span<const std::uint8_t> start);

    JournalFile(JournalFile&& other) noexcept;
    JournalFile& operator=(JournalFile&& other) noexcept;
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;
    ~JournalFile();

    // False when the bytes could not be written whole; the file then ends as before.
    bool append(std::span<const std::uint8_t> record);
    std::uint64_t length() const { return length_; }

private:
    JournalFile(int descriptor, std::uint64_t length) : descriptor_(descriptor), length_(length) {}

    int descriptor_ = -1;
    std::uint64_t length_ = 0;
};

}  // namespace platform
