// A hint in words: the card to move and where it goes, by the names a screen reader uses.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/engine/engine.h"
#include "game/session/hint_words.h"
#include "tests/support/card_notation.h"

namespace {

using solver::Move;
using solver::MoveKind;

// Pile 0: the Six of clubs; pile 2: the Ace of spades on a face-down card; pile 4 empty; the
// Five of hearts on the waste.
engine::GameState laidOut(int stockCards) {
    engine::GameState state;
    for (auto& pile : state.Tableau) std::fill(std::begin(pile), std::end(pile), engine::kNoCard);
    for (int pile : {1, 3, 5, 6}) state.Tableau[pile][0] = cardnotation::card("[2D]");
    state.Tableau[0][0] = cardnotation::card("6C");
    state.Tableau[2][0] = cardnotation::card("[9H]");
    state.Tableau[2][1] = cardnotation::card("AS");
    state.Tableau[6][1] = cardnotation::card("KH");
    state.StockCount = static_cast<std::int8_t>(stockCards);
    state.WasteTop = 0;
    state.Waste[0] = cardnotation::card("5H");
    return state;
}

TEST(HintWords, SayWhatToMoveAndWhereTo) {
    const struct {
        Move move;
        int stockCards;
        const char* words;
    } cases[] = {
        {{.kind = MoveKind::Stock}, 3, "Turn the stock."},
        {{.kind = MoveKind::Stock}, 0, "Turn the waste back over onto the stock."},
        {{.kind = MoveKind::WasteToPile, .to = 0}, 3, "Move the Five of hearts from the waste onto the Six of clubs."},
        {{.kind = MoveKind::WasteToFoundation}, 3, "Move the Five of hearts from the waste to its foundation."},
        {{.kind = MoveKind::PileToFoundation, .from = 2}, 3, "Move the Ace of spades to its foundation."},
        {{.kind = MoveKind::PileToPile, .from = 6, .to = 4, .card = cardnotation::card("KH")}, 3,
         "Move the King of hearts to the empty pile 5."},
        {{.kind = MoveKind::TurnPile, .from = 1}, 3, "Turn over the top card of pile 2."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::HintWords(laidOut(c.stockCards), c.move), c.words) << solver::MoveText(c.move);
    }
}

// The Queen of clubs in hand; the Three of hearts at row 1, column 1, the Seven of spades at
// row 4, column 3 and the Ten of diamonds at row 2, column 4.
engine::GameState quatroGrid() {
    engine::GameState state;
    for (auto& pile : state.Tableau) std::fill(std::begin(pile), std::end(pile), engine::kNoCard);
    engine::CurrentCard(state) = cardnotation::card("QC");
    engine::GridCell(state, 0, 0) = cardnotation::card("3H");
    engine::GridCell(state, 2, 3) = cardnotation::card("7S");
    engine::GridCell(state, 3, 1) = cardnotation::card("10D");
    return state;
}

TEST(HintWords, SayWhereAQuatroCardGoesOrWhichCardsLeave) {
    using solver::quatro::Cell;
    using Kind = solver::quatro::MoveKind;
    const struct {
        solver::quatro::Move move;
        const char* words;
    } cases[] = {
        {{.kind = Kind::Place, .first = Cell{.column = 1, .row = 0}, .second = {}}, "Place the Queen of clubs in row 1, column 2."},
        {{.kind = Kind::Pair, .first = Cell{.column = 0, .row = 0}, .second = Cell{.column = 2, .row = 3}},
         "Pair the Three of hearts in row 1, column 1 with the Seven of spades in row 4, column 3."},
        {{.kind = Kind::Ten, .first = Cell{.column = 3, .row = 1}, .second = {}}, "Take the Ten of diamonds in row 2, column 4 off the grid."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::HintWords(quatroGrid(), c.move), c.words) << solver::quatro::MoveText(c.move);
    }
}

}  // namespace
