#pragma once
// A Klondike position in the solver's compact form: each pile as its face-down cards under
// its face-up ones, the stock and waste as one sequence (the talon), the foundations as the
// number of cards of each suit on them. The solver plays on this form; the rules here are the
// engine's, move for move, and the tests hold the two to that.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/engine/game_state.h"
#include "game/solver/move.h"
#include "game/solver/play_rules.h"

namespace solver {

inline constexpr int kPileCount = engine::kPileCount;
inline constexpr int kPileCells = engine::kPileCells;
inline constexpr int kTalonSize = engine::kKlondikeStockSize;

// Cells past the cards hold 0, so that equal positions compare equal.
struct Pile {
    std::array<engine::CardCode, kPileCells> cards{};  // face-up codes, bottom first
    std::uint8_t size = 0;
    std::uint8_t down = 0;  // cards[0 .. down-1] lie face down

    bool empty() const { return size == 0; }
    engine::CardCode top() const { return cards[size - 1]; }
    bool topFaceDown() const { return size > 0 && down == size; }
    friend bool operator==(const Pile&, const Pile&) = default;
};

struct Position {
    std::array<Pile, kPileCount> piles{};
    // The waste in the order it was turned, then the stock in the order it will turn: the
    // waste is talon[0 .. wasteCount-1], its top card the last of them.
    std::array<engine::CardCode, kTalonSize> talon{};
    std::uint8_t talonSize = 0;
    std::uint8_t wasteCount = 0;
    // Cards on each suit's foundation: 0 none, 13 up to the King.
    std::array<std::uint8_t, engine::kSuitCount> foundation{};
    int redealsLeft = kUnlimitedRedeals;

    bool won() const;
    bool stockEmpty() const { return wasteCount == talonSize; }
    engine::CardCode wasteTop() const { return talon[wasteCount - 1]; }
    friend bool operator==(const Position&, const Position&) = default;
};

// The Klondike table of a game, with the turn-overs its options and its redeal count leave;
// the pick is left out (a position is taken between moves).
Position PositionOf(const engine::GameState& state, const engine::SettingsRecord& settings);
// The same table with a given number of turn-overs left.
Position PositionOf(const engine::GameState& state, int redealsLeft);

// The rules' small questions, shared with the search, which asks them more than anything.
namespace detail {
constexpr bool goesOntoByRule(engine::CardCode target, engine::CardCode card) {
    return engine::haveOtherColours(target, card) && engine::rankOf(target) == engine::rankOf(card) + 1 &&
           !engine::isAce(card);
}
inline constexpr auto kGoesOnto = [] {
    std::array<std::array<bool, engine::kCardCount>, engine::kCardCount> table{};
    for (engine::CardCode target = 0; target < engine::kCardCount; ++target) {
        for (engine::CardCode card = 0; card < engine::kCardCount; ++card) {
            table[target][card] = goesOntoByRule(target, card);
        }
    }
    return table;
}();
}  // namespace detail

inline bool GoesOnto(engine::CardCode target, engine::CardCode card) {
    return target < engine::kCardCount && card < engine::kCardCount && detail::kGoesOnto[target][card];
}
inline bool FoundationTakes(const Position& position, engine::CardCode card) {
    return position.foundation[engine::suitIndexOf(card)] == engine::rankOf(card);
}
// At Hard, cards move to another pile only from the lowest face-up card of a pile.
inline bool RunMayStartAt(const Pile& pile, int index, const PlayRules& rules) {
    return index >= pile.down && index < pile.size && (!rules.hard() || index == pile.down);
}
// The cell of pile `from` holding `card`, or -1.
int IndexInPile(const Pile& pile, engine::CardCode card);

// Every move the game accepts here, each once, in no particular order. Accepted means the
// cards change: a click the game refuses, or a turn-over Vegas refuses, is no move.
std::vector<Move> LegalMoves(const Position& position, const PlayRules& rules);
// Plays a move from LegalMoves; `rules` counts the turn-overs.
void Apply(Position& position, const Move& move, const PlayRules& rules);

// One click on the stock: how many waste cards there are afterwards and whether it turned the
// waste over; nothing when the click is refused.
struct StockTurn {
    int wasteCount;
    bool turnedOver;
};
inline std::optional<StockTurn> StockClick(int wasteCount, int talonSize, int redealsLeft, const PlayRules& rules) {
    if (wasteCount < talonSize) return StockTurn{std::min(wasteCount + rules.cardsPerTurn(), talonSize), false};
    // With at most one card in the waste there is nothing to turn over.
    if (wasteCount <= 1 || redealsLeft == 0) return std::nullopt;
    return StockTurn{0, true};
}

}  // namespace solver
