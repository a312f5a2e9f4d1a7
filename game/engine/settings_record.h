#pragma once
// All options of the game in one 274-byte record, kept byte for byte as stored in the settings
// file: no header, multi-byte fields little-endian and unaligned. Fields are read and written
// through explicit byte accessors, so values outside the known ones and the two reserved bytes
// survive a round trip unchanged.
//
//   offset size field
//        0  256 CardSetName     zero-terminated text, at most 255 characters
//      256    1 LevelSetting    'A' Easy, 'B' Medium, 'C' Hard
//      257    1 MusicState      '0' none, '1' MIDI playing, '2' MP3 playing
//      258    4 TableColour     red + 256 * green + 65536 * blue
//      262    4 SelectColour    same packing
//      266    1 AmigaColours    '1' use the card set's own colours, '0' not
//      267    1 DragAndDrop     1 drag 'n drop, 0 card select
//      268    1 SoundOn         '1' card sound on, '0' off
//      269    1 VariantSetting  1 Klondike, 2 Quatro
//      270    1 TimedSetting    1 timed, 0 not
//      271    1 ScoreSetting    0 None, 1 Normal, 2 Vegas
//      272    2 Reserved        never interpreted
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/byte_order.h"

namespace engine {

class SettingsRecord {
public:
    static constexpr std::size_t kSize = 274;
    static constexpr std::size_t kCardSetNameOffset = 0;
    static constexpr std::size_t kCardSetNameSize = 256;
    static constexpr std::size_t kLevelOffset = 256;
    static constexpr std::size_t kMusicStateOffset = 257;
    static constexpr std::size_t kTableColourOffset = 258;
    static constexpr std::size_t kSelectColourOffset = 262;
    static constexpr std::size_t kAmigaColoursOffset = 266;
    static constexpr std::size_t kDragAndDropOffset = 267;
    static constexpr std::size_t kSoundOnOffset = 268;
    static constexpr std::size_t kVariantOffset = 269;
    static constexpr std::size_t kTimedOffset = 270;
    static constexpr std::size_t kScoreOffset = 271;
    static constexpr std::size_t kReservedOffset = 272;
    static constexpr std::size_t kMaxCardSetNameLength = kCardSetNameSize - 1;

    // The two default table colours: when the settings file cannot be opened, and when it has
    // the wrong length.
    static constexpr std::uint32_t kTableColourNoFile = 0xD08622;
    static constexpr std::uint32_t kTableColourWrongLength = 0x804010;
    static constexpr std::uint32_t kDefaultSelectColour = 0x1020A0;

    using Bytes = std::array<std::uint8_t, kSize>;

    SettingsRecord() = default;  // all 274 bytes zero
    explicit SettingsRecord(const Bytes& bytes) : bytes_(bytes) {}

    const Bytes& bytes() const { return bytes_; }
    Bytes& bytes() { return bytes_; }

    // Sets the option fields (offsets 256-271) to their defaults; the name and the reserved
    // bytes are left as they are.
    void setOptionDefaults(std::uint32_t tableColour);

    // The text up to the first zero byte (all 256 bytes when there is none).
    std::string CardSetName() const;
    // Writes the name and its terminating zero; the bytes after the terminator stay. A name
    // longer than 255 characters is refused and changes nothing.
    bool setCardSetName(std::string_view name);

    char LevelSetting() const { return charAt(kLevelOffset); }
    void setLevelSetting(char value) { setCharAt(kLevelOffset, value); }
    char MusicState() const { return charAt(kMusicStateOffset); }
    void setMusicState(char value) { setCharAt(kMusicStateOffset, value); }
    std::uint32_t TableColour() const { return readU32LE(kTableColourOffset); }
    void setTableColour(std::uint32_t value) { writeU32LE(kTableColourOffset, value); }
    std::uint32_t SelectColour() const { return readU32LE(kSelectColourOffset); }
    void setSelectColour(std::uint32_t value) { writeU32LE(kSelectColourOffset, value); }
    char AmigaColours() const { return charAt(kAmigaColoursOffset); }
    void setAmigaColours(char value) { setCharAt(kAmigaColoursOffset, value); }
    std::uint8_t DragAndDrop() const { return bytes_[kDragAndDropOffset]; }
    void setDragAndDrop(std::uint8_t value) { bytes_[kDragAndDropOffset] = value; }
    char SoundOn() const { return charAt(kSoundOnOffset); }
    void setSoundOn(char value) { setCharAt(kSoundOnOffset, value); }
    std::uint8_t VariantSetting() const { return bytes_[kVariantOffset]; }
    void setVariantSetting(std::uint8_t value) { bytes_[kVariantOffset] = value; }
    std::uint8_t TimedSetting() const { return bytes_[kTimedOffset]; }
    void setTimedSetting(std::uint8_t value) { bytes_[kTimedOffset] = value; }
    std::uint8_t ScoreSetting() const { return bytes_[kScoreOffset]; }
    void setScoreSetting(std::uint8_t value) { bytes_[kScoreOffset] = value; }
    std::uint16_t Reserved() const { return readU16LE(kReservedOffset); }
    void setReserved(std::uint16_t value) { writeU16LE(kReservedOffset, value); }

    bool operator==(const SettingsRecord&) const = default;

private:
    char charAt(std::size_t offset) const { return static_cast<char>(bytes_[offset]); }
    void setCharAt(std::size_t offset, char value) { bytes_[offset] = static_cast<std::uint8_t>(value); }
    std::uint16_t readU16LE(std::size_t offset) const { return platform::readU16LE(bytes_, offset); }
    void writeU16LE(std::size_t offset, std::uint16_t value) { platform::writeU16LE(bytes_, offset, value); }
    std::uint32_t readU32LE(std::size_t offset) const { return platform::readU32LE(bytes_, offset); }
    void writeU32LE(std::size_t offset, std::uint32_t value) { platform::writeU32LE(bytes_, offset, value); }

    Bytes bytes_{};
};

}  // namespace engine
