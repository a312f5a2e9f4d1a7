#include "game/solver/solve.h"

#include <algorithm>
#include <optional>

#include "game/solver/probes.h"
#include "game/solver/safe_moves.h"
#include "game/solver/walk.h"

namespace solver {

namespace {

// Turning one card without a limit on turn-overs is the loosest game: the moves of every
// other level are among its moves, so a position lost there is lost at every level.
constexpr PlayRules kLoosestRules{.level = engine::Level::Easy};

Position loosened(Position position) {
    position.redealsLeft = kUnlimitedRedeals;
    return position;
}

// The complete walk and the proof of loss take turns, the walk three stretches of positions
// for each of the proof's, each turn twice as long as the last.
constexpr std::uint64_t kFirstStretch = 20'000;
constexpr std::uint64_t kWalkStretchesPerProof = 3;

// Most lost deals are lost in the loosest game too, and proved so there in a fraction of the
// time; most won deals are won by the walk before the proof has done much.
class CompleteOrLost {
public:
    CompleteOrLost(const Position& position, const PlayRules& rules, const Limits& limits)
        : limits_(limits),
          walk_(position, rules, quarters(limits, 3), Reach::Complete),
          proof_(std::in_place, loosened(position), kLoosestRules, quarters(limits, 1), Reach::Complete) {}

    Answer run() {
        for (std::uint64_t stretch = kFirstStretch;; stretch *= 2) {
            if (exhausted()) return finished({});
            walk_.walkOn(stretchOf(kWalkStretchesPerProof * stretch), cpuLeft());
            if (walk_.over()) return finished(walk_.answer());
            if (!proof_ || exhausted()) continue;
            proof_->walkOn(stretchOf(stretch), cpuLeft());
            if (!proof_->over()) continue;
            if (proof_->answer().verdict == Verdict::NotWinnable) return finished(lost());
            // Won in the loosest game, or stopped: the proof has nothing more to say.
            proofSpent_ = proof_->answer();
            proof_.reset();
        }
    }

private:
    // The memory in quarters; the positions and the time the schedule shares out itself.
    static Limits quarters(Limits limits, std::size_t count) {
        limits.memoryBytes = limits.memoryBytes / 4 * count;
        limits.positions = 0;
        return limits;
    }

    const Answer& proofAnswer() const { return proof_ ? proof_->answer() : proofSpent_; }
    std::uint64_t positionsSpent() const { return walk_.answer().positions + proofAnswer().positions; }
    double cpuLeft() const { return limits_.cpuSeconds - walk_.answer().cpuSeconds - proofAnswer().cpuSeconds; }

    bool exhausted() const {
        const bool cancelled = limits_.cancel != nullptr && limits_.cancel->load();
        return cancelled || cpuLeft() <= 0.0 || (limits_.positions != 0 && positionsSpent() >= limits_.positions);
    }

    std::uint64_t stretchOf(std::uint64_t positions) const {
        return limits_.positions == 0 ? positions : std::min(positions, limits_.positions - positionsSpent());
    }

    static Answer lost() {
        Answer answer;
        answer.verdict = Verdict::NotWinnable;
        return answer;
    }

    Answer finished(Answer answer) const {
        answer.positions = positionsSpent();
        answer.cpuSeconds = limits_.cpuSeconds - cpuLeft();
        return answer;
    }

    Limits limits_;
    Walk walk_;
    std::optional<Walk> proof_;
    Answer proofSpent_;
};

}  // namespace

// Where every stock card can be had at any time, a probe's walk is the complete walk itself.
Answer Solve(const Position& position, const PlayRules& rules, const Limits& limits) {
    if (TalonAlwaysReachable(position, rules)) return Walk(position, rules, limits, Reach::Complete).walkOn();
    ProbesRun probes = RunProbes(position, rules, limits);
    if (probes.answer) return std::move(*probes.answer);
    Limits rest = limits;
    rest.cpuSeconds = limits.cpuSeconds - probes.spent.cpuSeconds;
    if (limits.positions != 0) rest.positions = limits.positions - probes.spent.positions;
    Answer answer = CompleteOrLost(position, rules, rest).run();
    answer.positions += probes.spent.positions;
    answer.cpuSeconds += probes.spent.cpuSeconds;
    return answer;
}

}  // namespace solver
