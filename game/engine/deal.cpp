/*
 * Lays out a new Klondike or Quatro table from a deck order. The shuffled deals only produce an
 * order and pass it to the From versions, so a shuffled deck and a given one take the same path:
 * end the pending pick, copy the order into state.Deck, fill the piles from it. Klondike also
 * resets the score and stops the clock.
 */
#include "game/engine/deal.h"

#include <algorithm>
#include <iterator>

#include "game/engine/options.h"
#include "game/engine/pick.h"
#include "game/engine/rules_internal.h"
#include "game/engine/shuffle.h"

namespace engine {

namespace {

constexpr std::int32_t kVegasStake = -52;

void resetScoring(GameContext game) {
    auto& [state, settings, surface, status, input] = game;
    // A high score needs normal scoring, a timed game and the hard setting, all at the moment of
    // the deal.
    state.HighScoreEligible = normalChecked(settings) && timedChecked(settings) && hardChecked(settings) ? 1 : 0;
    state.ElapsedSeconds = 0;
    state.VegasPasses = 0;
    state.Score = vegasChecked(settings) ? kVegasStake : 0;
    state.PenaltyTick = 0;
    rules::detail::ShowScore(state, status);
    rules::detail::ShowTime(state, status);
    status.stopClock();
}

// Pile p gets p face-down cards under one face-up card, from the front of the deck.
void dealTableau(GameState& state) {
    // The index runs on across the piles: pile 2 gets Deck[3] and Deck[4] face down and Deck[5]
    // face up.
    int next = 0;
    for (int pile = 0; pile < kPileCount; ++pile) {
        for (int cell = 0; cell < kPileCells; ++cell) {
            CardCode& slot = state.Tableau[pile][cell];
            if (cell < pile) {
                slot = faceDown(state.Deck[next++]);
            } else if (cell == pile) {
                slot = state.Deck[next++];
            } else {
                slot = kNoCard;
            }
        }
    }
}

void dealKlondikePiles(GameState& state) {
    state.HelpUsed = 0;
    dealTableau(state);
    // 52 - 24 = 28, the number of cards dealt to the seven piles (1 + 2 + ... + 7), so the stock
    // starts right after them.
    constexpr int firstStockCard = kCardCount - kKlondikeStockSize;
    std::fill(std::begin(state.Stock), std::end(state.Stock), kNoCard);
    std::fill(std::begin(state.Waste), std::end(state.Waste), kNoCard);
    std::copy(state.Deck + firstStockCard, state.Deck + kCardCount, state.Stock);
    state.StockCount = kKlondikeStockSize;
    state.WasteTop = -1;
    std::fill(std::begin(state.Foundations), std::end(state.Foundations), kNoCard);
    rules::detail::ClearPick(state);
}

void dealQuatroPiles(GameState& state) {
    state.HelpUsed = 0;
    for (int column = 0; column < kQuatroGridSize; ++column) {
        // Quatro clears only its 4 by 4 corner; the other tableau cells are not touched here.
        std::fill(state.Tableau[column], state.Tableau[column] + kQuatroGridSize, kNoCard);
    }
    std::copy(state.Deck, state.Deck + kCardCount, state.Stock);
    std::fill(std::begin(state.Waste), std::end(state.Waste), kNoCard);
    state.Waste[0] = state.Stock[kCardCount - 1];
    // StockCount is an index here, not a count: Stock[51] is already in hand, so Stock[50] turns
    // next.
    state.StockCount = kCardCount - 2;
    state.PlacedCount = 0;
    state.QuatroPhase = 0;
    state.QuatroOver = 0;
    rules::detail::ClearPick(state);
}

// The shuffle works on the table's own deck.
DeckOrder shuffledDeck(GameState& state, std::time_t now) {
    ShuffleDeck(state, now);
    DeckOrder deck;
    std::copy(std::begin(state.Deck), std::end(state.Deck), deck.begin());
    return deck;
}

}  // namespace

void rules::DealKlondike(GameContext game, std::time_t now) {
    DealKlondikeFrom(game, shuffledDeck(game.state, now));
}

void rules::DealQuatro(GameContext game, std::time_t now) {
    DealQuatroFrom(game, shuffledDeck(game.state, now));
}

void rules::DealKlondikeFrom(GameContext game, const DeckOrder& deck) {
    // The pick belongs to the old table, so it is ended before the score and the piles are
    // overwritten.
    EndPendingPick(game);
    resetScoring(game);
    std::copy(deck.begin(), deck.end(), game.state.Deck);
    dealKlondikePiles(game.state);
}

void rules::DealQuatroFrom(GameContext game, const DeckOrder& deck) {
    EndPendingPick(game);
    std::copy(deck.begin(), deck.end(), game.state.Deck);
    dealQuatroPiles(game.state);
}

}  // namespace engine
