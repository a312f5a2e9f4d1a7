#pragma once
// "Preferences.ini": what the player chooses that the settings record has no room for, one
// `key=value` a line, with the values `yes` and `no`, and the window's size in pixels while
// the table fits the window. Written as soon as one of them changes. Lines the game does not
// know, and damaged ones, are kept as they stand; a damaged line counts for nothing.
#include <optional>
#include <string>
#include <vector>

#include "game/files/startup_folder.h"

namespace game {

inline constexpr const char* kPreferencesFileName = "Preferences.ini";

struct WindowSize {
    int width = 0;
    int height = 0;
    bool maximised = false;

    bool operator==(const WindowSize&) const = default;
};

struct Preferences {
    bool showDealNumber = false;
    bool winnableDealsOnly = false;
    bool showIfWinnable = false;
    bool fitTableToWindow = false;
    bool resumeGame = false;
    // The window as the player last left it with the table fitted to it.
    std::optional<WindowSize> window;

    bool operator==(const Preferences&) const = default;
};

enum class PreferencesSave { Saved, Refused, Failed };

class PreferencesFile {
public:
    // The file of the folder; the defaults when there is none or it cannot be read.
    static PreferencesFile read(const StartupFolder& folder);

    const Preferences& preferences() const { return preferences_; }
    // Writes the file atomically with `changed`, every other line kept. Refused without a
    // word where the game may not write, and for a file that could not be read whole: its
    // lines would be lost.
    PreferencesSave save(const Preferences& changed, const StartupFolder& folder);

private:
    std::vector<std::string> lines_;
    Preferences preferences_;
    bool keepAsItIs_ = false;
};

}  // namespace game
