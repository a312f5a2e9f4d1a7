/*
 * Translates mouse presses and releases into rule calls, with drag input built on the same two
 * clicks as card select. A press runs KlondikeClick, and if that began a drag, LiftPickedCards
 * takes the cards off the table. The release puts them back first, replays the drop as the second
 * click and then cancels whatever pick is left. DragFromTableau, PileBackup and SelectFrame carry
 * the lifted cards between the two, so they must stay untouched during a drag.
 */
#include "game/engine/input.h"

#include <algorithm>
#include <iterator>

#include "game/engine/geometry.h"
#include "game/engine/klondike.h"
#include "game/engine/options.h"
#include "game/engine/pick.h"
#include "game/engine/piles.h"
#include "game/engine/quatro.h"
#include "game/engine/rules_internal.h"

namespace engine::rules {

void LeftButtonPress(GameContext game, int x, int y) {
    auto& [state, settings, surface, status, input] = game;
    state.MousePoint = {x, y};
    if (!isKlondike(settings)) {
        if (state.QuatroOver == 0) QuatroClick(game, x, y);
        return;
    }
    if (!InKlondikeTableArea(state, x, y)) {
        detail::Illegal(surface);
        return;
    }
    // Runs before the rules judge the click, so even a refused click inside the table area starts
    // the clock.
    if (timedChecked(settings) && normalChecked(settings)) status.startClock();
    KlondikeClick(game, x, y);
    // DragActive is set while KlondikeClick shows the pick; a press that only sounded leaves it 0,
    // and then nothing may be lifted.
    if (dragGesture(game) && state.DragActive != 0) LiftPickedCards(state);
}

void RightButtonPress(GameContext game, int x, int y) {
    auto& [state, settings, surface, status, input] = game;
    if (!isKlondike(settings)) {
        state.MousePoint = {x, y};
        state.HardMoveAllowed = HardMoveAllowed::No;
        HidePick(game);
        return;
    }
    state.MousePoint = {x, y};
    if (InKlondikeTableArea(state, x, y)) {
        CancelPick(game);
    } else {
        detail::Illegal(surface);
    }
}

void MouseMove(GameState& state, int x, int y) {
    state.MousePoint = {x, y};
}

void LeftButtonRelease(GameContext game, int x, int y) {
    auto& [state, settings, surface, status, input] = game;
    if (!dragGesture(game)) return;
    // Nothing was lifted, so putting back here would raise WasteTop or copy an old backup over a
    // pile.
    if (state.DragActive == 0) {
        state.SelectState = 0;  // a pick that began no drag ends with the release
        return;
    }
    // The rules look for the picked card in its pile or on the waste, so it has to lie there again
    // before the drop is judged.
    PutBackLiftedCards(state);
    state.MousePoint = {x, y};
    if (InKlondikeTableArea(state, x, y)) {
        KlondikeClick(game, x, y);
    } else {
        detail::Illegal(surface);
        state.DragActive = 0;
    }
    CancelPick(game);
}

// Decided by where the pick came from rather than by the press position: a press on the
// top pixel row of the waste slot lies in the bottom row too.
void LiftPickedCards(GameState& state) {
    const PickFrame& frame = state.SelectFrame;
    if (PickFromWaste(state) && state.RunSelected == 0) {
        state.DragFromTableau = 0;
        // The card itself stays in the array one cell above the new top, where LiftedCards reads
        // it.
        --state.WasteTop;
    } else {
        state.DragFromTableau = 1;
        const int pile = std::clamp(frame.column, 0, kPileCount - 1);
        // The whole pile is saved before the cells from the picked row down are emptied: a run
        // picked at row 4 leaves cells 0 to 3 on the table.
        std::copy(std::begin(state.Tableau[pile]), std::end(state.Tableau[pile]), state.PileBackup);
        std::fill(state.Tableau[pile] + std::clamp(frame.row, 0, kPileCells), state.Tableau[pile] + kPileCells,
                  kNoCard);
    }
    // Distance from the card's corner to the pointer: a press at x = 200 on a slot at x = 185
    // stores 15.
    state.GrabOffset = {state.MousePoint.x - SlotX(state, frame.column), state.MousePoint.y - SlotY(state, frame.row)};
}

// Call once for each lift; a second call for a waste card would raise WasteTop too far.
void PutBackLiftedCards(GameState& state) {
    if (state.DragFromTableau != 0) {
        const int pile = std::clamp(state.SelectFrame.column, 0, kPileCount - 1);
        std::copy(std::begin(state.PileBackup), std::end(state.PileBackup), state.Tableau[pile]);
    } else {
        ++state.WasteTop;
    }
}

std::vector<CardCode> LiftedCards(const GameState& state) {
    const PickFrame& frame = state.SelectFrame;
    std::vector<CardCode> cards;
    for (int i = 0; i < frame.count; ++i) {
        cards.push_back(state.DragFromTableau != 0 ? state.PileBackup[std::min(frame.row + i, kPileCells - 1)]
                                                   : state.Waste[state.WasteTop + 1]);
    }
    return cards;
}

void Dragndrop1Click(GameContext game) {
    game.settings.setDragAndDrop(dragAndDropInput(game.settings) ? InputMode::CardSelect : InputMode::DragAndDrop);
}

}  // namespace engine::rules
