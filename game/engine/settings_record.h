#pragma once
// All options of the game in one 274-byte record, kept byte for byte as stored in the settings
// file: no header, multi-byte fields little-endian and unaligned. Fields are read and written
// through explicit byte accessors, so values outside the known ones and the two reserved bytes
// survive a round trip unchanged. Each one-byte option reads as its enum over the byte as it
// stands: an enum with a fixed underlying type holds every value of that type, so a byte the
// game does not know reads back, and is written back, unchanged.
//
//   offset size field
//        0  256 CardSetName     zero-terminated text, at most 255 characters
//      256    1 LevelSetting    Level
//      257    1 MusicState      MusicState
//      258    4 TableColour     red + 256 * green + 65536 * blue
//      262    4 SelectColour    same packing
//      266    1 AmigaColours    Toggle: on uses the card set's own colours
//      267    1 DragAndDrop     InputMode
//      268    1 SoundOn         Toggle: the card sound
//      269    1 VariantSetting  GameVariant
//      270    1 TimedSetting    Timing
//      271    1 ScoreSetting    ScoreMode
//      272    2 Reserved        never interpreted
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/byte_order.h"

namespace engine {

enum class Level : char { Easy = 'A', Medium = 'B', Hard = 'C' };
enum class MusicState : char { Off = '0', Midi = '1', Mp3 = '2' };  // which player has a song
enum class Toggle : char { Off = '0', On = '1' };
enum class InputMode : std::uint8_t { CardSelect = 0, DragAndDrop = 1 };
enum class GameVariant : std::uint8_t { Klondike = 1, Quatro = 2 };
enum class Timing : std::uint8_t { Untimed = 0, Timed = 1 };
enum class ScoreMode : std::uint8_t { None = 0, Normal = 1, Vegas = 2 };

template <typename Enum>
constexpr auto underlying(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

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

    Level LevelSetting() const { return optionAt<Level>(kLevelOffset); }
    void setLevelSetting(Level value) { setOptionAt(kLevelOffset, value); }
    engine::MusicState MusicState() const { return optionAt<engine::MusicState>(kMusicStateOffset); }
    void setMusicState(engine::MusicState value) { setOptionAt(kMusicStateOffset, value); }
    std::uint32_t TableColour() const { return readU32LE(kTableColourOffset); }
    void setTableColour(std::uint32_t value) { writeU32LE(kTableColourOffset, value); }
    std::uint32_t SelectColour() const { return readU32LE(kSelectColourOffset); }
    void setSelectColour(std::uint32_t value) { writeU32LE(kSelectColourOffset, value); }
    Toggle AmigaColours() const { return optionAt<Toggle>(kAmigaColoursOffset); }
    void setAmigaColours(Toggle value) { setOptionAt(kAmigaColoursOffset, value); }
    InputMode DragAndDrop() const { return optionAt<InputMode>(kDragAndDropOffset); }
    void setDragAndDrop(InputMode value) { setOptionAt(kDragAndDropOffset, value); }
    Toggle SoundOn() const { return optionAt<Toggle>(kSoundOnOffset); }
    void setSoundOn(Toggle value) { setOptionAt(kSoundOnOffset, value); }
    GameVariant VariantSetting() const { return optionAt<GameVariant>(kVariantOffset); }
    void setVariantSetting(GameVariant value) { setOptionAt(kVariantOffset, value); }
    Timing TimedSetting() const { return optionAt<Timing>(kTimedOffset); }
    void setTimedSetting(Timing value) { setOptionAt(kTimedOffset, value); }
    ScoreMode ScoreSetting() const { return optionAt<ScoreMode>(kScoreOffset); }
    void setScoreSetting(ScoreMode value) { setOptionAt(kScoreOffset, value); }
    std::uint16_t Reserved() const { return readU16LE(kReservedOffset); }
    void setReserved(std::uint16_t value) { writeU16LE(kReservedOffset, value); }

    bool operator==(const SettingsRecord&) const = default;

private:
    template <typename Enum>
    Enum optionAt(std::size_t offset) const {
        return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(bytes_[offset]));
    }
    template <typename Enum>
    void setOptionAt(std::size_t offset, Enum value) {
        bytes_[offset] = static_cast<std::uint8_t>(underlying(value));
    }
    std::uint16_t readU16LE(std::size_t offset) const { return platform::readU16LE(bytes_, offset); }
    void writeU16LE(std::size_t offset, std::uint16_t value) { platform::writeU16LE(bytes_, offset, value); }
    std::uint32_t readU32LE(std::size_t offset) const { return platform::readU32LE(bytes_, offset); }
    void writeU32LE(std::size_t offset, std::uint32_t value) { platform::writeU32LE(bytes_, offset, value); }

    Bytes bytes_{};
};

}  // namespace engine
