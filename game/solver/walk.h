#pragma once
// One depth-first walk over positions from a start, keeping every position it has entered so
// that none is searched twice: its answer is exact unless a limit stops it first. A walk can
// be stopped and taken up again where it stood, so that a search can share its time among
// walks. When its memory is full it lets go of positions it has finished with, never of one
// on its path.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/solver/packed_position.h"
#include "game/solver/search_moves.h"
#include "game/solver/search_path.h"
#include "game/solver/solve.h"
#include "game/solver/visited_positions.h"

namespace solver {

class Walk {
public:
    // A nonzero `reorder` tries equally good moves in an order of its own, the same for the
    // same number. `limits` bound the whole walk, over every stretch of it.
    Walk(const Position& start, const PlayRules& rules, const Limits& limits, Reach reach, std::uint64_t reorder = 0);

    // Walks on for at most `positions` more (0: as far as the limits allow) and at most
    // `cpuSeconds` more. The answer is Unknown until the walk is over; `over()` tells the end
    // of a stretch from the end of the walk.
    const Answer& walkOn(std::uint64_t positions = 0, double cpuSeconds = kNoCpuBound);
    bool over() const { return over_; }
    const Answer& answer() const { return answer_; }

    static constexpr double kNoCpuBound = 1e300;

private:
    void begin(const Position& start);
    void playSafeCards(Position& position);
    void makeRoom(const Position& entering);
    void push(Frame frame);
    void shuffleNeighbours(std::size_t begin);
    void sortByPriority(std::size_t begin);
    bool outOfLimits() const;
    const Answer& won(const Frame& last);
    const Answer& finish(Verdict verdict);
    const Answer& pause();

    std::uint64_t reorder_;
    StepChoice choice_;
    Limits limits_;
    std::optional<PositionPacker> packer_;
    VisitedPositions visited_;
    Answer answer_;
    bool over_ = false;
    double cpuSpent_ = 0.0;
    double stretchStartCpu_ = 0.0;
    double stretchCpu_ = kNoCpuBound;
    unsigned roundsOfForgetting_ = 0;
    std::vector<Frame> frames_;
    std::vector<Step> steps_;
    std::vector<Move> forced_;
};

}  // namespace solver
