#pragma once
// Plays MP3 files through SDL2_mixer's mpg123 decoder. The end of a song is not announced:
// the window asks PlayEnded() every 500 ms. A song stopped or closed by the game does not
// count as ended. Window thread only.
#include <atomic>
#include <memory>
#include <string>

namespace platform {

struct LoadedSong;

class Mp3Player {
public:
    Mp3Player();
    ~Mp3Player();
    Mp3Player(const Mp3Player&) = delete;
    Mp3Player& operator=(const Mp3Player&) = delete;

    // Loads the mixer and checks that it decodes MP3; false when it cannot.
    bool Init();
    // Remembers the file to play, closing a song still open.
    void SetStreamName(const std::string& path);
    // Each false when the file cannot be decoded or the device not used.
    bool Open();
    bool Play();
    void Stop();
    void Close();
    // Closes an open song; the mixer stays loaded for the other players.
    void Deinit();
    // True once for every play that ran to its end.
    bool PlayEnded();

private:
    std::string path_;
    std::unique_ptr<LoadedSong> song_;
    std::shared_ptr<std::atomic<bool>> playedToEnd_;
};

}  // namespace platform
