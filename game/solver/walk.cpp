#include "game/solver/walk.h"

#include <ctime>

#include "game/solver/lost_cause.h"
#include "game/solver/safe_moves.h"

namespace solver {

namespace {

// How far a reordered walk may move a step among the others: across neighbouring kinds of
// move, never from the best to the worst.
constexpr std::uint64_t kReorderSpread = 250;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

Walk::Walk(const Position& start, const PlayRules& rules, const Limits& limits, Reach reach, std::uint64_t reorder)
    : reorder_(reorder), choice_{.rules = rules, .reach = reach}, limits_(limits), visited_(limits.memoryBytes / 2) {
    stretchStartCpu_ = threadCpuSeconds();
    begin(start);
    pause();
}

void Walk::begin(const Position& start) {
    choice_.talonAlwaysReachable = TalonAlwaysReachable(start, choice_.rules);
    packer_ = PositionPacker::For(start, choice_.rules);
    if (!packer_) {
        finish(Verdict::Unknown);
        return;
    }
    Frame root{.position = start, .via = {}};
    root.forcedBegin = forced_.size();
    TurnFaceDownTops(root.position, choice_.rules, forced_);
    playSafeCards(root.position);
    root.forcedEnd = forced_.size();
    if (root.position.won()) {
        won(root);
        return;
    }
    if (CannotBeWon(root.position)) {
        finish(Verdict::NotWinnable);
        return;
    }
    visited_.insert(packer_->pack(root.position));
    push(root);
}

const Answer& Walk::walkOn(std::uint64_t positions, double cpuSeconds) {
    if (over_) return answer_;
    stretchStartCpu_ = threadCpuSeconds();
    stretchCpu_ = cpuSeconds;
    const std::uint64_t stretchEnd = positions == 0 ? 0 : answer_.positions + positions;
    while (!frames_.empty()) {
        if (++answer_.positions % 4096 == 0) {
            if (outOfLimits()) return finish(Verdict::Unknown);
            if (threadCpuSeconds() - stretchStartCpu_ > stretchCpu_) return pause();
        }
        if (answer_.positions == limits_.positions) return finish(Verdict::Unknown);
        if (answer_.positions == stretchEnd) return pause();
        Frame& frame = frames_.back();
        if (frame.next == frame.stepsEnd) {
            steps_.resize(frame.stepsBegin);
            forced_.resize(frame.forcedBegin);
            frames_.pop_back();
            continue;
        }
        const Step step = steps_[frame.next++];
        Frame child{.position = frame.position, .via = step};
        PlayStep(child.position, step, choice_.rules);
        child.forcedBegin = forced_.size();
        playSafeCards(child.position);
        child.forcedEnd = forced_.size();
        if (child.position.won()) return won(child);
        if (!visited_.insert(packer_->pack(child.position))) {
            forced_.resize(child.forcedBegin);
            continue;
        }
        if (visited_.full()) makeRoom(child.position);
        // Turning one card, positions are few and the loose game's proof pays for itself;
        // turning three, it would halve the positions walked for the few it cuts.
        if (choice_.talonAlwaysReachable && CannotBeWon(child.position)) {
            forced_.resize(child.forcedBegin);
            continue;
        }
        push(child);
    }
    return finish(Verdict::NotWinnable);
}

void Walk::playSafeCards(Position& position) {
    PlaySafeCards(position, choice_.rules, choice_.talonAlwaysReachable, forced_);
}

// Positions on the path stay: met again, they would be walked into without end.
void Walk::makeRoom(const Position& entering) {
    visited_.forgetHalf(roundsOfForgetting_++);
    for (const Frame& frame : frames_) visited_.insert(packer_->pack(frame.position));
    visited_.insert(packer_->pack(entering));
}

void Walk::push(Frame frame) {
    frame.stepsBegin = steps_.size();
    AddSteps(frame.position, choice_, steps_);
    frame.stepsEnd = steps_.size();
    frame.next = frame.stepsBegin;
    if (reorder_ != 0) shuffleNeighbours(frame.stepsBegin);
    sortByPriority(frame.stepsBegin);
    frames_.push_back(frame);
}

void Walk::shuffleNeighbours(std::size_t begin) {
    for (std::size_t i = begin; i < steps_.size(); ++i) {
        // A linear congruential step is plenty to vary an order, and costs nothing.
        reorder_ = reorder_ * 6364136223846793005ULL + 1442695040888963407ULL;
        steps_[i].priority += static_cast<int>((reorder_ >> 33) % kReorderSpread);
    }
}

// Highest first, in the order made among equals; a few dozen at most, sorted in place.
void Walk::sortByPriority(std::size_t begin) {
    for (std::size_t i = begin + 1; i < steps_.size(); ++i) {
        const Step step = steps_[i];
        std::size_t j = i;
        for (; j > begin && steps_[j - 1].priority < step.priority; --j) steps_[j] = steps_[j - 1];
        steps_[j] = step;
    }
}

bool Walk::outOfLimits() const {
    if (limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed)) return true;
    const std::size_t pathBytes =
        frames_.capacity() * sizeof(Frame) + steps_.capacity() * sizeof(Step) + forced_.capacity() * sizeof(Move);
    return pathBytes > limits_.memoryBytes / 8 ||
           cpuSpent_ + threadCpuSeconds() - stretchStartCpu_ > limits_.cpuSeconds;
}

const Answer& Walk::won(const Frame& last) {
    answer_.line = LineAlong(frames_, last, forced_);
    return finish(Verdict::Winnable);
}

const Answer& Walk::finish(Verdict verdict) {
    over_ = true;
    answer_.verdict = verdict;
    // The memory goes back at once; the answer stays.
    visited_.release();
    frames_ = {};
    steps_ = {};
    forced_ = {};
    return pause();
}

const Answer& Walk::pause() {
    cpuSpent_ += threadCpuSeconds() - stretchStartCpu_;
    stretchStartCpu_ = threadCpuSeconds();
    answer_.cpuSeconds = cpuSpent_;
    return answer_;
}

}  // namespace solver
