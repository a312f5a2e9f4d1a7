#include "game/solver/table_moves.h"

#include "game/engine/piles.h"
#include "game/engine/undo_history.h"

namespace solver {

using engine::CardCode;
using engine::GameState;

namespace {

// The foundation a second click on the card would send it to; a card no foundation takes is
// tried on the first, which refuses it.
engine::TableSlot foundationSlot(const GameState& state, CardCode card) {
    return {engine::kFirstFoundationColumn + engine::FoundationForSecondClick(state, card).value_or(0), state.BaseRow};
}

// A card goes onto the pile's last card, or into its first cell.
engine::TableSlot pileSlot(const GameState& state, int pile) {
    return {pile, std::max(engine::PileSize(state, pile) - 1, 0)};
}

engine::PickFrame bottomPick(const GameState& state, int column) {
    return {column, state.BaseRow, 1};
}

std::optional<CardCode> wasteTop(const GameState& state) {
    if (state.WasteTop < 0) return std::nullopt;
    return state.Waste[state.WasteTop];
}

std::optional<int> topRow(const GameState& state, int pile) {
    const int size = engine::PileSize(state, pile);
    if (size == 0) return std::nullopt;
    return size - 1;
}

std::optional<int> rowOf(const GameState& state, int pile, CardCode card) {
    for (int row = 0; row < engine::kPileCells; ++row) {
        if (state.Tableau[pile][row] == card) return row;
    }
    return std::nullopt;
}

}  // namespace

std::optional<MoveSlots> SlotsOf(const GameState& state, const Move& move) {
    switch (move.kind) {
        case MoveKind::Stock: return MoveSlots{bottomPick(state, engine::kStockColumn), std::nullopt};
        case MoveKind::WasteToPile:
        case MoveKind::WasteToFoundation: {
            const auto card = wasteTop(state);
            if (!card) return std::nullopt;
            const auto destination =
                move.kind == MoveKind::WasteToPile ? pileSlot(state, move.to) : foundationSlot(state, *card);
            return MoveSlots{bottomPick(state, engine::kWasteColumn), destination};
        }
        case MoveKind::PileToFoundation:
        case MoveKind::TurnPile: {
            const auto row = topRow(state, move.from);
            if (!row) return std::nullopt;
            const engine::PickFrame pick{move.from, *row, 1};
            const CardCode top = state.Tableau[move.from][*row];
            if (move.kind == MoveKind::TurnPile) return MoveSlots{pick, std::nullopt};
            // A face-down top card is turned by the first click, not picked.
            if (!engine::isFaceUp(top)) return std::nullopt;
            return MoveSlots{pick, foundationSlot(state, top)};
        }
        case MoveKind::PileToPile: {
            const auto row = rowOf(state, move.from, move.card);
            if (!row) return std::nullopt;
            const int count = engine::PileSize(state, move.from) - *row;
            return MoveSlots{engine::PickFrame{move.from, *row, count}, pileSlot(state, move.to)};
        }
    }
    return std::nullopt;
}

bool PlayOnTable(engine::Table& table, const Move& move) {
    if (move.kind == MoveKind::PileToPile && move.from == move.to) return false;
    if (table.pickPending()) table.KeyDropPick();
    const auto slots = SlotsOf(table.state(), move);
    if (!slots) return false;
    const GameState before = table.state();
    table.KeyClick({slots->pick.column, slots->pick.row});
    if (slots->destination) {
        // A refused pick would make the second click a first one.
        if (table.state().SelectState == 0) return false;
        table.KeyClick(*slots->destination);
    }
    return engine::CardsDiffer(before, table.state());
}

}  // namespace solver
