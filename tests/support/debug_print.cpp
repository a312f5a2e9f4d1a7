/*
 * Turns a game state into text without changing it. Both dumps print each cell through cardText(),
 * which sorts out empty, face-up, face-down and unknown codes, so an odd cell still shows up in a
 * failure message.
 */
#include "tests/support/debug_print.h"

#include <algorithm>

#include "game/engine/quatro.h"

namespace engine {

namespace {

constexpr const char* kRankText[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr char kSuitText[] = {'C', 'D', 'H', 'S'};

std::string faceText(CardCode card) {
    return kRankText[rankOf(card)] + std::string(1, kSuitText[suitOf(card)]);
}

template <typename Cards>
std::string cardList(const Cards& cards, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += " " + cardText(cards[i]);
    return text;
}

}  // namespace

// A face-down card is turned up first, because faceText() takes its rank and suit from a face-up
// code. A code that fits none of the three kinds prints as "?" and its number.
std::string cardText(CardCode card) {
    if (isEmptyCell(card)) return "--";
    if (isFaceUp(card)) return faceText(card);
    if (isFaceDown(card)) return "[" + faceText(turnedUp(card)) + "]";
    return "?" + std::to_string(card);
}

std::string dumpTableau(const GameState& state) {
    std::string text;
    for (int pile = 0; pile < kPileCount; ++pile) {
        // A pile ends at its first empty cell, so cards beyond a gap are not printed.
        int size = 0;
        while (size < kPileCells && !isEmptyCell(state.Tableau[pile][size])) ++size;
        text += "pile " + std::to_string(pile) + ":" + cardList(state.Tableau[pile], size) + "\n";
    }
    text += "stock (" + std::to_string(state.StockCount) +
            "):" + cardList(state.Stock, std::max<int>(state.StockCount, 0)) + "\n";
    // WasteTop is an index, so the count is one more: -1 prints no cards, 2 prints three. The
    // lower bound keeps a more negative value from giving a negative count.
    text += "waste:" + cardList(state.Waste, std::max(state.WasteTop + 1, 0)) + "\n";
    text += "foundations:" + cardList(state.Foundations, kFoundationCount) + "\n";
    // SelectedCard is printed only while SelectState is nonzero.
    text += "pick: " + (state.SelectState != 0 ? cardText(state.SelectedCard) : std::string("none")) + "\n";
    return text;
}

std::string dumpQuatro(const GameState& state) {
    std::string text;
    for (int row = 0; row < kQuatroGridSize; ++row) {
        for (int column = 0; column < kQuatroGridSize; ++column) text += " " + cardText(GridCell(state, column, row));
        text += "\n";
    }
    text += "in hand: " + cardText(CurrentCard(state)) + ", next stock index " + std::to_string(state.StockCount) +
            ", placed " + std::to_string(state.PlacedCount) + ", phase " + std::to_string(state.QuatroPhase) + "\n";
    return text;
}

}  // namespace engine
