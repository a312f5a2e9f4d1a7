#include "game/solver/walk.h"

#include <ctime>

#include "game/solver/lost_cause.h"
#include "game/solver/position_key.h"
#include "game/solver/safe_moves.h"
#include "game/solver/search_path.h"
#include "game/solver/visited_positions.h"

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

class Walker {
public:
    Walker(const PlayRules& rules, const Limits& limits, Reach reach, std::uint64_t reorder)
        : reorder_(reorder),
          choice_{.rules = rules, .reach = reach},
          limits_(limits),
          visited_(limits.memoryBytes / 2),
          startCpu_(threadCpuSeconds()) {}

    Answer run(const Position& start) {
        Answer answer;
        choice_.talonAlwaysReachable = TalonAlwaysReachable(start, choice_.rules);
        Frame root{.position = start, .via = {}};
        root.forcedBegin = forced_.size();
        TurnFaceDownTops(root.position, choice_.rules, forced_);
        playSafeCards(root.position);
        root.forcedEnd = forced_.size();
        if (root.position.won()) return won(answer, root);
        if (CannotBeWon(root.position)) return finish(answer, Verdict::NotWinnable);
        visited_.insert(KeyOf(root.position, choice_.rules));
        push(root);
        while (!frames_.empty()) {
            if (++positions_ % 4096 == 0 && outOfLimits()) return finish(answer, Verdict::Unknown);
            if (positions_ == limits_.positions) return finish(answer, Verdict::Unknown);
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
            if (child.position.won()) return won(answer, child);
            if (!visited_.insert(KeyOf(child.position, choice_.rules))) {
                forced_.resize(child.forcedBegin);
                continue;
            }
            if (visited_.full()) return finish(answer, Verdict::Unknown);
            push(child);
        }
        return finish(answer, Verdict::NotWinnable);
    }

private:
    void playSafeCards(Position& position) {
        PlaySafeCards(position, choice_.rules, choice_.talonAlwaysReachable, forced_);
    }

    void push(Frame frame) {
        frame.stepsBegin = steps_.size();
        AddSteps(frame.position, choice_, steps_);
        frame.stepsEnd = steps_.size();
        frame.next = frame.stepsBegin;
        if (reorder_ != 0) shuffleNeighbours(frame.stepsBegin);
        sortByPriority(frame.stepsBegin);
        frames_.push_back(frame);
    }

    void shuffleNeighbours(std::size_t begin) {
        for (std::size_t i = begin; i < steps_.size(); ++i) {
            // A linear congruential step is plenty to vary an order, and costs nothing.
            reorder_ = reorder_ * 6364136223846793005ULL + 1442695040888963407ULL;
            steps_[i].priority += static_cast<int>((reorder_ >> 33) % kReorderSpread);
        }
    }

    // Highest first, in the order made among equals; a few dozen at most, sorted in place.
    void sortByPriority(std::size_t begin) {
        for (std::size_t i = begin + 1; i < steps_.size(); ++i) {
            const Step step = steps_[i];
            std::size_t j = i;
            for (; j > begin && steps_[j - 1].priority < step.priority; --j) steps_[j] = steps_[j - 1];
            steps_[j] = step;
        }
    }

    bool outOfLimits() const {
        if (limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed)) return true;
        const std::size_t pathBytes =
            frames_.capacity() * sizeof(Frame) + steps_.capacity() * sizeof(Step) + forced_.capacity() * sizeof(Move);
        return pathBytes > limits_.memoryBytes / 8 || threadCpuSeconds() - startCpu_ > limits_.cpuSeconds;
    }

    Answer& won(Answer& answer, const Frame& last) {
        answer.line = LineAlong(frames_, last, forced_);
        return finish(answer, Verdict::Winnable);
    }

    Answer& finish(Answer& answer, Verdict verdict) {
        answer.verdict = verdict;
        answer.positions = positions_;
        answer.cpuSeconds = threadCpuSeconds() - startCpu_;
        return answer;
    }

    std::uint64_t reorder_;
    StepChoice choice_;
    Limits limits_;
    VisitedPositions visited_;
    double startCpu_;
    std::uint64_t positions_ = 0;
    std::vector<Frame> frames_;
    std::vector<Step> steps_;
    std::vector<Move> forced_;
};

}  // namespace

Answer Walk(const Position& start, const PlayRules& rules, const Limits& limits, Reach reach, std::uint64_t reorder) {
    return Walker(rules, limits, reach, reorder).run(start);
}

}  // namespace solver
