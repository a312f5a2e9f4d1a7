#pragma once
// Plays MP3 files through SDL2_mixer's mpg123 decoder. A play that runs to its end is told
// once on the window thread; a song stopped or closed by the game does not count as ended.
// Loading a song runs on any thread (Load); the rest is window thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/post_to_window_thread.h"

namespace platform {

struct LoadedSong;

class Mp3Player {
public:
    Mp3Player(PostToWindowThread post, std::function<void()> playEnd);
    ~Mp3Player();
    Mp3Player(const Mp3Player&) = delete;
    Mp3Player& operator=(const Mp3Player&) = delete;

    // Loads the mixer and checks that it decodes MP3, on any thread; false when it cannot.
    static bool Init();
    // Loads the file at `path` on any thread, touching no player; null when it cannot be
    // decoded or the device not used.
    static std::shared_ptr<LoadedSong> Load(const std::string& path);
    // Takes a song that Load gave; false for none.
    bool Open(std::shared_ptr<LoadedSong> song);
    bool Play();
    void Stop();
    void Close();
    // Closes an open song; the mixer stays loaded for the other players.
    void Deinit();

private:
    PostToWindowThread post_;
    std::function<void()> playEnd_;
    std::shared_ptr<LoadedSong> song_;
    // True while the play it was made for goes on; read and written on the window thread.
    std::shared_ptr<bool> playGoesOn_;
};

}  // namespace platform
