/*
 * Plays a tableau move in two clicks that share a pick kept in GameState: the source cell, the
 * card, whether it heads a run, and SelectState. The first click turns a face-down top card or
 * records a pick. The second checks that pick against the table again, then takes the empty-pile
 * or the onto-card path. Both paths judge the target before they change a cell, then take the card
 * or run from its source and write it to the target. A refused second click drops the pick and
 * leaves the cards alone.
 */
#include "game/engine/tableau_moves.h"

#include "game/engine/foundation_moves.h"
#include "game/engine/geometry.h"
#include "game/engine/klondike_hit_test.h"
#include "game/engine/options.h"
#include "game/engine/pick.h"
#include "game/engine/piles.h"
#include "game/engine/rules_internal.h"

namespace engine::rules::detail {

namespace {

// The run from the picked card to its pile's last card.
int runLength(const GameState& state) {
    int length = 0;
    // The bound is tested before the cell is read, since a full pile has no empty cell to stop at.
    while (state.SourceRow + length < kPileCells &&
           !isEmptyCell(state.Tableau[state.SourcePile][state.SourceRow + length])) {
        ++length;
    }
    return length;
}

// A waste card counts as one because its RunSelected is 0, so its source fields are not used here
// as a tableau cell.
int pickLength(const GameState& state) {
    return state.RunSelected != 0 ? runLength(state) : 1;
}

// A red Seven goes onto a black Eight: the colours differ and the target ranks one higher. An Ace
// is turned away whatever the target, so it cannot be laid on a Two.
bool goesOnto(CardCode target, CardCode picked) {
    return haveOtherColours(target, picked) && rankOf(target) == rankOf(picked) + 1 && !isAce(picked);
}

// At Hard, a run may only start at the lowest face-up card of its pile.
bool hardAllowsRunAt(const GameState& state, int pile, int row) {
    // Row 0 has no card under it. Anywhere else a face-up card below means the pick would split a
    // face-up run.
    return row == 0 || CardUnderIsFaceDown(state, pile, row);
}

void refuse(GameState& state, TableSurface& surface) {
    Illegal(surface);
    state.SelectState = 0;
}

void takeFromWaste(GameContext game) {
    auto& [state, settings, surface, status, input] = game;
    AddPoints(game, MoveKind::WasteToTableau);
    // Only the count drops here; the caller lays the card down from SelectedCard.
    --state.WasteTop;
    surface.invalidateSlot(kWasteColumn, state.BaseRow);
}

// A single tableau card leaves its pile, uncovering the card under it.
void takeSingleFromPile(GameContext game, bool ontoCard) {
    auto& [state, settings, surface, status, input] = game;
    bool turned = false;
    // The points for emptying a pile need a card as target: a King moved from row 0 to an empty
    // pile only swaps one empty pile for another.
    if (ontoCard && state.SourceRow == 0) {
        AddPoints(game, MoveKind::PileEmptiedOntoCard);
    } else if (CardUnderIsFaceDown(state, state.SourcePile, state.SourceRow)) {
        // A single King that goes to an empty pile scores under its own kind, whereas
        // prepareRunSource uses CardTurned for either target.
        AddPoints(game, ontoCard ? MoveKind::CardTurned : MoveKind::CardTurnedBySingleKing);
        turned = TurnCardUnderSource(state);
    }
    state.Tableau[state.SourcePile][state.SourceRow] = kNoCard;
    RepaintSourcePile(state, surface, turned);
}

// Copies from the run's first card down and clears each source cell as it goes, so a card is never
// left in both piles. The caller has made sure that the run fits from `base` on.
void moveRun(GameState& state, TableSurface& surface, int targetPile, int base) {
    for (int i = 0; state.SourceRow + i < kPileCells; ++i) {
        CardCode& from = state.Tableau[state.SourcePile][state.SourceRow + i];
        if (isEmptyCell(from)) break;
        state.Tableau[targetPile][base + i] = from;
        from = kNoCard;
        surface.invalidateSlot(targetPile, base + i);
    }
    state.RunSelected = 0;
    state.SelectState = 0;
}

// A run leaves its pile: whole-pile runs onto a card and uncovered cards earn points.
void prepareRunSource(GameContext game, bool ontoCard) {
    auto& [state, settings, surface, status, input] = game;
    bool turned = false;
    if (ontoCard && state.SourceRow == 0) {
        AddPoints(game, MoveKind::PileEmptiedOntoCard);
    } else if (CardUnderIsFaceDown(state, state.SourcePile, state.SourceRow)) {
        AddPoints(game, MoveKind::CardTurned);
        turned = TurnCardUnderSource(state);
    }
    RepaintSourcePile(state, surface, turned);
}

// Only a King, alone or at the head of a run, may start an empty pile. No length check is needed:
// a run that fits below its source row also fits from row 0.
void moveToEmptyPile(GameContext game, int pile) {
    auto& [state, settings, surface, status, input] = game;
    if (!isKing(state.SelectedCard)) {
        refuse(state, surface);
        return;
    }
    if (state.RunSelected != 0) {
        prepareRunSource(game, false);
        moveRun(state, surface, pile, 0);
        return;
    }
    if (PickFromWaste(state)) {
        takeFromWaste(game);
    } else {
        takeSingleFromPile(game, false);
    }
    state.Tableau[pile][0] = state.SelectedCard;
    surface.invalidateSlot(pile, 0);
    state.SelectState = 0;
}

void moveOntoCard(GameContext game, int pile, int targetRow) {
    auto& [state, settings, surface, status, input] = game;
    const int base = targetRow + 1;
    // Both tests come before any change, so a refusal has nothing to put back. With targetRow 6
    // the base is 7, and a run of three fills cells 7 to 9, which needs kPileCells to be at least
    // 10.
    if (!goesOnto(state.Tableau[pile][targetRow], state.SelectedCard) || base + pickLength(state) > kPileCells) {
        refuse(state, surface);
        return;
    }
    if (state.RunSelected != 0) {
        prepareRunSource(game, true);
        moveRun(state, surface, pile, base);
        return;
    }
    if (PickFromWaste(state)) {
        takeFromWaste(game);
    } else {
        takeSingleFromPile(game, true);
    }
    state.Tableau[pile][base] = state.SelectedCard;
    surface.invalidateSlot(pile, base);
    state.SelectState = 0;
}

}  // namespace

bool PickInPlace(const GameState& state) {
    if (PickFromWaste(state)) return state.RunSelected == 0;
    // The range is checked first because the next test uses both numbers as array indexes.
    if (state.SourcePile < 0 || state.SourcePile >= kPileCount || state.SourceRow < 0 ||
        state.SourceRow >= kPileCells) {
        return false;
    }
    if (state.Tableau[state.SourcePile][state.SourceRow] != state.SelectedCard) return false;
    // A run may have cards on top of its first card, since they move along; a single card may not,
    // or clearing its cell would leave a gap in the pile.
    return state.RunSelected != 0 || IsTopCell(state, state.SourcePile, state.SourceRow);
}

bool TurnCardUnderSource(GameState& state) {
    if (!CardUnderIsFaceDown(state, state.SourcePile, state.SourceRow)) return false;
    CardCode& under = state.Tableau[state.SourcePile][state.SourceRow - 1];
    under = turnedUp(under);
    return true;
}

void RepaintSourcePile(const GameState& state, TableSurface& surface, bool cardUnderTurned) {
    // With SourceRow 4, the repaint starts at row 3 if the card there was turned, otherwise at row
    // 4.
    surface.invalidateColumn(state.SourcePile, cardUnderTurned ? state.SourceRow - 1 : state.SourceRow);
}

void FirstTableauClick(GameContext game, int pile, int clickRow) {
    auto& [state, settings, surface, status, input] = game;
    const int row = TargetRowFor(state, pile, clickRow);
    // A reference, so that turning the card below changes the table itself.
    CardCode& card = state.Tableau[pile][row];
    if (IsEmptyPileHit(state, pile, row)) {
        Illegal(surface);
        return;
    }
    if (IsTopCell(state, pile, row)) {
        // Turning a card uses up the click: nothing is picked, and SelectState stays as it was.
        if (isFaceDown(card)) {
            card = turnedUp(card);
            surface.invalidateSlot(pile, row);
            return;
        }
        if (!isFaceUp(card)) {
            Illegal(surface);
            return;
        }
        state.SourcePile = pile;
        state.SourceRow = row;
        state.SelectedCard = card;
        state.RunSelected = 0;
        ShowPick(game, pile, row, 1);
        state.SelectState = 1;
        // At Hard, a top card lying on a face-up one can still be picked, because it may go to a
        // foundation. The flag only makes the second click refuse it a place on another pile.
        state.HardMoveAllowed = hardAllowsRunAt(state, pile, row) ? HardMoveAllowed::Yes : HardMoveAllowed::No;
        return;
    }
    // A run that breaks the Hard rule is refused at once, unlike a single card. At other levels a
    // run may start at any face-up card.
    if (!isFaceUp(card) || (levelOf(settings) == Level::Hard && !hardAllowsRunAt(state, pile, row))) {
        Illegal(surface);
        return;
    }
    state.HardMoveAllowed = HardMoveAllowed::Yes;
    state.SourcePile = pile;
    state.SourceRow = row;
    state.SelectedCard = card;
    state.RunSelected = 1;
    // The source fields must be set by now, since runLength counts from them.
    ShowPick(game, pile, row, runLength(state));
    state.SelectState = 1;
}

void SecondTableauClick(GameContext game, int pile, int clickRow) {
    auto& [state, settings, surface, status, input] = game;
    HidePick(game);
    const int row = TargetRowFor(state, pile, clickRow);
    const CardCode hit = state.Tableau[pile][row];
    // A second click on the picked card asks for the foundation. Cards are compared by code, and
    // the empty test keeps an empty cell from passing for the pick. This comes before the Hard
    // check, so that rule does not block it.
    if (!isEmptyCell(hit) && hit == state.SelectedCard) {
        state.HardMoveAllowed = HardMoveAllowed::No;
        SendToFoundation(game);
        return;
    }
    // The pick is checked again because the move writes SelectedCard to the target and clears the
    // source by position: with an outdated pick, one card would be doubled and another lost.
    if (!IsTopCell(state, pile, row) || !PickInPlace(state)) {
        refuse(state, surface);
        return;
    }
    if (levelOf(settings) == Level::Hard && state.HardMoveAllowed != HardMoveAllowed::Yes) {
        refuse(state, surface);
        return;
    }
    // The permission is spent on this one attempt, even if the move is then refused.
    state.HardMoveAllowed = HardMoveAllowed::No;
    if (IsEmptyPileHit(state, pile, row)) {
        moveToEmptyPile(game, pile);
    } else {
        moveOntoCard(game, pile, row);
    }
}

}  // namespace engine::rules::detail
