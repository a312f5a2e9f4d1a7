/*
 * Keeps the player's options as key=value lines and leaves the lines it does not know as they are.
 * read turns the lines into Preferences and also keeps them raw; save edits a copy of the raw
 * lines, writes it, and only then makes it the current state. A file that is there but was not
 * read whole sets keepAsItIs_, and save then refuses. Both directions judge values with yesOrNo
 * and side, so a save changes the very line that reading took the value from.
 */
#include "game/files/preferences_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>

#include "game/files/text_lines.h"
#include "platform/save_file.h"

namespace game {
namespace {

// A few dozen lines are all the game writes; a file beyond these bounds is no one's choice.
constexpr std::size_t kByteLimit = 64 * 1024;
constexpr std::size_t kLineLimit = 1000;
// Smaller or larger windows than any screen gives are no window the player left.
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 100000;

// Ties a key to the member it sets. Reading and saving both walk kFlags, so a further yes-or-no
// option needs only a row there and its member in Preferences.
struct Flag {
    const char* key;
    bool Preferences::*value;
};
constexpr Flag kFlags[] = {
    {"show-deal-number", &Preferences::showDealNumber},
    {"winnable-deals-only", &Preferences::winnableDealsOnly},
    {"show-if-winnable", &Preferences::showIfWinnable},
    {"fit-table-to-window", &Preferences::fitTableToWindow},
    {"resume-game", &Preferences::resumeGame},
};
constexpr const char* kWindowWidth = "window-width";
constexpr const char* kWindowHeight = "window-height";
constexpr const char* kWindowMaximised = "window-maximised";

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // On blanks alone, substr would be given npos as its start and throw.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

struct Entry {
    std::string key;
    std::string value;
};

std::optional<Entry> entryOf(const std::string& line) {
    // The first '=' divides the line, so a value may hold more of them: "a = b=c" gives "a" and
    // "b=c". A line without one sets nothing, and put passes over it too.
    const auto equals = line.find('=');
    if (equals == std::string::npos) return std::nullopt;
    return Entry{trimmed(std::string_view(line).substr(0, equals)), trimmed(std::string_view(line).substr(equals + 1))};
}

std::optional<bool> yesOrNo(const std::string& value) {
    if (value == "yes") return true;
    if (value == "no") return false;
    return std::nullopt;
}

std::optional<int> side(const std::string& value) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops at the first character that is no digit, so the test of end turns "800px"
    // away. An empty value or one too large for an int comes back as an error.
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    if (number < kSmallestSide || number > kLargestSide) return std::nullopt;
    return number;
}

// Each known key's value as the file says it, later lines over earlier ones; what is damaged
// counts for nothing.
struct ValuesRead {
    Preferences preferences;
    // The sides wait here because they come on separate lines, in either order, and make a window
    // only together.
    std::optional<int> width;
    std::optional<int> height;
    std::optional<bool> maximised;
};

void take(ValuesRead& read, const Entry& entry) {
    for (const Flag& flag : kFlags) {
        if (entry.key != flag.key) continue;
        // A damaged value leaves an earlier good one in force: "resume-game=no" followed by
        // "resume-game=maybe" stays no.
        if (const auto value = yesOrNo(entry.value)) read.preferences.*flag.value = *value;
        return;
    }
    if (entry.key == kWindowWidth) {
        if (const auto value = side(entry.value)) read.width = value;
    } else if (entry.key == kWindowHeight) {
        if (const auto value = side(entry.value)) read.height = value;
    } else if (entry.key == kWindowMaximised) {
        if (const auto value = yesOrNo(entry.value)) read.maximised = value;
    }
}

Preferences preferencesOf(const std::vector<std::string>& lines) {
    ValuesRead read;
    for (const std::string& line : lines) {
        if (const auto entry = entryOf(line)) take(read, *entry);
    }
    // A width without a height leaves the window as a new Preferences has it. A missing or damaged
    // maximised line counts as no.
    if (read.width && read.height) {
        read.preferences.window = WindowSize{*read.width, *read.height, read.maximised.value_or(false)};
    }
    return read.preferences;
}

// The line that sets `key` now: the last one whose value counts. A new line goes at the end.
void put(std::vector<std::string>& lines, const std::string& key, const std::string& value,
         const std::function<bool(const std::string&)>& counts) {
    const std::string line = key + "=" + value;
    // Searched from the end because the last good line wins on reading; a change to an earlier one
    // would have no effect. With "window-width=800" followed by "window-width=wide", the line with
    // 800 is changed and the damaged one stays.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const auto entry = entryOf(*it);
        if (entry && entry->key == key && counts(entry->value)) {
            *it = line;
            return;
        }
    }
    lines.push_back(line);
}

std::vector<std::uint8_t> lfLines(const std::vector<std::string>& lines) {
    std::vector<std::uint8_t> bytes;
    for (const std::string& line : lines) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back('\n');
    }
    return bytes;
}

}  // namespace

PreferencesFile PreferencesFile::read(const StartupFolder& folder) {
    PreferencesFile file;
    const std::string path = folder.existingDataFile(kPreferencesFileName);
    const auto text = readTextFile(path, kByteLimit, kLineLimit);
    if (!text) {
        // A file that is there but cannot be read is still the player's.
        std::error_code unknown;
        // exists also answers false when it cannot tell, as in a folder that may not be searched,
        // and then sets unknown. That counts as being there, so only a file known to be missing
        // leaves saving open.
        file.keepAsItIs_ = std::filesystem::exists(path, unknown) || unknown;
        return file;
    }
    file.lines_ = text->lines;
    // The lines past the cut are not in lines_, so writing these back would lose them.
    file.keepAsItIs_ = text->cut;
    file.preferences_ = preferencesOf(file.lines_);
    return file;
}

PreferencesSave PreferencesFile::save(const Preferences& changed, const StartupFolder& folder) {
    if (folder.refusesSaves() || keepAsItIs_) return PreferencesSave::Refused;
    // Edited as a copy: after a failed write, lines_ and preferences_ still hold what was last
    // read or saved.
    std::vector<std::string> lines = lines_;
    const auto isYesOrNo = [](const std::string& value) { return yesOrNo(value).has_value(); };
    const auto isSide = [](const std::string& value) { return side(value).has_value(); };
    for (const Flag& flag : kFlags) put(lines, flag.key, changed.*flag.value ? "yes" : "no", isYesOrNo);
    // Without a window size, window lines already in the file stay as they are.
    if (changed.window) {
        put(lines, kWindowWidth, std::to_string(changed.window->width), isSide);
        put(lines, kWindowHeight, std::to_string(changed.window->height), isSide);
        put(lines, kWindowMaximised, changed.window->maximised ? "yes" : "no", isYesOrNo);
    }
    if (!platform::saveFileAtomically(folder.existingDataFile(kPreferencesFileName), lfLines(lines))) {
        return PreferencesSave::Failed;
    }
    lines_ = std::move(lines);
    preferences_ = changed;
    return PreferencesSave::Saved;
}

}  // namespace game
