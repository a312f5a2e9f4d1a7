#pragma once
// How the rules read the live options. The menu check marks are drawn from the same fields:
// Timed carries its mark unless TimedSetting is 0, every other item only for its own value.
// A level letter other than 'A' or 'C' plays as Medium.
#include <cstdint>
#include <type_traits>

#include "game/engine/settings_record.h"

namespace engine {

enum class GameVariant : std::uint8_t { Klondike = 1, Quatro = 2 };
enum class Level : char { Easy = 'A', Medium = 'B', Hard = 'C' };
enum class ScoreMode : std::uint8_t { None = 0, Normal = 1, Vegas = 2 };
enum class InputMode : std::uint8_t { CardSelect = 0, DragAndDrop = 1 };

template <typename Enum>
constexpr auto underlying(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

inline bool isKlondike(const SettingsRecord& s) {
    return s.VariantSetting() == underlying(GameVariant::Klondike);
}

inline Level levelOf(const SettingsRecord& s) {
    if (s.LevelSetting() == underlying(Level::Easy)) return Level::Easy;
    if (s.LevelSetting() == underlying(Level::Hard)) return Level::Hard;
    return Level::Medium;
}

inline bool normalChecked(const SettingsRecord& s) {
    return s.ScoreSetting() == underlying(ScoreMode::Normal);
}
inline bool vegasChecked(const SettingsRecord& s) {
    return s.ScoreSetting() == underlying(ScoreMode::Vegas);
}
inline bool timedChecked(const SettingsRecord& s) {
    return s.TimedSetting() != 0;
}
inline bool hardChecked(const SettingsRecord& s) {
    return s.LevelSetting() == underlying(Level::Hard);
}

inline ScoreMode scoreModeOf(const SettingsRecord& s) {
    if (normalChecked(s)) return ScoreMode::Normal;
    if (vegasChecked(s)) return ScoreMode::Vegas;
    return ScoreMode::None;
}

// The record's yes/no options are the characters '1' and '0'.
inline constexpr char kOptionOn = '1';
inline constexpr char kOptionOff = '0';
inline constexpr char optionChar(bool on) {
    return on ? kOptionOn : kOptionOff;
}
inline bool soundOn(const SettingsRecord& s) {
    return s.SoundOn() == kOptionOn;
}
inline bool amigaColoursOn(const SettingsRecord& s) {
    return s.AmigaColours() == kOptionOn;
}

inline bool dragAndDropInput(const SettingsRecord& s) {
    return s.DragAndDrop() == underlying(InputMode::DragAndDrop);
}

}  // namespace engine
