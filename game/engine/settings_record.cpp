#include "game/engine/settings_record.h"

#include <algorithm>

namespace engine {

void SettingsRecord::setOptionDefaults(std::uint32_t tableColour) {
    setLevelSetting('C');
    setMusicState('0');
    setTableColour(tableColour);
    setSelectColour(kDefaultSelectColour);
    setAmigaColours('0');
    setDragAndDrop(1);
    setSoundOn('1');
    setVariantSetting(1);
    setTimedSetting(1);
    setScoreSetting(0);
}

std::string SettingsRecord::CardSetName() const {
    const auto begin = bytes_.begin() + kCardSetNameOffset;
    const auto end = std::find(begin, begin + kCardSetNameSize, std::uint8_t{0});
    return std::string(begin, end);
}

bool SettingsRecord::setCardSetName(std::string_view name) {
    if (name.size() > kMaxCardSetNameLength) return false;
    std::copy(name.begin(), name.end(), bytes_.begin() + kCardSetNameOffset);
    bytes_[kCardSetNameOffset + name.size()] = 0;
    return true;
}

std::uint16_t SettingsRecord::readU16LE(std::size_t offset) const {
    return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
}

void SettingsRecord::writeU16LE(std::size_t offset, std::uint16_t value) {
    bytes_[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes_[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint32_t SettingsRecord::readU32LE(std::size_t offset) const {
    return static_cast<std::uint32_t>(bytes_[offset]) | static_cast<std::uint32_t>(bytes_[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes_[offset + 2]) << 16 | static_cast<std::uint32_t>(bytes_[offset + 3]) << 24;
}

void SettingsRecord::writeU32LE(std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<std::uint8_t>(value >> (8 * i) & 0xFF);
}

}  // namespace engine
