/*
 * Runs the steps that give a player a folder of their own beside the installed data, on real files
 * under a temporary root. PlayerFolderTest builds an installed tree and leaves the player's folder
 * out, so a test calls fillPlayerFolder on a first start and, where wanted, again on a later one.
 * PlayFolderTest adds a current folder to start from and calls enterPlayFolder, which moves the
 * process and returns the StartupFolder that the save functions take. The process's current folder
 * is therefore shared state, and a test that enters twice must go back to started_ in between.
 */
#include "game/files/player_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "game/files/high_score_file.h"
#include "game/files/playlist_file.h"
#include "game/files/settings_file.h"
#include "platform/message.h"
#include "platform/save_fault.h"
#include "tests/support/current_folder.h"
#include "tests/support/temp_path.h"

namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, so a test can name a file in a folder that does not exist yet,
// and replaces a file already there. Binary mode keeps line ends exactly as given.
void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string here, not as an error.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An installed prefix: the program in bin/, its data in share/vadi95/, and a player's home.
class PlayerFolderTest : public ::testing::Test {
protected:
    // Must stay the first member: the three paths below are initialised from it in the order of
    // declaration.
    fixture::TempPath root_{"prefix"};
    fs::path prefix_ = root_.str();
    fs::path installed_ = prefix_ / "share" / "vadi95";
    fs::path player_ = fs::path(root_.folder()) / "home" / ".local" / "share" / "vadi95";

    // Fills only the installed side. The player's folder is left unmade, so the first
    // fillPlayerFolder of each test is a first start.
    void SetUp() override {
        fs::create_directories(prefix_ / "bin");
        writeText(installed_ / "Vadi.ini", "first settings");
        writeText(installed_ / "harrow.vxc", "cards");
        writeText(installed_ / "music" / "song.mid", "song");
    }
};

TEST_F(PlayerFolderTest, FirstStartCopiesEveryInstalledFileWithSubfolders) {
    ASSERT_TRUE(game::fillPlayerFolder(installed_, player_));
    EXPECT_EQ(readText(player_ / "Vadi.ini"), "first settings");
    EXPECT_EQ(readText(player_ / "harrow.vxc"), "cards");
    EXPECT_EQ(readText(player_ / "music" / "song.mid"), "song");
}

TEST_F(PlayerFolderTest, LaterStartsKeepThePlayersFilesAndAddOnlyNewOnes) {
    ASSERT_TRUE(game::fillPlayerFolder(installed_, player_));
    writeText(player_ / "Vadi.ini", "changed settings");
    writeText(player_ / "Highscore.ini", "my scores");
    // Where file names are case-sensitive this makes a second folder beside "music", which the
    // next line then removes. That leaves the player with the same song under a name that differs
    // only in case.
    writeText(player_ / "MUSIC" / "SONG.MID", "my song");
    fs::remove_all(player_ / "music");
    fs::remove(player_ / "harrow.vxc");
    writeText(player_ / "HARROW.VXC", "my cards");
    // Installed after the first fill, so it is the one file the second fill has to add.
    writeText(installed_ / "vadi_1.wav", "new sound");

    ASSERT_TRUE(game::fillPlayerFolder(installed_, player_));
    EXPECT_EQ(readText(player_ / "Vadi.ini"), "changed settings");
    EXPECT_EQ(readText(player_ / "Highscore.ini"), "my scores");
    // Names differing only in case are the same file to the game.
    EXPECT_FALSE(fs::exists(player_ / "harrow.vxc"));
    EXPECT_EQ(readText(player_ / "HARROW.VXC"), "my cards");
    EXPECT_FALSE(fs::exists(player_ / "music"));
    EXPECT_EQ(readText(player_ / "MUSIC" / "SONG.MID"), "my song");
    EXPECT_EQ(readText(player_ / "vadi_1.wav"), "new sound");
}

TEST_F(PlayerFolderTest, FirstStartWritesAPlaylistOfThePlayersCopiesOfTheInstalledSongs) {
    writeText(installed_ / "Waltz.mid", "waltz");
    writeText(installed_ / "Evening.MP3", "evening");
    writeText(installed_ / "notes.txt", "not a song");
    // Evening.MP3 and Waltz.mid are expected in the list, the first showing that an ending in
    // capitals counts as a song. notes.txt is not, and neither is music/song.mid, although that
    // song is copied too.
    ASSERT_TRUE(game::fillPlayerFolder(installed_, player_));
    // Full paths, because the card-set dialog changes the game's current folder later.
    EXPECT_EQ(readText(player_ / "Playlist.ini"),
              (player_ / "Evening.MP3").string() + "\r\n" + (player_ / "Waltz.mid").string() + "\r\n");
}

TEST_F(PlayerFolderTest, APlaylistOfThePlayersOwnIsKeptEvenWhenEmpty) {
    writeText(installed_ / "Waltz.mid", "waltz");
    // The file is empty and its name is in capitals: being there is enough to stop a new playlist,
    // whatever it holds.
    writeText(player_ / "PLAYLIST.INI", "");
    ASSERT_TRUE(game::fillPlayerFolder(installed_, player_));
    EXPECT_EQ(readText(player_ / "PLAYLIST.INI"), "");
    EXPECT_FALSE(fs::exists(player_ / "Playlist.ini"));
}

TEST_F(PlayerFolderTest, APlayerFolderThatCannotBeMadeIsReported) {
    // A regular file at the folder's own path makes it impossible to create a directory there.
    writeText(player_, "a file where the folder belongs");
    EXPECT_FALSE(game::fillPlayerFolder(installed_, player_));
    EXPECT_EQ(readText(player_), "a file where the folder belongs");
}

// Starts the installed game from a folder of its own, and goes back there afterwards.
class PlayFolderTest : public PlayerFolderTest {
protected:
    fs::path started_ = fs::path(root_.folder()) / "started";
    // Optional because the folder to enter exists only once SetUp has made it, after the members
    // are constructed. As a member of the derived class it is destroyed before root_.
    std::optional<fixture::CurrentFolder> current_;

    void SetUp() override {
        // The override hides the base version from the test framework, so without this call there
        // would be no installed files.
        PlayerFolderTest::SetUp();
        fs::create_directories(started_);
        current_.emplace(started_);
    }

    static std::vector<std::string> texts(const platform::MessageRecorder& recorder) {
        std::vector<std::string> result;
        for (const auto& message : recorder.messages()) result.push_back(message.text);
        return result;
    }
};

TEST_F(PlayFolderTest, TheInstalledGamePlaysInThePlayersFolderWhenItCanBeFilled) {
    platform::MessageRecorder messages;
    const game::StartupFolder folder = game::enterPlayFolder(installed_, player_);
    // Compares the folders themselves and not their spelling, so a symbolic link in the temporary
    // path does not matter.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), player_));
    EXPECT_TRUE(fs::equivalent(folder.path(), player_));
    EXPECT_TRUE(messages.messages().empty());
    ASSERT_TRUE(game::SaveSettings(engine::SettingsRecord{}, folder));
    // The copied file held the 14 bytes of "first settings", so 274 bytes show that the save
    // replaced it in the player's folder.
    EXPECT_EQ(fs::file_size(player_ / "Vadi.ini"), 274u);
}

// No folder of the player's (a file stands where it belongs, or there is no home at all):
// the game plays from the installed data, says why once, and every save is refused with
// the same words instead of landing in the folder the game was started in.
TEST_F(PlayFolderTest, WithoutAPlayersFolderTheGamePlaysFromTheInstalledDataAndSavesNothing) {
    writeText(player_, "a file where the folder belongs");
    for (const std::optional<fs::path>& player : {std::optional<fs::path>(player_), std::optional<fs::path>()}) {
        // The round before ended in the installed folder, so each round has to go back to the
        // start.
        fs::current_path(started_);
        platform::MessageRecorder messages;
        const game::StartupFolder folder = game::enterPlayFolder(installed_, player);
        EXPECT_TRUE(fs::equivalent(fs::current_path(), installed_));
        ASSERT_EQ(messages.messages().size(), 1u);
        const std::string why = messages.messages()[0].text;
        EXPECT_NE(why.find("installed data"), std::string::npos) << why;
        EXPECT_EQ(readText(folder.existingDataFile("VADI.INI")), "first settings") << "the installed data is read";

        game::HighScoreTable table = game::HighScoreTable::defaults();
        // The score is ranked and the name confirmed first, because SaveHighScores takes the
        // confirmation that ConfirmName returns.
        ASSERT_TRUE(table.RankGameResult("400", "10"));
        const auto confirmation = table.ConfirmName("ANN");
        EXPECT_FALSE(game::SaveSettings(engine::SettingsRecord{}, folder));
        EXPECT_FALSE(game::SaveHighScores(table, confirmation, folder));
        EXPECT_FALSE(game::SavePlaylist({"song.mid"}, folder));
        // Four equal texts: one from entering the folder and one from each of the three refused
        // saves.
        EXPECT_EQ(texts(messages), std::vector<std::string>(4, why));
        EXPECT_EQ(readText(installed_ / "Vadi.ini"), "first settings");
        EXPECT_FALSE(fs::exists(installed_ / "Highscore.ini"));
        EXPECT_TRUE(fs::is_empty(started_));
    }
}

// A full disk during the first copy: nothing half-copied passes for the player's file, the
// game plays from the installed data meanwhile, and the next start finishes the copy.
TEST_F(PlayFolderTest, ACopyCutShortIsFinishedAtTheNextStart) {
    {
        // The fault lives until the end of this block, so the second start below runs without it.
        platform::SaveFault full(platform::SaveStep::Write);
        platform::MessageRecorder messages;
        EXPECT_TRUE(fs::equivalent(game::enterPlayFolder(installed_, player_).path(), installed_));
        EXPECT_EQ(messages.messages().size(), 1u);
    }
    // The first start moved the process to the installed folder, and the next one should begin
    // where a player would start the game.
    fs::current_path(started_);
    platform::MessageRecorder messages;
    EXPECT_TRUE(fs::equivalent(game::enterPlayFolder(installed_, player_).path(), player_));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(readText(player_ / "Vadi.ini"), "first settings");
    EXPECT_EQ(readText(player_ / "harrow.vxc"), "cards");
    EXPECT_EQ(readText(player_ / "music" / "song.mid"), "song");
}

}  // namespace
