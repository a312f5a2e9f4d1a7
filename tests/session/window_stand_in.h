#pragma once
// Stands in for the window: what the session's parts post waits here until the test runs it,
// and the pause they await comes when the test says.
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/post_to_window_thread.h"

namespace fixture {

class WindowStandIn {
public:
    platform::PostToWindowThread poster() {
        return [this](std::function<void()> work) {
            const std::lock_guard lock(mutex_);
            posted_.push_back(std::move(work));
        };
    }
    std::function<void()> awaitPause() {
        return [this] { ++pausesAwaited_; };
    }
    // Runs what is posted until `done`, for at most two minutes: the searches run at the
    // lowest priority and wait their turn on a busy machine.
    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::deque<std::function<void()>> ready;
            {
                const std::lock_guard lock(mutex_);
                ready.swap(posted_);
            }
            for (auto& work : ready) work();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    int pausesAwaited() const { return pausesAwaited_; }

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> posted_;
    int pausesAwaited_ = 0;
};

}  // namespace fixture
