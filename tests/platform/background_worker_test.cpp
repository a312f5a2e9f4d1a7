// The background worker: pieces run off the calling thread, the newest request wins, and what
// a piece gives runs where the poster says, only while it is still the newest.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/background_worker.h"

namespace {

using platform::BackgroundWorker;

// Stands in for the window thread: posted functions wait here until the test runs them.
class PostedQueue {
public:
    platform::PostToWindowThread poster() {
        return [this](std::function<void()> work) {
            const std::lock_guard lock(mutex_);
            posted_.push_back(std::move(work));
        };
    }
    // Runs what was posted, waiting up to a few seconds for `count` of them.
    int runPosted(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::deque<std::function<void()>> ready;
        while (ready.size() < count && std::chrono::steady_clock::now() < deadline) {
            {
                const std::lock_guard lock(mutex_);
                while (!posted_.empty()) {
                    ready.push_back(std::move(posted_.front()));
                    posted_.pop_front();
                }
            }
            if (ready.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (auto& work : ready) work();
        return static_cast<int>(ready.size());
    }

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> posted_;
};

// A piece that runs until it is told to stop, and says so.
BackgroundWorker::Work untilStopped(std::atomic<bool>& started, std::vector<int>& delivered, int value) {
    return [&started, &delivered, value](const std::atomic<bool>& stop) -> BackgroundWorker::Delivery {
        started = true;
        while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return [&delivered, value] { delivered.push_back(value); };
    };
}

BackgroundWorker::Work giving(std::vector<int>& delivered, int value) {
    return [&delivered, value](const std::atomic<bool>&) -> BackgroundWorker::Delivery {
        return [&delivered, value] { delivered.push_back(value); };
    };
}

TEST(BackgroundWorker, APieceRunsOffTheCallerAndDeliversThroughThePoster) {
    PostedQueue window;
    BackgroundWorker worker(window.poster());
    std::vector<int> delivered;
    std::thread::id ranOn;
    worker.request([&](const std::atomic<bool>&) -> BackgroundWorker::Delivery {
        ranOn = std::this_thread::get_id();
        return [&delivered] { delivered.push_back(1); };
    });
    EXPECT_TRUE(worker.busy());
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(window.runPosted(1), 1);
    EXPECT_EQ(delivered, std::vector<int>{1});
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(worker.busy());
}

// A newer request stops the piece running and drops what it gives; requests that waited
// behind it and were replaced never run.
TEST(BackgroundWorker, TheNewestRequestWins) {
    PostedQueue window;
    BackgroundWorker worker(window.poster());
    std::vector<int> delivered;
    std::atomic<bool> started{false};
    worker.request(untilStopped(started, delivered, 1));
    while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    int replacedRuns = 0;
    worker.request([&](const std::atomic<bool>&) -> BackgroundWorker::Delivery {
        ++replacedRuns;
        return [] {};
    });
    worker.request(giving(delivered, 3));
    // The stopped piece's delivery is posted but dropped; the newest one's runs.
    window.runPosted(2);
    EXPECT_EQ(delivered, std::vector<int>{3});
    EXPECT_EQ(replacedRuns, 0);
    EXPECT_FALSE(worker.busy());
}

TEST(BackgroundWorker, CancelDropsWhatIsOnItsWay) {
    PostedQueue window;
    std::vector<int> delivered;
    {
        BackgroundWorker worker(window.poster());
        worker.request(giving(delivered, 1));
        window.runPosted(0);
        worker.cancel();
        EXPECT_FALSE(worker.busy());
        std::atomic<bool> started{false};
        worker.request(untilStopped(started, delivered, 2));
        while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Going stops the piece running and waits for it.
    }
    window.runPosted(0);
    EXPECT_TRUE(delivered.empty());
}

}  // namespace
