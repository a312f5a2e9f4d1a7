/*
 * Checks how a playlist goes to disk and back through ReadPlaylist and SavePlaylist, with exact
 * bytes on one side and lists of songs on the other. The fixture gives each test an empty folder
 * and direct access to the raw Playlist.ini in it. Reading and saving are linked: after a read
 * that had to stop early, a save puts a question to the player first. A MessageRecorder made
 * before the calls catches the messages and questions and supplies the answers.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "game/files/playlist_file.h"
#include "platform/message.h"

namespace {

namespace fs = std::filesystem;

class PlaylistFile : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the name, so the destructor has to empty the place for the next one.
    PlaylistFile() : folder_(fs::temp_directory_path() / ("vadi_playlist_" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
    }
    ~PlaylistFile() override { fs::remove_all(folder_); }
    game::StartupFolder folder() const { return game::StartupFolder(folder_.string()); }
    void write(const std::string& bytes) { std::ofstream(folder_ / "Playlist.ini", std::ios::binary) << bytes; }
    std::uintmax_t size() const { return fs::file_size(folder_ / "Playlist.ini"); }
    std::string read() const {
        std::ifstream in(folder_ / "Playlist.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
};

TEST_F(PlaylistFile, ReadsEveryLineEndAndKeepsEmptyLines) {
    // No file gives no list at all, which is different from an empty list.
    EXPECT_EQ(game::ReadPlaylist(folder()), std::nullopt);
    // CR LF counts as one line end, and so does a lone CR or a lone LF. The two LFs after c.mid
    // therefore enclose one empty entry, and d.mid counts without any line end: five entries in
    // all.
    write("/m/a.mid\r\n/m/b.mp3\r/m/c.mid\n\n/m/d.mid");
    EXPECT_EQ(game::ReadPlaylist(folder()), (game::Playlist{"/m/a.mid", "/m/b.mp3", "/m/c.mid", "", "/m/d.mid"}));
}

TEST_F(PlaylistFile, SavesEveryEntryWithCrLfAndReadsBackTheSame) {
    // Older content, to show that a save replaces the file and does not add to it.
    write("old\r\n");
    const game::Playlist songs = {"/m/a.mid", "", "/m/b.mp3"};
    ASSERT_TRUE(game::SavePlaylist(songs, folder()));
    EXPECT_EQ(read(), "/m/a.mid\r\n\r\n/m/b.mp3\r\n");
    EXPECT_EQ(game::ReadPlaylist(folder()), songs);
}

// Ten thousand songs with paths of a good length: far more than a mebibyte, all kept.
TEST_F(PlaylistFile, TenThousandLongPathsAreReadWhole) {
    // Counting from 10000 keeps each number at five digits, so a path has 7 + 130 + 5 + 4 = 146
    // characters. With CR LF that makes 148 bytes, or 1,480,000 for the whole file, against
    // 1,048,576 in a mebibyte.
    game::Playlist songs;
    for (int i = 0; i < 10000; ++i)
        songs.push_back("/music/" + std::string(130, 'a') + std::to_string(10000 + i) + ".mid");
    ASSERT_TRUE(game::SavePlaylist(songs, folder()));
    ASSERT_GT(size(), 1u << 20);
    platform::MessageRecorder recorder;
    EXPECT_EQ(game::ReadPlaylist(folder()), songs);
    EXPECT_TRUE(recorder.messages().empty());
}

// A file past the bounds gives its first songs and says so once; Save asks before it puts a
// list in place of the songs that were never read, and a No writes nothing.
TEST_F(PlaylistFile, AFileTooLongToReadWholeIsAnnouncedAndReplacedOnlyWhenThePlayerAgrees) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> write;
    };
    const Case cases[] = {
        {"a gigabyte, mostly one endless line",
         [](const fs::path& file) {
             std::ofstream(file, std::ios::binary) << "/m/a.mid\r\n/m/b.mp3\r\n";
             // The stream above is closed at the end of its statement, so its 20 bytes are on file
             // before the size changes. Growing the file fills the rest with zero bytes, which
             // hold no line end.
             fs::resize_file(file, std::uintmax_t{1} << 30);
         }},
        {"two million empty lines",
         [](const fs::path& file) {
             // Only 2,000,018 bytes, far smaller than the first case, but with two million lines.
             std::ofstream(file, std::ios::binary) << "/m/a.mid\n/m/b.mp3\n" + std::string(2'000'000, '\n');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.write(folder_ / "Playlist.ini");
        // The size stands in for the content, which would be a gigabyte to read and compare.
        const auto before = size();
        platform::MessageRecorder recorder;
        const auto songs = game::ReadPlaylist(folder());
        ASSERT_TRUE(songs);
        ASSERT_GE(songs->size(), 2u);
        EXPECT_EQ((*songs)[0], "/m/a.mid");
        EXPECT_EQ((*songs)[1], "/m/b.mp3");
        ASSERT_EQ(recorder.messages().size(), 1u);
        EXPECT_EQ(recorder.messages()[0].text, "Playlist.ini is too long: only its first songs are played !!");
        EXPECT_TRUE(recorder.questions().empty());

        // The recorder has not been told to agree yet, so the question counts as a No and the save
        // returns false.
        EXPECT_FALSE(game::SavePlaylist(*songs, folder()));
        ASSERT_EQ(recorder.questions().size(), 1u);
        EXPECT_EQ(size(), before) << "No wrote the list";
        recorder.answerQuestions(true);
        EXPECT_TRUE(game::SavePlaylist({"/m/a.mid"}, folder()));
        EXPECT_EQ(read(), "/m/a.mid\r\n");
        // The agreed save left a short file, so this one asks nothing. The count stays at two: one
        // question for the No and one for the Yes.
        EXPECT_TRUE(game::SavePlaylist({"/m/b.mp3"}, folder()));
        EXPECT_EQ(recorder.questions().size(), 2u) << "a file read whole is replaced without asking";
        EXPECT_EQ(recorder.messages().size(), 1u);
    }
}

}  // namespace
