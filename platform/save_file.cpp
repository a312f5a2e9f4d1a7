#include "platform/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace platform {
namespace {

// A new file gets the permissions the user's umask gives; a replaced file keeps its own.
mode_t permissionsFor(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return status.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int descriptor, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

bool saveFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    return saveFileAtomicallyTelling(path, bytes) == SaveOutcome::Saved;
}

SaveOutcome saveFileAtomicallyTelling(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string pattern = path + ".XXXXXX";
    std::vector<char> temporaryName(pattern.begin(), pattern.end());
    temporaryName.push_back('\0');
    const int descriptor = ::mkstemp(temporaryName.data());
    if (descriptor < 0) return SaveOutcome::NotCreated;

    const bool written =
        ::fchmod(descriptor, permissionsFor(path)) == 0 && writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && std::rename(temporaryName.data(), path.c_str()) == 0) return SaveOutcome::Saved;
    std::remove(temporaryName.data());
    return SaveOutcome::NotWritten;
}

}  // namespace platform
