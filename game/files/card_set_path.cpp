/*
 * Keeps a card-set name that is empty or already names a file, and otherwise looks in its folder
 * for a match in any letter case.
 */
#include "game/files/card_set_path.h"

#include <filesystem>
#include <system_error>

#include "platform/find_file.h"

namespace game {

std::string resolveCardSetPath(const std::string& cardSetName) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (cardSetName.empty() || fs::is_regular_file(cardSetName, error)) return cardSetName;
    const fs::path path(cardSetName);
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    // Without a match the name comes back as given.
    return platform::findFileIgnoringCase(folder, path.filename().string()).value_or(cardSetName);
}

}  // namespace game
