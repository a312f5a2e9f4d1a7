/*
 * Checks the written form of moves in both directions, from move to text and back, and that
 * malformed text yields no move. Piles count from 1 in the text but from 0 in Move, so "t4:7H>t6"
 * goes from pile 3 to pile 5.
 */
#include <gtest/gtest.h>

#include "game/solver/move.h"

namespace {

using solver::Move;
using solver::MoveKind;

TEST(MoveText, EachKindOfMoveReadsAndWrites) {
    const struct {
        const char* text;
        Move move;
    } cases[] = {
        {"stock", {.kind = MoveKind::Stock}},
        {"waste>t3", {.kind = MoveKind::WasteToPile, .to = 2}},
        {"waste>f", {.kind = MoveKind::WasteToFoundation}},
        {"t2>f", {.kind = MoveKind::PileToFoundation, .from = 1}},
        {"t4:7H>t6", {.kind = MoveKind::PileToPile, .from = 3, .to = 5, .card = engine::cardOf(6, 2)}},
        {"t1:10D>t7", {.kind = MoveKind::PileToPile, .from = 0, .to = 6, .card = engine::cardOf(9, 1)}},
        {"t5", {.kind = MoveKind::TurnPile, .from = 4}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(solver::MoveText(c.move), c.text);
        EXPECT_EQ(solver::MoveFromText(c.text), c.move) << c.text;
    }
    // Reading forgives blanks and a carriage return around the move, so this text can't be
    // compared with what MoveText writes.
    EXPECT_EQ(solver::MoveFromText("  t2>f \r"), (Move{.kind = MoveKind::PileToFoundation, .from = 1}));
}

TEST(MoveText, WhatIsNoMoveGivesNothing) {
    // Near misses: piles 0 and 8, rank 11, an unknown suit, a missing card or target, and trailing
    // letters.
    for (const char* text : {"", "stok", "t0>f", "t8", "t8>f", "waste>t0", "waste>t8", "waste", "t4:11H>t6", "t4:7X>t6",
                             "t4:7H>f", "t4:7H", "t4>t6", "f>t1", "t12", "waste>ff"}) {
        EXPECT_FALSE(solver::MoveFromText(text)) << text;
    }
}

}  // namespace
