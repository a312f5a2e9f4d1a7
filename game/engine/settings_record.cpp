/*
 * Fills in the default options and converts the card set name between text and its fixed 256-byte
 * field. The other options are read and written by the inline accessors of the class.
 */
#include "game/engine/settings_record.h"

#include <algorithm>

namespace engine {

void SettingsRecord::setOptionDefaults(std::uint32_t tableColour) {
    setLevelSetting(Level::Hard);
    setMusicState(engine::MusicState::Off);
    setTableColour(tableColour);
    setSelectColour(kDefaultSelectColour);
    setAmigaColours(Toggle::Off);
    setDragAndDrop(InputMode::DragAndDrop);
    setSoundOn(Toggle::On);
    setVariantSetting(GameVariant::Klondike);
    setTimedSetting(Timing::Timed);
    setScoreSetting(ScoreMode::None);
}

std::string SettingsRecord::CardSetName() const {
    const auto begin = bytes_.begin() + kCardSetNameOffset;
    // The search stops at the end of the field, so a name without a terminator does not run into
    // the option bytes.
    const auto end = std::find(begin, begin + kCardSetNameSize, std::uint8_t{0});
    return std::string(begin, end);
}

bool SettingsRecord::setCardSetName(std::string_view name) {
    if (name.size() > kMaxCardSetNameLength) return false;
    std::copy(name.begin(), name.end(), bytes_.begin() + kCardSetNameOffset);
    // At the longest accepted length, 255, the zero lands on index 255, the field's last byte.
    bytes_[kCardSetNameOffset + name.size()] = 0;
    return true;
}

}  // namespace engine
