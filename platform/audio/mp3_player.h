#pragma once
// Plays MP3 files through SDL2_mixer's mpg123 decoder. The end of a song is not announced:
// the window asks PlayEnded() every 500 ms. A song stopped or closed by the game does not
// count as ended. Loading a song runs on any thread (Load); the rest is window thread only.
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

    // Loads the mixer and checks that it decodes MP3, on any thread; false when it cannot.
    static bool Init();
    // Loads the file at `path` on any thread, touching no player; null when it cannot be
    // decoded or the device not used.
    static std::shared_ptr<LoadedSong> Load(const std::string& path);
    // Remembers the file to play, closing a song still open.
    void SetStreamName(const std::string& path);
    // Loads and opens the remembered file. Each false when the file cannot be decoded or
    // the device not used.
    bool Open();
    // Takes a song that Load gave.
    bool Open(std::shared_ptr<LoadedSong> song);
    bool Play();
    void Stop();
    void Close();
    // Closes an open song; the mixer stays loaded for the other players.
    void Deinit();
    // True once for every play that ran to its end.
    bool PlayEnded();

private:
    std::string path_;
    std::shared_ptr<LoadedSong> song_;
    std::shared_ptr<std::atomic<bool>> playedToEnd_;
};

}  // namespace platform
