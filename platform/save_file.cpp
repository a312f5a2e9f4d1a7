#include "platform/save_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/save_fault.h"
#include "platform/write_all.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using detail::saveStepFails;

// As many links as the kernel follows before it gives up on a loop.
constexpr int kLinkHopLimit = 40;

// A save's temporary file is the target's name with this and six random characters after
// it, so that what a killed save left behind can be told from the player's own files.
constexpr const char* kTemporaryMark = ".saving-";
constexpr std::size_t kRandomLength = 6;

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

fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The temporary file stays locked until it has been renamed, so a save in another game
// never takes it for a leftover.
int createTemporaryBeside(const fs::path& path, std::vector<char>& name) {
    const std::string pattern = path.string() + kTemporaryMark + std::string(kRandomLength, 'X');
    name.assign(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (saveStepFails(SaveStep::CreateTemporary)) return -1;
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor >= 0 && ::flock(descriptor, LOCK_EX) != 0) {
        ::close(descriptor);
        std::remove(name.data());
        return -1;
    }
    return descriptor;
}

bool isLeftoverName(const std::string& entry, const std::string& target) {
    const std::string prefix = target + kTemporaryMark;
    return entry.size() == prefix.size() + kRandomLength && entry.compare(0, prefix.size(), prefix) == 0;
}

// A save killed before its rename leaves its temporary file. One that nobody holds locked
// belongs to no save in progress and goes.
void removeLeftovers(const fs::path& target) {
    const fs::path folder = folderOf(target);
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    const std::string targetName = target.filename().string();
    while (const dirent* entry = ::readdir(listing)) {
        if (!isLeftoverName(entry->d_name, targetName)) continue;
        const fs::path leftover = folder / entry->d_name;
        const int descriptor = ::open(leftover.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (descriptor < 0) continue;
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(leftover.c_str());
        }
        ::close(descriptor);
    }
    ::closedir(listing);
}

// Without it a power cut right after the rename could bring the old file back, although
// the save was reported done. A file system that cannot sync folders has nothing to sync.
bool syncFolder(const fs::path& folder) {
    if (saveStepFails(SaveStep::SyncFolder)) return false;
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    ::close(descriptor);
    return synced;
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
    removeLeftovers(*target);
    std::vector<char> temporaryName;
    const int descriptor = createTemporaryBeside(*target, temporaryName);
    if (descriptor < 0) return SaveOutcome::NotCreated;

    const bool written = ::fchmod(descriptor, *permissions) == 0 && writeAll(descriptor, bytes) &&
                         !saveStepFails(SaveStep::Sync) && ::fsync(descriptor) == 0;
    const bool renamed =
        written && !saveStepFails(SaveStep::Rename) && std::rename(temporaryName.data(), target->c_str()) == 0;
    if (!renamed) std::remove(temporaryName.data());
    // Closed only now: the lock guards the temporary file up to its rename.
    ::close(descriptor);
    if (!renamed) return SaveOutcome::NotWritten;
    return syncFolder(folderOf(*target)) ? SaveOutcome::Saved : SaveOutcome::NotWritten;
}

}  // namespace platform
