/*
 * Gives a new state empty piles and a deck in code order, 0 to 51; these arrays have no
 * initializers of their own, so without the fills their contents would be indeterminate.
 */
#include "game/engine/game_state.h"

#include <algorithm>
#include <iterator>

namespace engine {

GameState::GameState() {
    for (auto& pile : Tableau) std::fill(std::begin(pile), std::end(pile), kNoCard);
    std::fill(std::begin(Stock), std::end(Stock), kNoCard);
    std::fill(std::begin(Waste), std::end(Waste), kNoCard);
    std::fill(std::begin(Foundations), std::end(Foundations), kNoCard);
    for (int i = 0; i < kCardCount; ++i) Deck[i] = static_cast<CardCode>(i);
    std::fill(std::begin(ShuffleScratch), std::end(ShuffleScratch), 0);
    std::fill(std::begin(PileBackup), std::end(PileBackup), kNoCard);
}

}  // namespace engine
