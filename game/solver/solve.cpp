#include "game/solver/solve.h"

#include <algorithm>
#include <ctime>

#include "game/solver/lost_cause.h"
#include "game/solver/position_key.h"
#include "game/solver/visited_positions.h"

namespace solver {

using engine::CardCode;

namespace {

// A move of the search: stock clicks to bring a waste card up, then one move, and for a part
// of a run moved away, its uncovered card to the foundation.
struct Step {
    Move move;
    std::uint8_t clicks = 0;
    bool thenUp = false;
    int priority = 0;
};

// Where a position of the walk keeps its moves and the forced moves that led into it.
struct Frame {
    Position position;
    Step via;
    std::size_t stepsBegin = 0;
    std::size_t stepsEnd = 0;
    std::size_t next = 0;
    std::size_t forcedBegin = 0;
    std::size_t forcedEnd = 0;
};

// The share of the time the probes may take before the complete walk, and their most
// positions: a win they find is found soon, and a position that has none should not wait long
// for it. A probe that fails is followed by shorter ones that try equally good moves in other
// orders, as a player would try another plan: one order often finds at once a win that
// another misses for millions of positions.
constexpr double kProbeShare = 0.25;
constexpr std::uint64_t kLongestProbe = 100'000;
constexpr int kReorderedProbes = 10;
constexpr std::uint64_t kLongestReorderedProbe = 30'000;
// How far a reordered probe may move a step among the others: across neighbouring kinds of
// move, never from the best to the worst.
constexpr std::uint64_t kReorderSpread = 250;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Turning one card without a limit, every stock card can be had at any time.
bool talonAlwaysReachable(const Position& position, const PlayRules& rules) {
    return rules.cardsPerTurn() == 1 && position.redealsLeft == kUnlimitedRedeals;
}

// A card that nothing left in play needs to go onto is better on its foundation. No card may
// be put on an Ace or a Two. A higher card is needed only by the two cards of the other colour
// one rank lower: not when they are up already, nor when they could go straight up and so
// could the cards that might go onto them (the other suit of this card's colour two ranks
// lower; this card's own suit has it up).
bool safeToFoundation(const Position& position, CardCode card) {
    if (!FoundationTakes(position, card)) return false;
    const int rank = engine::rankOf(card);
    if (rank <= 1) return true;
    const bool red = cardset::isRed(cardset::suitOf(card));
    int lowestOtherColour = engine::kRankCount;
    int otherSuitOfColour = engine::kRankCount;
    for (int suit = 0; suit < engine::kSuitCount; ++suit) {
        const int built = position.foundation[suit];
        if (cardset::isRed(static_cast<cardset::Suit>(suit)) != red) {
            lowestOtherColour = std::min(lowestOtherColour, built);
        } else if (suit != engine::suitOf(card)) {
            otherSuitOfColour = built;
        }
    }
    return lowestOtherColour >= rank || (lowestOtherColour == rank - 1 && otherSuitOfColour >= rank - 2);
}

// A probe lays a stock card out on the tableau only when a card is there to go onto it: a
// smaller walk that finds most wins sooner, but whose failure proves nothing.
enum class Reach { Probe, Complete };

class Search {
public:
    // A probe with a nonzero `reorder` tries the moves in an order of its own.
    Search(const PlayRules& rules, const Limits& limits, Reach reach, std::uint64_t reorder = 0)
        : reorder_(reorder),
          reach_(reach),
          rules_(rules),
          limits_(limits),
          visited_(limits.memoryBytes / 2),
          startCpu_(threadCpuSeconds()) {}

    Answer run(const Position& start) {
        Answer answer;
        talonAlwaysReachable_ = talonAlwaysReachable(start, rules_);
        Frame root{.position = start, .via = {}};
        root.forcedBegin = forced_.size();
        turnFaceDownTops(root.position);
        playSafeCards(root.position);
        root.forcedEnd = forced_.size();
        if (root.position.won()) return won(answer, root);
        if (CannotBeWon(root.position)) return finish(answer, Verdict::NotWinnable);
        visited_.insert(KeyOf(root.position, rules_));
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
            playStep(child.position, step);
            child.forcedBegin = forced_.size();
            playSafeCards(child.position);
            child.forcedEnd = forced_.size();
            if (child.position.won()) return won(answer, child);
            if (!visited_.insert(KeyOf(child.position, rules_))) {
                forced_.resize(child.forcedBegin);
                continue;
            }
            if (visited_.full()) return finish(answer, Verdict::Unknown);
            push(child);
        }
        return finish(answer, Verdict::NotWinnable);
    }

private:
    void push(Frame frame) {
        frame.stepsBegin = steps_.size();
        addSteps(frame.position);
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

    void playStep(Position& position, const Step& step) const {
        for (int i = 0; i < step.clicks; ++i) Apply(position, Move{.kind = MoveKind::Stock}, rules_);
        Apply(position, step.move, rules_);
        if (step.thenUp) Apply(position, upFrom(step.move.from), rules_);
    }

    static Move upFrom(int pile) {
        return {.kind = MoveKind::PileToFoundation, .from = static_cast<std::int8_t>(pile)};
    }

    void turnFaceDownTops(Position& position) {
        for (int p = 0; p < kPileCount; ++p) {
            if (!position.piles[p].topFaceDown()) continue;
            const Move turn{.kind = MoveKind::TurnPile, .from = static_cast<std::int8_t>(p)};
            Apply(position, turn, rules_);
            forced_.push_back(turn);
        }
    }

    void playSafeCards(Position& position) {
        for (bool played = true; played;) {
            played = false;
            for (int p = 0; p < kPileCount; ++p) {
                const Pile& pile = position.piles[p];
                if (pile.empty() || !safeToFoundation(position, pile.top())) continue;
                const Move up{.kind = MoveKind::PileToFoundation, .from = static_cast<std::int8_t>(p)};
                Apply(position, up, rules_);
                forced_.push_back(up);
                played = true;
            }
            if (talonAlwaysReachable_) played = playSafeTalonCard(position) || played;
        }
    }

    // Turning one card without a limit, every stock card can be had at any time, so a safe
    // one might as well go up now.
    bool playSafeTalonCard(Position& position) {
        for (int i = 0; i < position.talonSize; ++i) {
            if (!safeToFoundation(position, position.talon[i])) continue;
            while (position.wasteCount != i + 1) {
                Apply(position, Move{.kind = MoveKind::Stock}, rules_);
                forced_.push_back({.kind = MoveKind::Stock});
            }
            Apply(position, Move{.kind = MoveKind::WasteToFoundation}, rules_);
            forced_.push_back({.kind = MoveKind::WasteToFoundation});
            return true;
        }
        return false;
    }

    // Turning one card without a limit, a stock card can wait until a card of the tableau or
    // of the stock is to go onto it; until then it would only cover the card it goes onto.
    bool worthLayingOut(const Position& position, CardCode card) const {
        if (!talonAlwaysReachable_ && reach_ == Reach::Complete) return true;
        for (int i = 0; i < position.talonSize; ++i) {
            if (GoesOnto(card, position.talon[i])) return true;
        }
        for (const Pile& pile : position.piles) {
            for (int index = pile.down; index < pile.size; ++index) {
                if (RunMayStartAt(pile, index, rules_) && GoesOnto(card, pile.cards[index])) return true;
            }
        }
        return false;
    }

    void addSteps(const Position& position) {
        addTableauSteps(position);
        addWasteSteps(position);
    }

    int firstEmptyPile(const Position& position) const {
        for (int p = 0; p < kPileCount; ++p) {
            if (position.piles[p].empty()) return p;
        }
        return -1;
    }

    // Only a King goes into an empty pile, and only one not yet at the bottom of a pile.
    static bool kingWithoutPile(const Position& position) {
        for (int i = 0; i < position.talonSize; ++i) {
            if (engine::isKing(position.talon[i])) return true;
        }
        for (const Pile& pile : position.piles) {
            for (int index = 1; index < pile.size; ++index) {
                if (engine::isKing(pile.cards[index])) return true;
            }
        }
        return false;
    }

    void addTableauSteps(const Position& position) {
        const int emptyPile = firstEmptyPile(position);
        const bool pileWanted = kingWithoutPile(position);
        for (int from = 0; from < kPileCount; ++from) {
            const Pile& pile = position.piles[from];
            if (pile.empty()) continue;
            const auto source = static_cast<std::int8_t>(from);
            const bool uncovers = pile.down > 0;
            if (FoundationTakes(position, pile.top())) {
                const bool turnsCard = uncovers && pile.size - 1 == pile.down;
                steps_.push_back({.move = {.kind = MoveKind::PileToFoundation, .from = source},
                                  .priority = turnsCard ? 900 + pile.down : 300});
            }
            for (int index = pile.down; index < pile.size; ++index) {
                if (!RunMayStartAt(pile, index, rules_)) continue;
                const CardCode card = pile.cards[index];
                const int count = pile.size - index;
                const bool wholeRun = index == pile.down;
                // Part of a run can only go onto the twin of the card it leaves, the other
                // card of that rank and colour; this matters only for that card's foundation.
                if (!wholeRun && !FoundationTakes(position, pile.cards[index - 1])) continue;
                if (index == 0 && !pileWanted) continue;
                const int priority = wholeRun ? (uncovers ? 1000 + pile.down : 200) : 800;
                if (engine::isKing(card)) {
                    // A King alone on its pile has nowhere better to be; empty piles are alike.
                    if (index == 0 || emptyPile < 0) continue;
                    steps_.push_back({.move = {.kind = MoveKind::PileToPile,
                                               .from = source,
                                               .to = static_cast<std::int8_t>(emptyPile),
                                               .card = card},
                                      .priority = priority});
                    continue;
                }
                for (int to = 0; to < kPileCount; ++to) {
                    const Pile& target = position.piles[to];
                    if (to == from || target.empty() || !GoesOnto(target.top(), card) ||
                        target.size + count > kPileCells) {
                        continue;
                    }
                    steps_.push_back({.move = {.kind = MoveKind::PileToPile,
                                               .from = source,
                                               .to = static_cast<std::int8_t>(to),
                                               .card = card},
                                      .priority = priority});
                }
            }
        }
    }

    // Every waste card the stock can bring up, each with the fewest clicks.
    void addWasteSteps(const Position& position) {
        const int emptyPile = firstEmptyPile(position);
        bool reached[kTalonSize + 1] = {};
        int wasteCount = position.wasteCount;
        int redealsLeft = position.redealsLeft;
        int clicks = 0;
        int turnsOver = 0;
        for (;;) {
            if (wasteCount > 0 && !reached[wasteCount]) {
                reached[wasteCount] = true;
                addWasteCardSteps(position, position.talon[wasteCount - 1], clicks, emptyPile);
            }
            const auto turn = StockClick(wasteCount, position.talonSize, redealsLeft, rules_);
            // After a second turn-over the same cards come up again.
            if (!turn || (turn->turnedOver && ++turnsOver == 2)) break;
            if (turn->turnedOver && redealsLeft > 0) --redealsLeft;
            wasteCount = turn->wasteCount;
            ++clicks;
        }
    }

    void addWasteCardSteps(const Position& position, CardCode card, int clicks, int emptyPile) {
        const auto stockClicks = static_cast<std::uint8_t>(clicks);
        if (FoundationTakes(position, card)) {
            steps_.push_back(
                {.move = {.kind = MoveKind::WasteToFoundation}, .clicks = stockClicks, .priority = 700 - clicks});
        }
        // A card nothing can go onto any more has no better place than its foundation.
        if (safeToFoundation(position, card) || !worthLayingOut(position, card)) return;
        if (engine::isKing(card)) {
            if (emptyPile >= 0) {
                steps_.push_back({.move = {.kind = MoveKind::WasteToPile, .to = static_cast<std::int8_t>(emptyPile)},
                                  .clicks = stockClicks,
                                  .priority = 600 - clicks});
            }
            return;
        }
        for (int to = 0; to < kPileCount; ++to) {
            const Pile& target = position.piles[to];
            if (target.empty() || !GoesOnto(target.top(), card) || target.size + 1 > kPileCells) continue;
            steps_.push_back({.move = {.kind = MoveKind::WasteToPile, .to = static_cast<std::int8_t>(to)},
                              .clicks = stockClicks,
                              .priority = 600 - clicks});
        }
    }

    bool outOfLimits() const {
        if (limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed)) return true;
        const std::size_t pathBytes =
            frames_.capacity() * sizeof(Frame) + steps_.capacity() * sizeof(Step) + forced_.capacity() * sizeof(Move);
        return pathBytes > limits_.memoryBytes / 8 || threadCpuSeconds() - startCpu_ > limits_.cpuSeconds;
    }

    Answer& won(Answer& answer, const Frame& last) {
        auto addForced = [&](const Frame& frame) {
            answer.line.insert(answer.line.end(), forced_.begin() + static_cast<std::ptrdiff_t>(frame.forcedBegin),
                               forced_.begin() + static_cast<std::ptrdiff_t>(frame.forcedEnd));
        };
        auto addFrame = [&](const Frame& frame, bool root) {
            if (!root) {
                answer.line.insert(answer.line.end(), frame.via.clicks, Move{.kind = MoveKind::Stock});
                answer.line.push_back(frame.via.move);
                if (frame.via.thenUp) answer.line.push_back(upFrom(frame.via.move.from));
            }
            addForced(frame);
        };
        for (std::size_t i = 0; i < frames_.size(); ++i) addFrame(frames_[i], i == 0);
        addFrame(last, frames_.empty());
        return finish(answer, Verdict::Winnable);
    }

    Answer& finish(Answer& answer, Verdict verdict) {
        answer.verdict = verdict;
        answer.positions = positions_;
        answer.cpuSeconds = threadCpuSeconds() - startCpu_;
        return answer;
    }

    std::uint64_t reorder_;
    Reach reach_;
    PlayRules rules_;
    Limits limits_;
    VisitedPositions visited_;
    double startCpu_;
    bool talonAlwaysReachable_ = false;
    std::uint64_t positions_ = 0;
    std::vector<Frame> frames_;
    std::vector<Step> steps_;
    std::vector<Move> forced_;
};

}  // namespace

Answer Solve(const Position& position, const PlayRules& rules, const Limits& limits) {
    if (talonAlwaysReachable(position, rules)) return Search(rules, limits, Reach::Complete).run(position);
    const bool countsPositions = limits.positions != 0;
    const double probeSeconds = limits.cpuSeconds * kProbeShare;
    const auto probePositions = static_cast<std::uint64_t>(static_cast<double>(limits.positions) * kProbeShare);
    Answer spent;
    auto add = [&spent](Answer& answer) {
        answer.positions += spent.positions;
        answer.cpuSeconds += spent.cpuSeconds;
        spent.positions = answer.positions;
        spent.cpuSeconds = answer.cpuSeconds;
        return answer;
    };
    for (int probe = 0; probe <= kReorderedProbes; ++probe) {
        Limits probeLimits = limits;
        probeLimits.cpuSeconds = probeSeconds - spent.cpuSeconds;
        probeLimits.positions = probe == 0 ? kLongestProbe : kLongestReorderedProbe;
        if (countsPositions) {
            if (spent.positions >= probePositions) break;
            probeLimits.positions = std::min(probeLimits.positions, probePositions - spent.positions);
        }
        if (probeLimits.cpuSeconds <= 0.0) break;
        Answer answer = Search(rules, probeLimits, Reach::Probe, static_cast<std::uint64_t>(probe)).run(position);
        add(answer);
        const bool cancelled = limits.cancel != nullptr && limits.cancel->load();
        if (answer.verdict == Verdict::Winnable || cancelled) return answer;
        // A probe that walked all it may walk leaves nothing for another order to find.
        if (answer.verdict == Verdict::NotWinnable) break;
    }
    Limits rest = limits;
    rest.cpuSeconds = limits.cpuSeconds - spent.cpuSeconds;
    if (countsPositions) rest.positions = limits.positions - spent.positions;
    Answer answer = Search(rules, rest, Reach::Complete).run(position);
    return add(answer);
}

}  // namespace solver
