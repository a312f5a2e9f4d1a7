/*
 * Walks the positions depth first on a stack of its own instead of by recursion. `run` takes the
 * next move of the top frame, applies it to a copy and pushes the result unless it was seen before
 * or cannot be won. A win is read off the stack as a line, an emptied stack proves there is none,
 * and a limit leaves the verdict unknown.
 */
#include "game/solver/quatro/solve.h"

#include <ctime>

#include "game/solver/quatro/lost_cause.h"
#include "game/solver/quatro/position_key.h"
#include "game/solver/quatro/search_moves.h"
#include "game/solver/quatro/seen_positions.h"

namespace solver::quatro {

namespace {

// Counts the calling thread's CPU time only, so time spent waiting uses up no limit.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A position on the path, the move that led into it, and its moves at moves[begin .. end).
struct Frame {
    Position position;
    Move via;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

// Good for one `run`: the seen keys, the stack and the counter are not reset.
class Search {
public:
    explicit Search(const Limits& limits)
        : limits_(limits), seen_(limits.memoryBytes / 2), startCpu_(threadCpuSeconds()) {}

    Answer run(const Position& start) {
        Answer answer;
        if (start.won()) return finish(answer, Verdict::Winnable);
        if (CannotBeWon(start)) return finish(answer, Verdict::NotWinnable);
        seen_.insert(KeyOf(start));
        push({.position = start, .via = {}});
        while (!frames_.empty()) {
            // Counts rounds of the loop, those that drop a finished frame included; the clock and
            // the cancel flag are looked at every 4096th.
            if (++positions_ % 4096 == 0 && outOfLimits()) return finish(answer, Verdict::Unknown);
            if (positions_ == limits_.positions) return finish(answer, Verdict::Unknown);
            Frame& frame = frames_.back();
            if (frame.next == frame.end) {
                // Deeper frames have already cut off their moves, so this frame's are the last in
                // `moves_`.
                moves_.resize(frame.begin);
                frames_.pop_back();
                continue;
            }
            Frame child{.position = frame.position, .via = moves_[frame.next++]};
            Apply(child.position, child.via);
            if (child.position.won()) return won(answer, child);
            // The key goes in before the test for a lost cause, so that test runs once for each
            // position.
            if (!seen_.insert(KeyOf(child.position))) continue;
            if (seen_.full()) return finish(answer, Verdict::Unknown);
            if (CannotBeWon(child.position)) continue;
            // May reallocate `frames_`, so `frame` must not be used after this.
            push(child);
        }
        return finish(answer, Verdict::NotWinnable);
    }

private:
    void push(Frame frame) {
        frame.begin = moves_.size();
        AddSearchMoves(frame.position, moves_);
        frame.end = moves_.size();
        frame.next = frame.begin;
        frames_.push_back(frame);
    }

    bool outOfLimits() const {
        if (limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed)) return true;
        return threadCpuSeconds() - startCpu_ > limits_.cpuSeconds;
    }

    Answer& won(Answer& answer, const Frame& last) {
        // Frame 0 is the start, which no move led into; `last` was never pushed. With two frames
        // above the start, the line has three moves.
        for (std::size_t i = 1; i < frames_.size(); ++i) answer.line.push_back(frames_[i].via);
        answer.line.push_back(last.via);
        return finish(answer, Verdict::Winnable);
    }

    Answer& finish(Answer& answer, Verdict verdict) {
        answer.verdict = verdict;
        answer.positions = positions_;
        answer.cpuSeconds = threadCpuSeconds() - startCpu_;
        return answer;
    }

    Limits limits_;
    SeenPositions seen_;
    double startCpu_;
    std::uint64_t positions_ = 0;
    std::vector<Frame> frames_;
    std::vector<Move> moves_;
};

}  // namespace

Answer Solve(const Position& position, const Limits& limits) {
    return Search(limits).run(position);
}

}  // namespace solver::quatro
