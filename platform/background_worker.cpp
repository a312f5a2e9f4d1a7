/*
 * The window thread and the worker share one waiting slot under `lock_`: request() fills it, run()
 * empties it, works unlocked and posts the delivery back. Each request or cancel raises `latest`,
 * which outdates the ids of earlier deliveries.
 */
#include "platform/background_worker.h"

#include <sys/resource.h>
#include <unistd.h>

#include <utility>

namespace platform {
namespace {

constexpr int kLowestPriority = 19;

}  // namespace

BackgroundWorker::BackgroundWorker(PostToWindowThread post, Priority priority)
    : post_(std::move(post)), priority_(priority) {}

BackgroundWorker::~BackgroundWorker() {
    // Also outdates deliveries already posted but not yet run.
    cancel();
    {
        const std::lock_guard lock(lock_);
        quitting_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void BackgroundWorker::request(Work work) {
    const int id = ++window_->latest;
    window_->awaiting = true;
    {
        const std::lock_guard lock(lock_);
        waiting_ = std::move(work);
        waitingId_ = id;
        stopping_ = true;
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    wake_.notify_one();
}

void BackgroundWorker::cancel() {
    ++window_->latest;
    window_->awaiting = false;
    const std::lock_guard lock(lock_);
    waiting_ = nullptr;
    stopping_ = true;
}

void BackgroundWorker::run() {
    // On Linux a thread has a niceness of its own.
    if (priority_ == Priority::Lowest) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestPriority);
    std::unique_lock lock(lock_);
    while (true) {
        wake_.wait(lock, [this] { return quitting_ || waiting_; });
        if (quitting_) return;
        const Work work = std::exchange(waiting_, nullptr);
        const int id = waitingId_;
        // Cleared under the lock that took the work, so a stop meant for the previous piece cannot
        // reach this one, while a later request still can.
        stopping_ = false;
        lock.unlock();
        Delivery delivery = work(stopping_);
        lock.lock();
        // Under the lock, so nothing is posted once the owner is going.
        if (quitting_) return;
        if (!delivery) continue;
        // Holds `window`, not `this`, so it may run after the worker is gone. If request 2 came
        // while 1 ran, 1 differs from `latest` and `awaiting` stays true for 2.
        post_([window = window_, id, delivery = std::move(delivery)] {
            if (id != window->latest) return;
            window->awaiting = false;
            delivery();
        });
    }
}

}  // namespace platform
