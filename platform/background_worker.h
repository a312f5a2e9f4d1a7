#pragma once
// Work that must never hold up the window (a search, a song's load, a card set read ahead)
// runs here, on a thread of its own, one piece at a time. The newest request wins: a request
// still waiting when another comes is never run, the piece running is asked to stop, and what
// a superseded piece hands back is dropped. What a piece hands back runs on the window's
// thread, through the poster the window gives. The thread starts at the first request, so a
// game that never asks for one starts none.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/post_to_window_thread.h"

namespace platform {

class BackgroundWorker {
public:
    // Runs on the window thread with what a piece gave.
    using Delivery = std::function<void()>;
    // Runs on the worker's thread; `stop` turns true once a newer request came, or the worker
    // is going, and the piece may then end early: what it gives is dropped.
    using Work = std::function<Delivery(const std::atomic<bool>& stop)>;
    // Searches run at the lowest priority, so that the game never waits for a core.
    enum class Priority { Normal, Lowest };

    explicit BackgroundWorker(PostToWindowThread post, Priority priority = Priority::Normal);
    // Stops the piece running, waits for it, and drops what it gives.
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    // The rest is for the window thread.
    void request(Work work);
    // Drops the waiting request and whatever the piece running gives, and asks it to stop.
    void cancel();
    // A request was made whose delivery has not run yet.
    bool busy() const { return window_->awaiting; }

private:
    // Read and written on the window thread only; deliveries still on their way hold it.
    struct WindowSide {
        int latest = 0;
        bool awaiting = false;
    };

    void run();

    const PostToWindowThread post_;
    const Priority priority_;
    std::shared_ptr<WindowSide> window_ = std::make_shared<WindowSide>();
    std::mutex lock_;
    std::condition_variable wake_;
    Work waiting_;
    int waitingId_ = 0;
    std::atomic<bool> stopping_{false};
    bool quitting_ = false;
    std::thread thread_;
};

}  // namespace platform
