/*
 * Tries the player's folder, then the installed one, through the non-throwing form of
 * current_path, so that a missing folder only means moving on.
 */
#include "viewer/core/start_folder.h"

#include <system_error>

namespace viewer {

bool enterStartFolder(const std::filesystem::path& installed, const std::optional<std::filesystem::path>& player) {
    std::error_code error;
    if (player) {
        std::filesystem::current_path(*player, error);
        if (!error) return true;
    }
    std::filesystem::current_path(installed, error);
    return !error;
}

}  // namespace viewer
