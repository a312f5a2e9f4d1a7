/*
 * Runs load requests on one thread and posts their results to the window thread. Each request or
 * cancel raises a number, and a result whose number is no longer the latest is dropped there.
 */
#include "platform/audio/song_loader.h"

#include <utility>

namespace platform {

// The thread starts using the other members at once, so it has to be the last one declared.
SongLoader::SongLoader(PostToWindowThread post) : post_(std::move(post)), thread_([this] { run(); }) {}

SongLoader::~SongLoader() {
    cancel();
    {
        const std::lock_guard lock(lock_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SongLoader::request(Load load) {
    const int id = ++window_->latest;
    window_->awaiting = true;
    {
        const std::lock_guard lock(lock_);
        waiting_ = std::move(load);
        waitingId_ = id;
    }
    wake_.notify_one();
}

void SongLoader::cancel() {
    ++window_->latest;
    window_->awaiting = false;
    const std::lock_guard lock(lock_);
    waiting_ = nullptr;
}

void SongLoader::run() {
    std::unique_lock lock(lock_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || waiting_; });
        if (stopping_) return;
        // Emptying the slot lets a new request wait while this one loads, unlocked.
        const Load load = std::exchange(waiting_, nullptr);
        const int id = waitingId_;
        lock.unlock();
        Loaded loaded = load();
        lock.lock();
        // Under the lock, so nothing is posted once the owner is going.
        if (stopping_) return;
        post_([window = window_, id, loaded = std::move(loaded)] {
            if (id != window->latest) return;
            window->awaiting = false;
            loaded();
        });
    }
}

}  // namespace platform
