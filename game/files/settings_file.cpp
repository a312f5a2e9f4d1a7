/*
 * Loads the settings record from the start folder and writes it back, both through
 * settingsFilePath, so that they agree on one file. Reading never fails outright:
 * ReadSettingsQuietly falls back to useDefaults and hands over a caption, which ReadSettings turns
 * into a message.
 */
#include "game/files/settings_file.h"

#include <optional>

#include "game/files/messages.h"
#include "platform/find_file.h"
#include "platform/input_file.h"
#include "platform/message.h"
#include "platform/save_file.h"

namespace game {
namespace {

bool defaultCardSetExists(const StartupFolder& folder) {
    return platform::findFileIgnoringCase(folder.path(), kDefaultCardSetName).has_value();
}

// The two failures differ in their caption, their table colour and the spelling of the
// default set's name.
void useDefaults(QuietSettingsRead& quiet, const StartupFolder& folder, const char* caption, std::uint32_t tableColour,
                 const char* cardSetName) {
    quiet.failureCaption = caption;
    SettingsRead& read = quiet.read;
    read.record.setOptionDefaults(tableColour);
    // Without the default set in the folder, the name stays as setOptionDefaults left it and
    // cardSetAvailable stays false.
    if (defaultCardSetExists(folder)) {
        read.record.setCardSetName(cardSetName);
        read.cardSetAvailable = true;
    }
}

}  // namespace

QuietSettingsRead ReadSettingsQuietly(const StartupFolder& folder) {
    QuietSettingsRead quiet;
    const auto file = platform::InputFile::open(settingsFilePath(folder));
    // A file that is there but cannot be opened takes this way too.
    if (!file) {
        useDefaults(quiet, folder, messages::kSettingsMissingCaption, engine::SettingsRecord::kTableColourNoFile,
                    "Harrow.vxc");
        return quiet;
    }
    auto& bytes = quiet.read.record.bytes();
    const std::size_t got = file->readAt(0, bytes.size(), bytes.data());
    // Both tests are needed: a short file gives too few bytes, while one of 275 bytes fills the
    // record and is caught by its length alone.
    if (got != bytes.size() || file->length() != bytes.size()) {
        useDefaults(quiet, folder, messages::kSettingsWrongLengthCaption,
                    engine::SettingsRecord::kTableColourWrongLength, "harrow.vxc");
        return quiet;
    }
    // Set without looking for the card set the record names.
    quiet.read.cardSetAvailable = true;
    return quiet;
}

SettingsRead ReadSettings(const StartupFolder& folder) {
    QuietSettingsRead quiet = ReadSettingsQuietly(folder);
    if (quiet.failureCaption) platform::showMessage(messages::kSettingsOpenError, quiet.failureCaption);
    return quiet.read;
}

std::string settingsFilePath(const StartupFolder& folder) {
    if (auto found = platform::findFileIgnoringCase(folder.path(), kSettingsFileName)) return *found;
    return folder.DataFilePath(kSavedSettingsFileName);
}

bool SaveSettings(const engine::SettingsRecord& record, const StartupFolder& folder) {
    // savesAllowed has already told the player why, so no second message follows.
    if (!folder.savesAllowed()) return false;
    const auto& bytes = record.bytes();
    if (platform::saveFileAtomically(settingsFilePath(folder), bytes)) return true;
    platform::showMessage(messages::kSettingsWriteError, messages::kSystemErrorCaption);
    return false;
}

}  // namespace game
