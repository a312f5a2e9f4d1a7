#pragma once
// One search at a time, on a thread of its own at the lowest priority, so that no click and
// no repaint ever waits for it.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "game/solver/solve.h"
#include "game/window/position_question.h"

namespace game {

class SearchThread {
public:
    // Called on the search thread once for every position started, when its search ends;
    // `stopped` when stop() cut it short, and its answer then says nothing of the position.
    using Finished = std::function<void(const PositionQuestion&, const solver::Answer&, bool stopped)>;

    SearchThread(const solver::Limits& limits, Finished finished);
    ~SearchThread();
    SearchThread(const SearchThread&) = delete;
    SearchThread& operator=(const SearchThread&) = delete;

    // Only when the search started before, if any, has been reported finished.
    void start(const PositionQuestion& question);
    // The search started last ends soon, whether it has begun or not.
    void stop();

private:
    void run();

    const solver::Limits limits_;
    const Finished finished_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<PositionQuestion> next_;
    bool quitting_ = false;
    std::atomic<bool> stopping_{false};
    // Last, so that it starts when everything it uses exists.
    std::thread thread_;
};

}  // namespace game
