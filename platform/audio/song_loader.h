#pragma once
// Loads songs on a thread of its own, so that no song file, however large or slow to read,
// keeps the window from a click or a repaint. One load runs at a time and the newest request
// wins: a request still waiting when another comes is never loaded, and what a superseded
// load hands back is dropped on the window thread.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/audio/song_players.h"

namespace platform {

class SongLoader {
public:
    // Runs on the window thread with what a load gave.
    using Loaded = std::function<void()>;
    // Runs on the loader's thread.
    using Load = std::function<Loaded()>;

    explicit SongLoader(PostToWindowThread post);
    // Waits for the load in progress and drops what it gives.
    ~SongLoader();
    SongLoader(const SongLoader&) = delete;
    SongLoader& operator=(const SongLoader&) = delete;

    // The rest is for the window thread.
    void request(Load load);
    // Drops the waiting request and whatever the load in progress gives.
    void cancel();
    // A request was made whose result has not arrived yet.
    bool busy() const { return window_->awaiting; }

private:
    // Read and written on the window thread only; results still on their way hold it.
    struct WindowSide {
        int latest = 0;
        bool awaiting = false;
    };

    void run();

    PostToWindowThread post_;
    std::shared_ptr<WindowSide> window_ = std::make_shared<WindowSide>();
    std::mutex lock_;
    std::condition_variable wake_;
    Load waiting_;
    int waitingId_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
