/*
 * Replaces a file whole, reopens it and then adds records at its end. length_ follows the end of
 * the last record written whole, and a failed append cuts the file back to it. A negative
 * descriptor_ marks an object that was moved from or gave up, and append refuses it.
 */
#include "platform/journal_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "platform/save_file.h"
#include "platform/write_all.h"

namespace platform {

std::optional<JournalFile> JournalFile::start(const std::string& path, std::span<const std::uint8_t> start) {
    if (!saveFileAtomically(path, start)) return std::nullopt;
    // Opened after the save, which renames a new file into place: an earlier descriptor would
    // still point at the old one.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) return std::nullopt;
    return JournalFile(descriptor, start.size());
}

JournalFile::JournalFile(JournalFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), length_(other.length_) {}

JournalFile& JournalFile::operator=(JournalFile&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        length_ = other.length_;
    }
    return *this;
}

JournalFile::~JournalFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool JournalFile::append(std::span<const std::uint8_t> record) {
    if (descriptor_ < 0) return false;
    if (writeAll(descriptor_, record)) {
        length_ += record.size();
        return true;
    }
    // What went in of a record cut short would read as a damaged end.
    if (::ftruncate(descriptor_, static_cast<off_t>(length_)) != 0) {
        ::close(descriptor_);
        // No record may follow a tail that could not be removed, so later appends fail.
        descriptor_ = -1;
    }
    return false;
}

}  // namespace platform
