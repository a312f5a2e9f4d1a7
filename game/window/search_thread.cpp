/*
 * Runs one solver search at a time on a worker thread. start() hands a question over under mutex_
 * and wakes run(), which solves it and reports through finished_; stop() only raises the atomic
 * flag that limits.cancel points to.
 */
#include "game/window/search_thread.h"

#include <sys/resource.h>
#include <unistd.h>

namespace game {
namespace {

constexpr int kLowestPriority = 19;

// On Linux a thread has a niceness of its own.
void lowerThisThreadsPriority() {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestPriority);
}

}  // namespace

SearchThread::SearchThread(const solver::Limits& limits, Finished finished)
    : limits_(limits), finished_(std::move(finished)), thread_([this] { run(); }) {}

SearchThread::~SearchThread() {
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SearchThread::start(const PositionQuestion& question) {
    {
        const std::lock_guard lock(mutex_);
        next_ = question;
        // Cleared only here, so a stop() that comes before run() picks the question up still holds
        // when Solve() begins.
        stopping_ = false;
    }
    wake_.notify_one();
}

void SearchThread::stop() {
    stopping_ = true;
}

void SearchThread::run() {
    lowerThisThreadsPriority();
    solver::Limits limits = limits_;
    limits.cancel = &stopping_;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quitting_ || next_.has_value(); });
        if (quitting_) return;
        const PositionQuestion question = *next_;
        next_.reset();
        // Unlocked while solving, so start() and the destructor get the mutex at once, and
        // finished_ may itself call start().
        lock.unlock();
        const solver::Answer answer = solver::Solve(question.position, question.rules, limits);
        finished_(question, answer, stopping_);
        lock.lock();
    }
}

}  // namespace game
