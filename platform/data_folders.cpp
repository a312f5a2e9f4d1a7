/*
 * Builds both folder paths from what the caller passes in and creates nothing on disk.
 */
#include "platform/data_folders.h"

#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "vadi95";
// Every installed data folder holds the game's first settings.
constexpr const char* kFirstSettings = "Vadi.ini";

}  // namespace

std::optional<fs::path> installedDataFolder(const fs::path& programFolder, const fs::path& relativeDataFolder) {
    // Resolved as text, without following links: "/usr/bin" with "../share/vadi95" gives
    // "/usr/share/vadi95".
    const fs::path folder = (programFolder / relativeDataFolder).lexically_normal();
    std::error_code error;
    // With `error` passed, an unreadable folder counts as not installed instead of throwing.
    if (!fs::is_regular_file(folder / kFirstSettings, error)) return std::nullopt;
    return folder;
}

std::optional<fs::path> playerDataFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / kFolderName;
    if (home && *home) return fs::path(home) / ".local" / "share" / kFolderName;
    return std::nullopt;
}

}  // namespace platform
