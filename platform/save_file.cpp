#include "platform/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/save_fault.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using detail::saveStepFails;

// As many links as the kernel follows before it gives up on a loop.
constexpr int kLinkHopLimit = 40;

// A link is written through, as opening it for writing would: the file it names is
// replaced and the link stays. None for a loop of links.
std::optional<fs::path> fileBehindLinks(fs::path path) {
    std::error_code error;
    for (int hop = 0; hop < kLinkHopLimit; ++hop) {
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

// A new file gets the permissions the user's umask gives; a replaced file keeps its own.
// None when the old file's cannot be read, rather than loosen or tighten them by mistake.
std::optional<mode_t> permissionsFor(const fs::path& path) {
    if (saveStepFails(SaveStep::ReadPermissions)) return std::nullopt;
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return status.st_mode & 07777;
    if (errno != ENOENT) return std::nullopt;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int descriptor, std::span<const std::uint8_t> bytes) {
    // An injected failure stops half way, as a full disk would.
    const std::size_t end = saveStepFails(SaveStep::Write) ? bytes.size() / 2 : bytes.size();
    std::size_t done = 0;
    while (done < end) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, end - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return end == bytes.size();
}

int createTemporaryBeside(const fs::path& path, std::vector<char>& name) {
    const std::string pattern = path.string() + ".XXXXXX";
    name.assign(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (saveStepFails(SaveStep::CreateTemporary)) return -1;
    return ::mkstemp(name.data());
}

}  // namespace

bool saveFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    return saveFileAtomicallyTelling(path, bytes) == SaveOutcome::Saved;
}

SaveOutcome saveFileAtomicallyTelling(const std::string& path, std::span<const std::uint8_t> bytes) {
    const auto target = fileBehindLinks(path);
    if (!target) return SaveOutcome::NotCreated;
    const auto permissions = permissionsFor(*target);
    if (!permissions) return SaveOutcome::NotCreated;
    std::vector<char> temporaryName;
    const int descriptor = createTemporaryBeside(*target, temporaryName);
    if (descriptor < 0) return SaveOutcome::NotCreated;

    const bool written = ::fchmod(descriptor, *permissions) == 0 && writeAll(descriptor, bytes) &&
                         !saveStepFails(SaveStep::Sync) && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && !saveStepFails(SaveStep::Rename) &&
        std::rename(temporaryName.data(), target->c_str()) == 0) {
        return SaveOutcome::Saved;
    }
    std::remove(temporaryName.data());
    return SaveOutcome::NotWritten;
}

}  // namespace platform
