/*
 * Keeps the folder of the data files and builds their paths from it, so a later change of the
 * current folder does not move them.
 */
#include "game/files/startup_folder.h"

#include <filesystem>
#include <system_error>

#include "game/files/messages.h"
#include "platform/find_file.h"
#include "platform/message.h"

namespace game {

StartupFolder StartupFolder::capture() {
    // With an error code current_path does not throw; when it fails, it returns an empty path.
    std::error_code error;
    return StartupFolder(std::filesystem::current_path(error).string());
}

std::string StartupFolder::DataFilePath(const std::string& name) const {
    if (!folder_.empty() && folder_.back() == '/') return folder_ + name;
    return folder_ + "/" + name;
}

std::string StartupFolder::existingDataFile(const std::string& name) const {
    if (auto found = platform::findFileIgnoringCase(folder_, name)) return *found;
    return DataFilePath(name);
}

bool StartupFolder::savesAllowed() const {
    if (!whyNoSaves_) return true;
    platform::showMessage(*whyNoSaves_, messages::kSystemErrorCaption);
    return false;
}

}  // namespace game
