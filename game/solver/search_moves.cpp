#include "game/solver/search_moves.h"

#include <array>

#include "game/solver/safe_moves.h"

namespace solver {

using engine::CardCode;

namespace {

// The kinds of step, best first, and the priority each starts from. A step that uncovers a
// face-down card gains one for each card face down in its pile, so the deepest is uncovered
// first; a waste card loses one for each stock click it waits for.
enum class StepKind : std::uint8_t {
    RunUncoversCard,  // a pile's whole face-up run onto another pile
    UpUncoversCard,   // a pile's only face-up card to its foundation
    PartOfRun,        // the cards on a card moved away, so that it can go up
    WasteUp,          // a waste card to its foundation
    WasteOut,         // a waste card onto the tableau
    TopUp,            // a pile's top card to its foundation, uncovering nothing
    PileEmptied,      // a whole pile onto another, leaving its place empty
};

struct KindPriority {
    StepKind kind;
    int base;
};

constexpr std::array<KindPriority, 7> kPriorities = {{
    {StepKind::RunUncoversCard, 1000},
    {StepKind::UpUncoversCard, 900},
    {StepKind::PartOfRun, 800},
    {StepKind::WasteUp, 700},
    {StepKind::WasteOut, 600},
    {StepKind::TopUp, 300},
    {StepKind::PileEmptied, 200},
}};

constexpr bool priorityTableInOrder() {
    for (std::size_t i = 0; i < kPriorities.size(); ++i) {
        if (static_cast<std::size_t>(kPriorities[i].kind) != i) return false;
        if (i > 0 && kPriorities[i].base >= kPriorities[i - 1].base) return false;
    }
    return true;
}
static_assert(priorityTableInOrder(), "one row per kind, best first");

constexpr int priorityOf(StepKind kind, int adjustment = 0) {
    return kPriorities[static_cast<std::size_t>(kind)].base + adjustment;
}

int firstEmptyPile(const Position& position) {
    for (int p = 0; p < kPileCount; ++p) {
        if (position.piles[p].empty()) return p;
    }
    return -1;
}

// Only a King goes into an empty pile, and only one not yet at the bottom of a pile.
bool kingWithoutPile(const Position& position) {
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

// Turning one card without a limit, a stock card can wait until a card of the tableau or of
// the stock is to go onto it; until then it would only cover the card it goes onto.
bool worthLayingOut(const Position& position, CardCode card, const StepChoice& choice) {
    if (!choice.talonAlwaysReachable && choice.reach == Reach::Complete) return true;
    for (int i = 0; i < position.talonSize; ++i) {
        if (GoesOnto(card, position.talon[i])) return true;
    }
    for (const Pile& pile : position.piles) {
        for (int index = pile.down; index < pile.size; ++index) {
            if (RunMayStartAt(pile, index, choice.rules) && GoesOnto(card, pile.cards[index])) return true;
        }
    }
    return false;
}

void addTableauSteps(const Position& position, const PlayRules& rules, std::vector<Step>& steps) {
    const int emptyPile = firstEmptyPile(position);
    const bool pileWanted = kingWithoutPile(position);
    for (int from = 0; from < kPileCount; ++from) {
        const Pile& pile = position.piles[from];
        if (pile.empty()) continue;
        const auto source = static_cast<std::int8_t>(from);
        const bool uncovers = pile.down > 0;
        if (FoundationTakes(position, pile.top())) {
            const bool turnsCard = uncovers && pile.size - 1 == pile.down;
            steps.push_back({.move = {.kind = MoveKind::PileToFoundation, .from = source},
                             .priority = turnsCard ? priorityOf(StepKind::UpUncoversCard, pile.down)
                                                   : priorityOf(StepKind::TopUp)});
        }
        for (int index = pile.down; index < pile.size; ++index) {
            if (!RunMayStartAt(pile, index, rules)) continue;
            const CardCode card = pile.cards[index];
            const int count = pile.size - index;
            const bool wholeRun = index == pile.down;
            // Part of a run can only go onto the twin of the card it leaves, the other card of
            // that rank and colour; this matters only for that card's foundation.
            if (!wholeRun && !FoundationTakes(position, pile.cards[index - 1])) continue;
            if (index == 0 && !pileWanted) continue;
            const int priority = !wholeRun  ? priorityOf(StepKind::PartOfRun)
                                 : uncovers ? priorityOf(StepKind::RunUncoversCard, pile.down)
                                            : priorityOf(StepKind::PileEmptied);
            if (engine::isKing(card)) {
                // A King alone on its pile has nowhere better to be; empty piles are alike.
                if (index == 0 || emptyPile < 0) continue;
                steps.push_back({.move = {.kind = MoveKind::PileToPile,
                                          .from = source,
                                          .to = static_cast<std::int8_t>(emptyPile),
                                          .card = card},
                                 .priority = priority});
                continue;
            }
            for (int to = 0; to < kPileCount; ++to) {
                const Pile& target = position.piles[to];
                if (to == from || target.empty() || !GoesOnto(target.top(), card) || target.size + count > kPileCells) {
                    continue;
                }
                steps.push_back({.move = {.kind = MoveKind::PileToPile,
                                          .from = source,
                                          .to = static_cast<std::int8_t>(to),
                                          .card = card},
                                 .priority = priority});
            }
        }
    }
}

void addWasteCardSteps(const Position& position, CardCode card, int clicks, int emptyPile, const StepChoice& choice,
                       std::vector<Step>& steps) {
    const auto stockClicks = static_cast<std::uint8_t>(clicks);
    if (FoundationTakes(position, card)) {
        steps.push_back({.move = {.kind = MoveKind::WasteToFoundation},
                         .clicks = stockClicks,
                         .priority = priorityOf(StepKind::WasteUp, -clicks)});
    }
    // A card nothing can go onto any more has no better place than its foundation.
    if (SafeToFoundation(position, card) || !worthLayingOut(position, card, choice)) return;
    const int priority = priorityOf(StepKind::WasteOut, -clicks);
    if (engine::isKing(card)) {
        if (emptyPile >= 0) {
            steps.push_back({.move = {.kind = MoveKind::WasteToPile, .to = static_cast<std::int8_t>(emptyPile)},
                             .clicks = stockClicks,
                             .priority = priority});
        }
        return;
    }
    for (int to = 0; to < kPileCount; ++to) {
        const Pile& target = position.piles[to];
        if (target.empty() || !GoesOnto(target.top(), card) || target.size + 1 > kPileCells) continue;
        steps.push_back({.move = {.kind = MoveKind::WasteToPile, .to = static_cast<std::int8_t>(to)},
                         .clicks = stockClicks,
                         .priority = priority});
    }
}

// Every waste card the stock can bring up, each with the fewest clicks.
void addWasteSteps(const Position& position, const StepChoice& choice, std::vector<Step>& steps) {
    const int emptyPile = firstEmptyPile(position);
    bool reached[kTalonSize + 1] = {};
    int wasteCount = position.wasteCount;
    int redealsLeft = position.redealsLeft;
    int clicks = 0;
    int turnsOver = 0;
    for (;;) {
        if (wasteCount > 0 && !reached[wasteCount]) {
            reached[wasteCount] = true;
            addWasteCardSteps(position, position.talon[wasteCount - 1], clicks, emptyPile, choice, steps);
        }
        const auto turn = StockClick(wasteCount, position.talonSize, redealsLeft, choice.rules);
        // After a second turn-over the same cards come up again.
        if (!turn || (turn->turnedOver && ++turnsOver == 2)) break;
        if (turn->turnedOver && redealsLeft > 0) --redealsLeft;
        wasteCount = turn->wasteCount;
        ++clicks;
    }
}

}  // namespace

void AddSteps(const Position& position, const StepChoice& choice, std::vector<Step>& steps) {
    addTableauSteps(position, choice.rules, steps);
    addWasteSteps(position, choice, steps);
}

void PlayStep(Position& position, const Step& step, const PlayRules& rules) {
    for (int i = 0; i < step.clicks; ++i) Apply(position, Move{.kind = MoveKind::Stock}, rules);
    Apply(position, step.move, rules);
}

}  // namespace solver
