/*
 * Pins the byte layout of the settings record by going at it from both sides, through the typed
 * accessors and through the raw array behind bytes(). Some tests write with setters and look at
 * single bytes, others start from raw bytes and check what the getters make of them. The card set
 * name takes bytes 0 to 255 and the options follow from 256, so a name that ran over would change
 * the level.
 */
#include <gtest/gtest.h>

#include "game/engine/settings_record.h"

namespace {

using engine::SettingsRecord;

TEST(SettingsRecord, IsAllZeroUntilFilledAndHas274Bytes) {
    const SettingsRecord record;
    // The 256 name bytes are followed by 18 more: level, music, two four-byte colours, six
    // one-byte options and two reserved bytes, 1 + 1 + 8 + 6 + 2.
    EXPECT_EQ(record.bytes().size(), 274u);
    for (auto byte : record.bytes()) EXPECT_EQ(byte, 0);
    EXPECT_EQ(record.CardSetName(), "");
}

TEST(SettingsRecord, EveryFieldSitsAtItsOffsetLittleEndian) {
    SettingsRecord record;
    record.setLevelSetting(engine::Level::Hard);
    record.setMusicState(engine::MusicState::Mp3);
    record.setTableColour(0x11223344);
    record.setSelectColour(0xA1B2C3D4);
    record.setAmigaColours(engine::Toggle::On);
    record.setDragAndDrop(engine::InputMode::DragAndDrop);
    record.setSoundOn(engine::Toggle::Off);
    record.setVariantSetting(engine::GameVariant::Quatro);
    record.setTimedSetting(engine::Timing::Timed);
    record.setScoreSetting(engine::ScoreMode::Vegas);
    record.setReserved(0xBEEF);
    // All four bytes of each colour differ, so a swapped byte shows: 0x11223344 must lie as 44 33
    // 22 11 at 258 to 261. Toggles are stored as the characters '0' and '1', while input mode,
    // variant, timing and score are small numbers.
    const auto& b = record.bytes();
    EXPECT_EQ(b[256], 'C');
    EXPECT_EQ(b[257], '2');
    EXPECT_EQ(b[258], 0x44);
    EXPECT_EQ(b[259], 0x33);
    EXPECT_EQ(b[260], 0x22);
    EXPECT_EQ(b[261], 0x11);
    EXPECT_EQ(b[262], 0xD4);
    EXPECT_EQ(b[265], 0xA1);
    EXPECT_EQ(b[266], '1');
    EXPECT_EQ(b[267], 1);
    EXPECT_EQ(b[268], '0');
    EXPECT_EQ(b[269], 2);
    EXPECT_EQ(b[270], 1);
    EXPECT_EQ(b[271], 2);
    EXPECT_EQ(b[272], 0xEF);
    EXPECT_EQ(b[273], 0xBE);
    EXPECT_EQ(record.TableColour(), 0x11223344u);
    EXPECT_EQ(record.SelectColour(), 0xA1B2C3D4u);
    EXPECT_EQ(record.Reserved(), 0xBEEF);
}

TEST(SettingsRecord, UnknownValuesAndReservedBytesRoundTripByteForByte) {
    SettingsRecord::Bytes bytes{};
    // The cast keeps the low eight bits: byte 256 becomes 1795 mod 256 = 3, and byte 269 becomes
    // 94.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const SettingsRecord record(bytes);
    EXPECT_EQ(record.bytes(), bytes);
    EXPECT_EQ(engine::underlying(record.VariantSetting()), bytes[269]);
    EXPECT_EQ(engine::underlying(record.ScoreSetting()), bytes[271]);
    EXPECT_EQ(engine::underlying(record.LevelSetting()), static_cast<char>(bytes[256]));

    SettingsRecord copy;
    // Each setter below gets what its getter just returned. An accessor that replaced an unnamed
    // value by a default would change a byte and fail the comparison of the whole records.
    copy.bytes() = record.bytes();
    copy.setLevelSetting(copy.LevelSetting());
    copy.setMusicState(copy.MusicState());
    copy.setAmigaColours(copy.AmigaColours());
    copy.setDragAndDrop(copy.DragAndDrop());
    copy.setSoundOn(copy.SoundOn());
    copy.setVariantSetting(copy.VariantSetting());
    copy.setTimedSetting(copy.TimedSetting());
    copy.setScoreSetting(copy.ScoreSetting());
    copy.setTableColour(copy.TableColour());
    EXPECT_EQ(copy, record);
}

TEST(SettingsRecord, OptionDefaultsLeaveNameAndReservedBytes) {
    SettingsRecord record;
    record.setCardSetName("mine.vxc");
    record.setReserved(0x1234);
    record.setOptionDefaults(SettingsRecord::kTableColourWrongLength);
    EXPECT_EQ(record.LevelSetting(), engine::Level::Hard);
    EXPECT_EQ(record.MusicState(), engine::MusicState::Off);
    EXPECT_EQ(record.TableColour(), 0x804010u);
    EXPECT_EQ(record.SelectColour(), 0x1020A0u);
    EXPECT_EQ(record.AmigaColours(), engine::Toggle::Off);
    EXPECT_EQ(record.DragAndDrop(), engine::InputMode::DragAndDrop);
    EXPECT_EQ(record.SoundOn(), engine::Toggle::On);
    EXPECT_EQ(record.VariantSetting(), engine::GameVariant::Klondike);
    EXPECT_EQ(record.TimedSetting(), engine::Timing::Timed);
    EXPECT_EQ(record.ScoreSetting(), engine::ScoreMode::None);
    EXPECT_EQ(record.CardSetName(), "mine.vxc");
    EXPECT_EQ(record.Reserved(), 0x1234);
}

TEST(SettingsRecord, CardSetNameKeepsBytesAfterItsTerminatorAndRefusesLongNames) {
    SettingsRecord record;
    ASSERT_TRUE(record.setCardSetName("a-rather-long-name.vxc"));
    ASSERT_TRUE(record.setCardSetName("harrow.vxc"));
    EXPECT_EQ(record.CardSetName(), "harrow.vxc");
    EXPECT_EQ(record.bytes()[10], 0);
    EXPECT_EQ(record.bytes()[11], 'n');  // what the longer name left behind stays

    const std::string longest(255, 'x');
    EXPECT_TRUE(record.setCardSetName(longest));
    EXPECT_EQ(record.CardSetName(), longest);
    EXPECT_EQ(record.bytes()[255], 0);
    // 255 characters and the terminator fill the field exactly. With 256 the terminator would land
    // on the level byte, so the call returns false and leaves both the name and that byte as they
    // were.
    EXPECT_FALSE(record.setCardSetName(std::string(256, 'y')));
    EXPECT_EQ(record.CardSetName(), longest);
    EXPECT_EQ(record.bytes()[SettingsRecord::kLevelOffset], 0);
}

TEST(SettingsRecord, NameWithoutTerminatorReadsAll256Bytes) {
    SettingsRecord::Bytes bytes{};
    for (std::size_t i = 0; i < 256; ++i) bytes[i] = 'n';
    // A non-zero byte right behind the name: a read that went on looking for a terminator would
    // return more than 256 characters.
    bytes[256] = 'A';
    EXPECT_EQ(SettingsRecord(bytes).CardSetName(), std::string(256, 'n'));
}

}  // namespace
