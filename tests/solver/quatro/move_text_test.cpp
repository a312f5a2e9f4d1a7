/*
 * Checks that Quatro moves survive the trip to text and back, and that text with wrong words,
 * counts or cells is refused. Cells are written row first and counted from 1, while Cell counts
 * from 0.
 */
#include <gtest/gtest.h>

#include "game/solver/quatro/move.h"

namespace {

using solver::quatro::Cell;
using solver::quatro::Move;
using solver::quatro::MoveKind;

// Takes the row first, as the text does, although Cell's initialiser names the column first:
// "place 2 4" is at(1, 3), which is row 1, column 3.
constexpr Cell at(int row, int column) {
    return {.column = static_cast<std::int8_t>(column), .row = static_cast<std::int8_t>(row)};
}

TEST(QuatroMoveText, EachKindOfMoveReadsAndWrites) {
    const struct {
        const char* text;
        Move move;
    } cases[] = {
        {"place 1 1", {.kind = MoveKind::Place, .first = at(0, 0), .second = {}}},
        {"place 2 4", {.kind = MoveKind::Place, .first = at(1, 3), .second = {}}},
        {"place 4 3", {.kind = MoveKind::Place, .first = at(3, 2), .second = {}}},
        {"ten 3 1", {.kind = MoveKind::Ten, .first = at(2, 0), .second = {}}},
        {"pair 1 2 4 3", {.kind = MoveKind::Pair, .first = at(0, 1), .second = at(3, 2)}},
        {"pair 4 4 1 1", {.kind = MoveKind::Pair, .first = at(3, 3), .second = at(0, 0)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(solver::quatro::MoveText(c.move), c.text);
        EXPECT_EQ(solver::quatro::MoveFromText(c.text), c.move) << c.text;
    }
    // Tabs, repeated blanks and a trailing carriage return are accepted between and around the
    // words.
    EXPECT_EQ(solver::quatro::MoveFromText("\t pair  2 1   3 4 \r"),
              (Move{.kind = MoveKind::Pair, .first = at(1, 0), .second = at(2, 3)}));
}

TEST(QuatroMoveText, WhatIsNoMoveGivesNothing) {
    // Refused are rows or columns outside 1 to 4, too few or too many numbers, commas, a capital
    // letter and a missing blank after the word.
    for (const char* text : {"", "place", "place 1", "place 0 1", "place 1 5", "place 1 1 1", "ten 5 1", "ten 1",
                             "pair 1 1 2", "pair 1 1 2 2 3", "pair 1 1 2 0", "put 1 1", "Place 1 1", "place 11 1",
                             "place 1,1", "place a b", "pair1 1 2 2", "t1>f"}) {
        EXPECT_FALSE(solver::quatro::MoveFromText(text)) << text;
    }
}

}  // namespace
