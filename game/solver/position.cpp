/*
 * Converts an engine game state into a Position, lists the moves legal in it and plays them.
 * LegalMoves and Apply both ask StockClick about the stock, so they agree on what a click does.
 * Apply changes the position in place and does not test legality, so a move must come from
 * LegalMoves for that same position and rules. Every removal clears the cells it vacates, which
 * the defaulted equality relies on.
 */
#include "game/solver/position.h"

#include <algorithm>

#include "game/engine/options.h"

namespace solver {

using engine::CardCode;

namespace {

// Reading stops at the first empty cell. Face-down cards are stored turned up and merely counted,
// so `down` is the only record of which are hidden; this needs them to lie below the face-up ones.
Pile pileOf(const CardCode (&cells)[kPileCells]) {
    Pile pile;
    for (CardCode cell : cells) {
        if (engine::isEmptyCell(cell)) break;
        if (engine::isFaceDown(cell)) {
            ++pile.down;
            cell = engine::turnedUp(cell);
        }
        pile.cards[pile.size++] = cell;
    }
    return pile;
}

// Cards leave a pile from `index` on; a face-down card they uncover turns face up at once.
void cutPile(Pile& pile, int index) {
    std::fill(pile.cards.begin() + index, pile.cards.begin() + pile.size, engine::CardCode{0});
    pile.size = static_cast<std::uint8_t>(index);
    // With 3 cards down and 5 in all, a cut at 3 leaves size 3 equal to down 3, so down drops to 2
    // and the new top is face up. The size test keeps an emptied pile's count from wrapping below
    // 0.
    if (pile.size > 0 && pile.down == pile.size) --pile.down;
}

// `count` is the length of the moving run, which must fit in the target's cells as a whole.
bool receives(const Pile& pile, CardCode card, int count) {
    if (pile.empty()) return engine::isKing(card);
    if (pile.topFaceDown()) return false;
    return GoesOnto(pile.top(), card) && pile.size + count <= kPileCells;
}

// The waste must not be empty. With 3 waste cards in a talon of 10, cell 2 is taken, cells 3-9
// slide down to 2-8 and cell 9 is cleared; the card turned before it becomes the waste top and the
// stock keeps its order.
CardCode takeWasteTop(Position& position) {
    const int top = position.wasteCount - 1;
    const CardCode card = position.talon[top];
    std::copy(position.talon.begin() + top + 1, position.talon.begin() + position.talonSize,
              position.talon.begin() + top);
    --position.talonSize;
    --position.wasteCount;
    position.talon[position.talonSize] = 0;
    return card;
}

void toFoundation(Position& position, CardCode card) {
    ++position.foundation[engine::suitIndexOf(card)];
}

}  // namespace

bool Position::won() const {
    return std::all_of(foundation.begin(), foundation.end(), [](int count) { return count == engine::kRankCount; });
}

Position PositionOf(const engine::GameState& state, const engine::SettingsRecord& settings) {
    return PositionOf(state, RedealsLeft(engine::scoreModeOf(settings), state.VegasPasses));
}

Position PositionOf(const engine::GameState& state, int redealsLeft) {
    Position position;
    for (int p = 0; p < kPileCount; ++p) position.piles[p] = pileOf(state.Tableau[p]);
    for (int i = 0; i <= state.WasteTop; ++i) position.talon[position.talonSize++] = state.Waste[i];
    position.wasteCount = position.talonSize;
    // The engine's stock turns from its last card, so it is read backwards to put the next card to
    // turn right after the waste.
    for (int i = state.StockCount - 1; i >= 0; --i) position.talon[position.talonSize++] = state.Stock[i];
    for (CardCode top : state.Foundations) {
        if (engine::isFaceUp(top))
            position.foundation[engine::suitIndexOf(top)] = static_cast<std::uint8_t>(engine::rankOf(top) + 1);
    }
    position.redealsLeft = redealsLeft;
    return position;
}

int IndexInPile(const Pile& pile, CardCode card) {
    for (int i = pile.down; i < pile.size; ++i) {
        if (pile.cards[i] == card) return i;
    }
    return -1;
}

std::vector<Move> LegalMoves(const Position& position, const PlayRules& rules) {
    std::vector<Move> moves;
    if (StockClick(position.wasteCount, position.talonSize, position.redealsLeft, rules)) {
        moves.push_back({.kind = MoveKind::Stock});
    }
    if (position.wasteCount > 0) {
        const CardCode card = position.wasteTop();
        if (FoundationTakes(position, card)) moves.push_back({.kind = MoveKind::WasteToFoundation});
        for (int to = 0; to < kPileCount; ++to) {
            if (receives(position.piles[to], card, 1)) {
                moves.push_back({.kind = MoveKind::WasteToPile, .to = static_cast<std::int8_t>(to)});
            }
        }
    }
    for (int from = 0; from < kPileCount; ++from) {
        const Pile& pile = position.piles[from];
        const auto source = static_cast<std::int8_t>(from);
        // Such a pile can only be turned: it gives no card and takes none. cutPile turns what it
        // uncovers, so play through Apply does not create one.
        if (pile.topFaceDown()) {
            moves.push_back({.kind = MoveKind::TurnPile, .from = source});
            continue;
        }
        if (pile.empty()) continue;
        if (FoundationTakes(position, pile.top()))
            moves.push_back({.kind = MoveKind::PileToFoundation, .from = source});
        // Each face-up card may head a run unless the level is Hard, where only the lowest may. A
        // King that is already at the bottom of its pile is still offered every empty pile.
        for (int index = pile.down; index < pile.size; ++index) {
            if (!RunMayStartAt(pile, index, rules)) continue;
            const CardCode card = pile.cards[index];
            for (int to = 0; to < kPileCount; ++to) {
                if (to != from && receives(position.piles[to], card, pile.size - index)) {
                    moves.push_back({.kind = MoveKind::PileToPile,
                                     .from = source,
                                     .to = static_cast<std::int8_t>(to),
                                     .card = card});
                }
            }
        }
    }
    return moves;
}

void Apply(Position& position, const Move& move, const PlayRules& rules) {
    switch (move.kind) {
        case MoveKind::Stock: {
            const auto turn = StockClick(position.wasteCount, position.talonSize, position.redealsLeft, rules);
            if (!turn) return;
            // The talon's cards stay where they are; only the border between waste and stock
            // moves. Turning three from 22 of 24 gives 24, and a turn-over gives 0.
            position.wasteCount = static_cast<std::uint8_t>(turn->wasteCount);
            // Unlimited is -1, so the test for more than 0 leaves it unchanged.
            if (turn->turnedOver && position.redealsLeft > 0) --position.redealsLeft;
            return;
        }
        case MoveKind::WasteToFoundation: toFoundation(position, takeWasteTop(position)); return;
        case MoveKind::WasteToPile: {
            Pile& target = position.piles[move.to];
            target.cards[target.size++] = takeWasteTop(position);
            return;
        }
        case MoveKind::PileToFoundation: {
            Pile& pile = position.piles[move.from];
            toFoundation(position, pile.top());
            cutPile(pile, pile.size - 1);
            return;
        }
        case MoveKind::PileToPile: {
            Pile& source = position.piles[move.from];
            Pile& target = position.piles[move.to];
            // The card must lie face up in the source pile, as it does in a listed move.
            const int index = IndexInPile(source, move.card);
            for (int i = index; i < source.size; ++i) target.cards[target.size++] = source.cards[i];
            // The cut comes after the copy because it clears the cells the loop reads.
            cutPile(source, index);
            return;
        }
        // The card is already stored turned up, so lowering the count is the whole turn.
        case MoveKind::TurnPile: --position.piles[move.from].down; return;
    }
}

}  // namespace solver
