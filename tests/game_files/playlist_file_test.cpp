#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/files/playlist_file.h"

namespace {

namespace fs = std::filesystem;

class PlaylistFile : public ::testing::Test {
protected:
    PlaylistFile() : folder_(fs::temp_directory_path() / ("vadi_playlist_" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
    }
    ~PlaylistFile() override { fs::remove_all(folder_); }
    game::StartupFolder folder() const { return game::StartupFolder(folder_.string()); }
    void write(const std::string& bytes) { std::ofstream(folder_ / "Playlist.ini", std::ios::binary) << bytes; }
    std::string read() const {
        std::ifstream in(folder_ / "Playlist.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
};

TEST_F(PlaylistFile, ReadsEveryLineEndAndKeepsEmptyLines) {
    EXPECT_EQ(game::ReadPlaylist(folder()), std::nullopt);
    write("/m/a.mid\r\n/m/b.mp3\r/m/c.mid\n\n/m/d.mid");
    EXPECT_EQ(game::ReadPlaylist(folder()), (game::Playlist{"/m/a.mid", "/m/b.mp3", "/m/c.mid", "", "/m/d.mid"}));
}

TEST_F(PlaylistFile, SavesEveryEntryWithCrLfAndReadsBackTheSame) {
    write("old\r\n");
    const game::Playlist songs = {"/m/a.mid", "", "/m/b.mp3"};
    ASSERT_TRUE(game::SavePlaylist(songs, folder()));
    EXPECT_EQ(read(), "/m/a.mid\r\n\r\n/m/b.mp3\r\n");
    EXPECT_EQ(game::ReadPlaylist(folder()), songs);
}

}  // namespace
