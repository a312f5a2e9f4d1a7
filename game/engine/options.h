#pragma once
// How the rules read the live options. The menu check marks are drawn from the same fields:
// Timed carries its mark unless TimedSetting is 0, every other item only for its own value.
// A level letter other than 'A' or 'C' plays as Medium.
#include "game/engine/settings_record.h"

namespace engine {

inline bool isKlondike(const SettingsRecord& s) {
    return s.VariantSetting() == GameVariant::Klondike;
}

inline Level levelOf(const SettingsRecord& s) {
    if (s.LevelSetting() == Level::Easy) return Level::Easy;
    if (s.LevelSetting() == Level::Hard) return Level::Hard;
    return Level::Medium;
}

inline bool normalChecked(const SettingsRecord& s) {
    return s.ScoreSetting() == ScoreMode::Normal;
}
inline bool vegasChecked(const SettingsRecord& s) {
    return s.ScoreSetting() == ScoreMode::Vegas;
}
inline bool timedChecked(const SettingsRecord& s) {
    return s.TimedSetting() != Timing::Untimed;
}
inline bool hardChecked(const SettingsRecord& s) {
    return s.LevelSetting() == Level::Hard;
}

inline ScoreMode scoreModeOf(const SettingsRecord& s) {
    if (normalChecked(s)) return ScoreMode::Normal;
    if (vegasChecked(s)) return ScoreMode::Vegas;
    return ScoreMode::None;
}

// A toggle is on only for '1'; flipping any other byte turns it on.
inline Toggle flipped(Toggle value) {
    return value == Toggle::On ? Toggle::Off : Toggle::On;
}
inline bool soundOn(const SettingsRecord& s) {
    return s.SoundOn() == Toggle::On;
}
inline bool amigaColoursOn(const SettingsRecord& s) {
    return s.AmigaColours() == Toggle::On;
}

inline bool dragAndDropInput(const SettingsRecord& s) {
    return s.DragAndDrop() == InputMode::DragAndDrop;
}
// Cards follow the pointer: Klondike with drag 'n drop. Quatro is always played by card select.
inline bool dragInputOn(const SettingsRecord& s) {
    return isKlondike(s) && dragAndDropInput(s);
}

}  // namespace engine
