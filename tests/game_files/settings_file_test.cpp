/*
 * Tests how a settings record travels between bytes on disk and the game's readers and writer. The
 * fixture puts each test in a temporary folder that is also the current one; a test writes raw
 * bytes there, starts a message recorder, then calls the read or save under test. It compares the
 * resulting record, the recorded messages and the bytes left in the folder. A good file is exactly
 * 274 bytes long, and anything else must lead to defaults and one message.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/files/settings_file.h"
#include "platform/message.h"
#include "tests/support/current_folder.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Runs each test inside a folder of its own, as the game runs in its data folder.
class SettingsFileTest : public ::testing::Test {
protected:
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // next read sees the whole file. An existing file of that name is replaced.
    static void writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // A file that cannot be opened gives an empty vector, so a caller sees a missing file as zero
    // bytes and not as an error.
    static std::vector<std::uint8_t> readBytes(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The values differ from the defaults expected after a failed read, such as Quatro against
    // Klondike, so a test can tell bytes taken from the file from bytes filled in by the reader.
    static std::vector<std::uint8_t> savedRecord() {
        engine::SettingsRecord record;
        record.setCardSetName("cards/mine.vxc");
        record.setOptionDefaults(0x123456);
        record.setVariantSetting(engine::GameVariant::Quatro);
        record.setReserved(0xBEEF);
        return {record.bytes().begin(), record.bytes().end()};
    }

    fixture::TempFolder temp_;
    // Members are built in this order and destroyed in reverse: the folder must exist before it
    // becomes the current one, and it is removed only after current_ is gone.
    fixture::CurrentFolder current_{temp_.str()};
    fs::path folder_ = temp_.str();
};

TEST_F(SettingsFileTest, AValidFileBecomesTheRecordByteForByte) {
    const auto bytes = savedRecord();
    writeBytes("Vadi.ini", bytes);
    platform::MessageRecorder messages;
    const auto read = game::ReadSettings(game::StartupFolder(folder_.string()));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_TRUE(read.cardSetAvailable);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), read.record.bytes().begin()));
}

TEST_F(SettingsFileTest, TheFileNameIsMatchedWithoutRegardToCase) {
    writeBytes("vadi.INI", savedRecord());
    platform::MessageRecorder messages;
    EXPECT_EQ(game::ReadSettings(game::StartupFolder(folder_.string())).record.CardSetName(), "cards/mine.vxc");
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(SettingsFileTest, MissingOrWrongLengthFilesGiveTheirMessageAndDefaults) {
    struct Case {
        const char* name;
        int length;  // -1: no file, -2: a named pipe, -3: a folder
        const char* caption;
        std::uint32_t tableColour;
        const char* defaultName;
    };
    // Two sets of defaults are told apart here. With nothing readable the caption ends in (2) and
    // the table colour is 0xD08622; with a file of the wrong length it ends in (1) and the colour
    // is 0x804010. The default card set name differs too, by its capital letter.
    const Case cases[] = {
        {"missing", -1, "System error(2)", 0xD08622, "Harrow.vxc"},
        {"a named pipe", -2, "System error(2)", 0xD08622, "Harrow.vxc"},
        {"a folder", -3, "System error(2)", 0xD08622, "Harrow.vxc"},
        {"short", 273, "System error(1)", 0x804010, "harrow.vxc"},
        {"long", 275, "System error(1)", 0x804010, "harrow.vxc"},
        {"empty", 0, "System error(1)", 0x804010, "harrow.vxc"},
    };
    for (const Case& c : cases) {
        for (bool withDefaultSet : {false, true}) {
            // Both removals do nothing when the name is absent, and the first also takes away a
            // pipe or an empty folder, so no case inherits the file of the one before.
            fs::remove("Vadi.ini");
            fs::remove("HARROW.vxc");
            if (c.length == -2) {
                // Opening a pipe for blocking reads waits until a writer comes, and none does
                // here, so this case also shows that the read does not hang.
                ASSERT_EQ(::mkfifo("Vadi.ini", 0600), 0);
            }
            if (c.length == -3) fs::create_directory("Vadi.ini");
            if (c.length >= 0) {
                auto bytes = savedRecord();
                // From 274 bytes, 273 cuts off the last one, 275 adds a single 0x41 at the end and
                // 0 leaves an empty file.
                bytes.resize(static_cast<std::size_t>(c.length), 0x41);
                writeBytes("Vadi.ini", bytes);
            }
            // The file is spelled in capitals while the defaults say Harrow.vxc or harrow.vxc, so
            // it is found only if case is ignored. Three bytes are enough, as the flag expected
            // here does not depend on a readable set.
            if (withDefaultSet) writeBytes("HARROW.vxc", {1, 2, 3});
            platform::MessageRecorder messages;
            const auto read = game::ReadSettings(game::StartupFolder(folder_.string()));
            ASSERT_EQ(messages.messages().size(), 1u) << c.name;
            EXPECT_EQ(messages.messages()[0].text, "Error opening VADIVEXA.INI file !!");
            EXPECT_EQ(messages.messages()[0].caption, c.caption) << c.name;
            EXPECT_EQ(read.record.TableColour(), c.tableColour) << c.name;
            EXPECT_EQ(read.record.LevelSetting(), engine::Level::Hard);
            EXPECT_EQ(read.record.DragAndDrop(), engine::InputMode::DragAndDrop);
            EXPECT_EQ(read.record.SoundOn(), engine::Toggle::On);
            EXPECT_EQ(read.record.VariantSetting(), engine::GameVariant::Klondike);
            EXPECT_EQ(read.record.TimedSetting(), engine::Timing::Timed);
            EXPECT_EQ(read.record.ScoreSetting(), engine::ScoreMode::None);
            EXPECT_EQ(read.record.SelectColour(), 0x1020A0u);
            EXPECT_EQ(read.cardSetAvailable, withDefaultSet) << c.name;
            if (withDefaultSet) {
                EXPECT_EQ(read.record.CardSetName(), c.defaultName) << c.name;
            }
            // The quiet read, as the card set is found ahead of start-up, shows nothing.
            const auto quiet = game::ReadSettingsQuietly(game::StartupFolder(folder_.string()));
            // The recorder is still listening, so a count that stays at 1 proves that the quiet
            // read added no message of its own.
            EXPECT_EQ(messages.messages().size(), 1u) << c.name;
            EXPECT_STREQ(quiet.failureCaption, c.caption) << c.name;
            EXPECT_EQ(quiet.read.record.bytes(), read.record.bytes()) << c.name;
            EXPECT_EQ(quiet.read.cardSetAvailable, read.cardSetAvailable) << c.name;
        }
    }
}

TEST_F(SettingsFileTest, AWrongLengthKeepsWhatTheReadPlacedBeyondTheName) {
    auto bytes = savedRecord();
    bytes.push_back(0);  // 275 bytes
    writeBytes("Vadi.ini", bytes);
    writeBytes("harrow.vxc", {1});
    platform::MessageRecorder messages;
    const auto read = game::ReadSettings(game::StartupFolder(folder_.string()));
    // The default name takes offsets 0 to 9 and its terminator offset 10. In the old name
    // "cards/mine.vxc" offsets 11 to 13 are "vxc", and they must still be there.
    EXPECT_EQ(read.record.CardSetName(), "harrow.vxc");
    // "cards/mine.vxc" shows through beyond "harrow.vxc" and its terminator
    EXPECT_EQ(std::string(read.record.bytes().begin() + 11, read.record.bytes().begin() + 14), "vxc");
    EXPECT_EQ(read.record.Reserved(), 0xBEEF);
}

TEST_F(SettingsFileTest, SavingWritesTheRecordIntoTheFileTheGameReads) {
    writeBytes("Vadi.ini", std::vector<std::uint8_t>(274, 0));
    const game::StartupFolder folder = game::StartupFolder::capture();
    engine::SettingsRecord record(engine::SettingsRecord::Bytes{});
    record.setCardSetName("x.vxc");
    record.setReserved(0x0102);
    platform::MessageRecorder messages;
    ASSERT_TRUE(game::SaveSettings(record, folder));
    const auto first = readBytes("Vadi.ini");
    // The second save runs over a file that the first one wrote, and must leave the same bytes.
    ASSERT_TRUE(game::SaveSettings(record, folder));
    EXPECT_EQ(readBytes("Vadi.ini"), first);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), record.bytes().begin()));
    // Both spellings may exist only as one and the same file, as on a file system that ignores
    // case; two separate files would mean that the save missed the one already there.
    EXPECT_FALSE(fs::exists("vadi.ini") && fs::exists("Vadi.ini") && !fs::equivalent("vadi.ini", "Vadi.ini"));
    EXPECT_TRUE(messages.messages().empty());
}

// With several spellings in one folder the game reads one of them; saves must go to that
// one, or they never come back at the next start.
TEST_F(SettingsFileTest, WithTwoSpellingsTheSavedFileIsTheOneTheNextStartReads) {
    for (const auto& [first, second] : {std::pair{"Vadi.ini", "VADI.INI"}, {"vadi.ini", "VADI.INI"}}) {
        SCOPED_TRACE(std::string(first) + " beside " + second);
        // The files are filled with different bytes so that the one changed by the save can be
        // recognised afterwards.
        const std::vector<std::uint8_t> firstBytes(274, 1), secondBytes(274, 2);
        writeBytes(first, firstBytes);
        writeBytes(second, secondBytes);
        const game::StartupFolder folder = game::StartupFolder::capture();
        engine::SettingsRecord record(engine::SettingsRecord::Bytes{});
        record.setCardSetName("saved.vxc");
        platform::MessageRecorder messages;
        ASSERT_TRUE(game::SaveSettings(record, folder));
        EXPECT_EQ(game::ReadSettings(folder).record.bytes(), record.bytes());
        // The comparison works as an exclusive or: exactly one of the two files must still hold
        // its first bytes.
        EXPECT_TRUE((readBytes(first) == firstBytes) != (readBytes(second) == secondBytes)) << "one file was saved";
        fs::remove(first);
        fs::remove(second);
    }
    const game::StartupFolder empty = game::StartupFolder::capture();
    ASSERT_TRUE(game::SaveSettings(engine::SettingsRecord{}, empty));
    EXPECT_EQ(readBytes("vadi.ini").size(), 274u) << "a first save makes vadi.ini";
}

TEST_F(SettingsFileTest, AFailedSaveSaysSoAndNamesTheRightFile) {
    platform::MessageRecorder messages;
    EXPECT_FALSE(game::SaveSettings(engine::SettingsRecord{}, game::StartupFolder("/nonexistent/folder")));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "Error writing VADIVEXA.INI file !!");
    EXPECT_EQ(messages.messages()[0].caption, "System error");
    // The root folder already ends in a slash, so joining must not double it, while "/games" needs
    // one added.
    EXPECT_EQ(game::StartupFolder("/").DataFilePath("vadi.ini"), "/vadi.ini");
    EXPECT_EQ(game::StartupFolder("/games").DataFilePath("vadi.ini"), "/games/vadi.ini");
}

}  // namespace
