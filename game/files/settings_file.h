#pragma once
// "Vadi.ini": the 274 bytes of the SettingsRecord and nothing else. Read once at start-up
// from the start folder, written only by File > Save settings.
#include "game/engine/settings_record.h"
#include "game/files/startup_folder.h"

namespace game {

inline constexpr const char* kSettingsFileName = "Vadi.ini";
inline constexpr const char* kSavedSettingsFileName = "vadi.ini";
inline constexpr const char* kDefaultCardSetName = "harrow.vxc";

struct SettingsRead {
    engine::SettingsRecord record;
    bool cardSetAvailable = false;
};

// Fills the record from "Vadi.ini" in the folder, or from the defaults after one of the two
// messages when the file is missing or not exactly 274 bytes long.
SettingsRead ReadSettings(const StartupFolder& folder);

// The same without a message, for any thread: the caption of the one it would show, or null.
struct QuietSettingsRead {
    SettingsRead read;
    const char* failureCaption = nullptr;
};
QuietSettingsRead ReadSettingsQuietly(const StartupFolder& folder);

// The one settings file of the folder, whatever the letter case of its name, so that a save
// goes where the next start reads; "vadi.ini" when there is none yet.
std::string settingsFilePath(const StartupFolder& folder);

// Writes the record into the start folder; a failed save leaves the old file whole and says so.
bool SaveSettings(const engine::SettingsRecord& record, const StartupFolder& folder);

}  // namespace game
