#pragma once
// The table in words, as a player would say it, for screen readers: a card's name ("Seven of
// hearts", "face down") and where it lies ("tableau 3, card 4 of 6", "stock, 17 cards").
#include <string>

#include "game/engine/game_state.h"
#include "game/engine/geometry.h"

namespace engine {

std::string CardName(CardCode card);

struct SpokenSlot {
    std::string name;
    std::string description;
    bool picked = false;
};

// The table as places holding cards, as a screen reader's tree shows it. Klondike: the seven
// tableau piles, the stock, the waste and the four foundations; Quatro: the four grid rows and
// the card in hand. A tableau pile holds its cards or, empty, its empty cell; every other
// Klondike place holds the one slot it shows; a grid row holds its four cells.
struct PlaceCard {
    int place;
    int index;
};
int PlaceCount(bool klondike);
int CardCountOf(const GameState& state, bool klondike, int place);
TableSlot SlotOfPlaceCard(const GameState& state, bool klondike, PlaceCard card);
// For any slot the keyboard focus may stand on.
PlaceCard PlaceCardOf(const GameState& state, bool klondike, TableSlot slot);

// Any slot the keyboard focus may stand on; a picked card's place ends in ", picked".
SpokenSlot SpeakSlot(const GameState& state, bool klondike, TableSlot slot);
// A whole place: "tableau 3, 6 cards", "foundation 2, Five of hearts", "grid row 2".
std::string PlaceName(const GameState& state, bool klondike, TableSlot slot);

}  // namespace engine
