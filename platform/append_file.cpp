/*
 * Adds bytes to the end of a regular file and reports success only once they are synced.
 * appendToFile() opens or creates the file, reads its length and last byte, and passes both to the
 * caller's function, which chooses the bytes to add. If writing or syncing fails, a file made here
 * is removed and an older one is cut back to its former length.
 */
#include "platform/append_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/read_fault.h"
#include "platform/save_fault.h"
#include "platform/write_all.h"

namespace platform {
namespace {

using detail::readStepFails;
using detail::saveStepFails;

// Owns the descriptor and closes it on every return. Copying is barred because two owners would
// close the same number twice; a negative number is held but not closed.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

std::optional<std::uint8_t> lastByteOf(int descriptor, std::uint64_t length) {
    if (readStepFails(ReadStep::Read)) return std::nullopt;
    std::uint8_t last = 0;
    ssize_t got = -1;
    do {
        // Needs a length above 0, as length - 1 is the last byte's offset: 4 in a file of 5 bytes.
        // A read broken off by a signal is tried again; reading no byte counts as failure.
        got = ::pread(descriptor, &last, 1, static_cast<off_t>(length - 1));
    } while (got < 0 && errno == EINTR);
    if (got != 1) return std::nullopt;
    return last;
}

// A new file's name lasts a power cut only once its folder is synced.
void syncFolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const int descriptor = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

bool appendToFile(const std::string& path, const std::function<std::vector<std::uint8_t>(const FileEnd&)>& bytesFor) {
    // Not blocking: a named pipe in the file's place must not wait for a reader.
    constexpr int kFlags = O_RDWR | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    bool made = false;
    int descriptor = ::open(path.c_str(), kFlags);
    if (descriptor < 0 && errno == ENOENT) {
        // O_EXCL fails if the file has appeared since the first open, so `made` is true only for a
        // file created by this call, and only such a file is unlinked below.
        descriptor = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
        made = descriptor >= 0;
    }
    const Descriptor file(descriptor);
    if (file.get() < 0) return false;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    FileEnd end{static_cast<std::uint64_t>(status.st_size), std::nullopt};
    if (end.length > 0) {
        end.lastByte = lastByteOf(file.get(), end.length);
        if (!end.lastByte) return false;
    }
    const std::vector<std::uint8_t> bytes = bytesFor(end);
    // Nothing to add counts as success, without a write or a sync.
    if (bytes.empty()) return true;
    const bool written =
        writeAll(file.get(), bytes) && !saveStepFails(SaveStep::Sync) && ::fsync(file.get()) == 0;
    if (!written) {
        // Whatever part arrived is taken back, so the file is as it was: none, or its old bytes.
        if (made) {
            ::unlink(path.c_str());
        } else {
            [[maybe_unused]] const int cut = ::ftruncate(file.get(), static_cast<off_t>(end.length));
        }
        return false;
    }
    if (made) syncFolderOf(path);
    return true;
}

}  // namespace platform
