/*
 * Turns the game state into a flat list of pictures, one function for each area of the table.
 * Klondike adds the tableau and then the bottom row; any other variant gets the Quatro hand and
 * grid. The order of the list is the painting order, so the order of the loops and calls matters.
 */
#include "game/engine/slot_pictures.h"

#include "game/engine/geometry.h"
#include "game/engine/options.h"
#include "game/engine/quatro.h"

namespace engine {

namespace {

SlotPicture face(int column, int row, CardCode card) {
    return {{column, row}, SlotShows::Face, card};
}
SlotPicture plain(int column, int row, SlotShows shows) {
    return {{column, row}, shows};
}

// Row by row, so each card covers the one above it. An empty pile shows its place.
void addTableau(const GameState& state, std::vector<SlotPicture>& pictures) {
    for (int row = 0; row < kPileCells; ++row) {
        for (int column = 0; column < kPileCount; ++column) {
            const CardCode code = state.Tableau[column][row];
            // Only row 0 stands for an empty pile; the empty cells below a pile's last card add
            // nothing, so they do not paint over it.
            if (isEmptyCell(code) && row == 0) pictures.push_back(plain(column, 0, SlotShows::EmptyPile));
            if (isFaceUp(code)) pictures.push_back(face(column, row, code));
            if (isFaceDown(code)) pictures.push_back(plain(column, row, SlotShows::Back));
        }
    }
}

void addBottomRow(const GameState& state, std::vector<SlotPicture>& pictures) {
    const int row = state.BaseRow;
    // In Klondike StockCount is a number of cards, so 1 is the least that shows a back. Quatro
    // uses the same field as an index.
    pictures.push_back(plain(kStockColumn, row, state.StockCount >= 1 ? SlotShows::Back : SlotShows::EmptyPile));
    // WasteTop is the index of the top card and is negative when the waste is empty, so it has to
    // be tested before Waste is read.
    pictures.push_back(state.WasteTop >= 0 ? face(kWasteColumn, row, state.Waste[state.WasteTop])
                                           : plain(kWasteColumn, row, SlotShows::EmptyPile));
    for (int f = 0; f < kFoundationCount; ++f) {
        const CardCode top = state.Foundations[f];
        if (isEmptyCell(top)) {
            // An empty foundation passes its number along, so the painter can tell the marks
            // apart; the card stays kNoCard.
            pictures.push_back({{f + kFirstFoundationColumn, row}, SlotShows::FoundationMark, kNoCard, f});
        } else {
            pictures.push_back(face(f + kFirstFoundationColumn, row, top));
        }
    }
}

void addQuatro(const GameState& state, std::vector<SlotPicture>& pictures) {
    const CardCode inHand = CurrentCard(state);
    // With the stock used up the hand is empty and its slot shows the card back.
    pictures.push_back(isEmptyCell(inHand) ? plain(kCurrentCardColumn, kCurrentCardRow, SlotShows::Back)
                                           : face(kCurrentCardColumn, kCurrentCardRow, inHand));
    for (int row = 0; row < kQuatroGridSize; ++row) {
        for (int column = 0; column < kQuatroGridSize; ++column) {
            const CardCode code = GridCell(state, column, row);
            const int tableColumn = column + kGridFirstColumn;
            // Each grid cell adds a picture, empty or not, so the list has the same length
            // whatever the grid holds. Grid columns are shifted to table columns here, as the
            // painter works in table slots.
            pictures.push_back(isEmptyCell(code) ? plain(tableColumn, row, SlotShows::EmptyPile)
                                                 : face(tableColumn, row, code));
        }
    }
}

}  // namespace

std::vector<SlotPicture> SlotPictures(const GameState& state, const SettingsRecord& settings) {
    std::vector<SlotPicture> pictures;
    if (isKlondike(settings)) {
        addTableau(state, pictures);
        addBottomRow(state, pictures);
    } else {
        addQuatro(state, pictures);
    }
    return pictures;
}

}  // namespace engine
