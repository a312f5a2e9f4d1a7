/*
 * Puts the table into words and numbers its places for keyboard focus. A place is a pile, or in
 * Quatro a grid row or the hand, and a PlaceCard adds the index of a card within it.
 * SlotOfPlaceCard and PlaceCardOf convert between places and table slots and must stay each
 * other's inverse. The spoken texts start from a slot, and speakSlot supplies the parts that
 * SpeakSlot and PlaceName put together.
 */
#include "game/engine/spoken_table.h"

#include <array>

#include "game/engine/keyboard_focus.h"
#include "game/engine/piles.h"
#include "game/engine/quatro.h"

namespace engine {

namespace {

// Indexed by rankOf, so Ace is rank 0 and King rank 12; the suits must likewise follow the order
// of suitIndexOf.
constexpr std::array<const char*, 13> kRankNames = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                                    "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
constexpr std::array<const char*, kSuitCount> kSuitNames = {"clubs", "diamonds", "hearts", "spades"};

std::string cards(int count) {
    return std::to_string(count) + (count == 1 ? " card" : " cards");
}

bool inPick(const GameState& state, bool klondike, TableSlot slot) {
    const PickFrame& pick = state.SelectFrame;
    // The picked cards are a run downwards from pick.row, with the end left out: row 4 with count
    // 3 covers rows 4, 5 and 6. The frame is in table columns for Quatro too.
    return PickPending(state, klondike) && pick.count > 0 && slot.column == pick.column && slot.row >= pick.row &&
           slot.row < pick.row + pick.count;
}

int stockCards(const GameState& state, bool klondike) {
    // Quatro keeps the index of the next card in StockCount, so one is added: index 0 means 1
    // card, and -1 means none.
    return klondike ? state.StockCount : state.StockCount + 1;
}

// Klondike places run through the tableau piles, stock, waste and foundations. Quatro places are
// the grid rows from the top, then the hand. Each constant builds on the one before, so a new
// place shifts those after it.
constexpr int kTableauPlaces = kPileCount;
constexpr int kStockPlace = kTableauPlaces;
constexpr int kWastePlace = kStockPlace + 1;
constexpr int kFirstFoundationPlace = kWastePlace + 1;
constexpr int kKlondikePlaces = kFirstFoundationPlace + kFoundationCount;
constexpr int kHandPlace = kQuatroGridSize;
constexpr int kQuatroPlaces = kHandPlace + 1;

}  // namespace

int PlaceCount(bool klondike) {
    return klondike ? kKlondikePlaces : kQuatroPlaces;
}

int CardCountOf(const GameState& state, bool klondike, int place) {
    // An empty pile still counts as one card, so that its place has an index 0 to stand on.
    if (klondike && place < kTableauPlaces) return std::max(PileSize(state, place), 1);
    if (!klondike && place < kHandPlace) return kQuatroGridSize;
    return 1;
}

TableSlot SlotOfPlaceCard(const GameState& state, bool klondike, PlaceCard card) {
    if (!klondike) {
        if (card.place == kHandPlace) return {kCurrentCardColumn, kCurrentCardRow};
        // In the grid the place is the row and the index is the column, the other way round from a
        // tableau pile. Place 1, index 3 is table column 5, row 1.
        return {kGridFirstColumn + card.index, card.place};
    }
    if (card.place < kTableauPlaces) return {card.place, card.index};
    if (card.place == kStockPlace) return {kStockColumn, state.BaseRow};
    if (card.place == kWastePlace) return {kWasteColumn, state.BaseRow};
    return {kFirstFoundationColumn + card.place - kFirstFoundationPlace, state.BaseRow};
}

PlaceCard PlaceCardOf(const GameState& state, bool klondike, TableSlot slot) {
    if (!klondike) {
        if (slot.column == kCurrentCardColumn) return {kHandPlace, 0};
        return {slot.row, slot.column - kGridFirstColumn};
    }
    // The row is tested first because tableau piles share column numbers with the stock, waste and
    // foundations; only BaseRow tells them apart.
    if (slot.row != state.BaseRow) return {slot.column, slot.row};
    if (slot.column == kStockColumn) return {kStockPlace, 0};
    if (slot.column == kWasteColumn) return {kWastePlace, 0};
    return {kFirstFoundationPlace + slot.column - kFirstFoundationColumn, 0};
}

std::string CardName(CardCode card) {
    // Both tests must come before the name lookup, which needs a real rank and suit, and a
    // face-down card must not have its identity spoken.
    if (isEmptyCell(card)) return "empty";
    if (isFaceDown(card)) return "face down";
    return std::string(kRankNames[rankOf(card)]) + " of " + kSuitNames[suitIndexOf(card)];
}

namespace {

SpokenSlot speakSlot(const GameState& state, bool klondike, TableSlot slot) {
    SpokenSlot spoken;
    spoken.picked = inPick(state, klondike, slot);
    if (!klondike) {
        if (slot.column == kCurrentCardColumn) {
            spoken.name = CardName(CurrentCard(state));
            spoken.description = "card in hand, stock, " + cards(std::max(stockCards(state, false), 0));
            // The hand is not part of the grid, so it is never spoken as picked.
            spoken.picked = false;
        } else {
            spoken.name = CardName(GridCell(state, slot.column - kGridFirstColumn, slot.row));
            spoken.description = "grid row " + std::to_string(slot.row + 1) + ", column " +
                                 std::to_string(slot.column - kGridFirstColumn + 1);
        }
        return spoken;
    }
    if (slot.row == state.BaseRow) {
        if (slot.column == kStockColumn) {
            spoken.name = state.StockCount > 0 ? "face down" : "empty";
            spoken.description = "stock, " + cards(state.StockCount);
        } else if (slot.column == kWasteColumn) {
            spoken.name = state.WasteTop >= 0 ? CardName(state.Waste[state.WasteTop]) : "empty";
            // WasteTop is an index, so a top of 2 is spoken as 3 cards and -1 as 0 cards.
            spoken.description = "waste, " + cards(state.WasteTop + 1);
        } else {
            const int foundation = slot.column - kFirstFoundationColumn;
            spoken.name = CardName(state.Foundations[foundation]);
            spoken.description = "foundation " + std::to_string(foundation + 1);
        }
        return spoken;
    }
    const int size = PileSize(state, slot.column);
    const std::string pile = "tableau " + std::to_string(slot.column + 1);
    // An empty pile is announced without a card position, which would otherwise read as card 1 of
    // 0.
    if (size == 0) {
        spoken.name = "empty";
        spoken.description = pile;
        return spoken;
    }
    spoken.name = CardName(state.Tableau[slot.column][slot.row]);
    spoken.description = pile + ", card " + std::to_string(slot.row + 1) + " of " + std::to_string(size);
    return spoken;
}

}  // namespace

SpokenSlot SpeakSlot(const GameState& state, bool klondike, TableSlot slot) {
    SpokenSlot spoken = speakSlot(state, klondike, slot);
    // The suffix is added here and not in speakSlot, because PlaceName uses the same description
    // and should not say it.
    if (spoken.picked) spoken.description += ", picked";
    return spoken;
}

std::string PlaceName(const GameState& state, bool klondike, TableSlot slot) {
    if (!klondike) {
        if (slot.column == kCurrentCardColumn) return "stock, " + cards(std::max(stockCards(state, false), 0));
        return "grid row " + std::to_string(slot.row + 1);
    }
    if (slot.row != state.BaseRow) {
        return "tableau " + std::to_string(slot.column + 1) + ", " + cards(PileSize(state, slot.column));
    }
    const SpokenSlot top = speakSlot(state, klondike, slot);
    // The stock leaves out its top card, since that could only be face down or empty; a foundation
    // reads like "foundation 1, Ace of clubs".
    return top.description + (slot.column == kStockColumn ? "" : ", " + top.name);
}

}  // namespace engine
