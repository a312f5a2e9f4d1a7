/*
 * Opens regular files for reading and owns the descriptor until destruction or a move. Reads name
 * their own offset, so no file position is shared between them, and readFileStart() builds on both
 * steps to fetch the front of a file.
 */
#include "platform/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/read_fault.h"

namespace platform {

// Opening a named pipe or a device can wait for a writer or a medium forever, so nothing
// waits until the descriptor is known to be a regular file.
std::optional<InputFile> InputFile::open(const std::string& path) {
    if (detail::readStepFails(ReadStep::Open)) return std::nullopt;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    // Checked on the open descriptor, not the path, so the file tested is the file later read.
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    const int flags = regular ? ::fcntl(descriptor, F_GETFL) : -1;
    // O_NONBLOCK served the opening alone and is removed for the reads; `flags` is -1 too when the
    // file is not regular.
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(descriptor);
        return std::nullopt;
    }
    return InputFile(descriptor, static_cast<std::uint64_t>(status.st_size));
}

// The source is left with -1, so its destructor closes nothing.
InputFile::InputFile(InputFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), length_(other.length_) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        length_ = other.length_;
    }
    return *this;
}

InputFile::~InputFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

// Returns fewer bytes than `count` at the end of the file or on an error; the caller cannot tell
// which.
std::size_t InputFile::readAt(std::uint64_t offset, std::size_t count, std::uint8_t* destination) const {
    if (detail::readStepFails(ReadStep::Read)) return 0;
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(descriptor_, destination + done, count - done, static_cast<off_t>(offset + done));
        // A signal interrupted the read before any byte came, so the same range is asked for
        // again.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::optional<std::vector<std::uint8_t>> readFileStart(const std::string& path, std::size_t limit) {
    auto file = InputFile::open(path);
    if (!file) return std::nullopt;
    const std::size_t wanted = file->length() < limit ? static_cast<std::size_t>(file->length()) : limit;
    std::vector<std::uint8_t> bytes(wanted);
    // Shrinks to what was really read, in case the file became shorter after its length was taken.
    bytes.resize(file->readAt(0, wanted, bytes.data()));
    return bytes;
}

}  // namespace platform
