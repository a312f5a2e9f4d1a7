#pragma once
// One Quatro move as a player makes it, and its text, one move a line. Rows and columns are
// 1-4 as the grid shows them, the row first:
//   place R C          the card in hand into the empty cell at row R, column C
//   pair R1 C1 R2 C2   the two cards at those cells, whose values add up to ten, leave
//   ten R C            the Ten at that cell leaves
// In the struct they are 0-3: the column is the engine's grid column, the row its cell.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solver::quatro {

enum class MoveKind : std::uint8_t { Place, Pair, Ten };

struct Cell {
    std::int8_t column = 0;
    std::int8_t row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// `second` is the pair's other cell, and stays {0, 0} for the other kinds.
struct Move {
    MoveKind kind = MoveKind::Place;
    Cell first;
    Cell second;
    friend bool operator==(const Move&, const Move&) = default;
};

std::string MoveText(const Move& move);
// Spaces and tabs between and around the words are allowed; anything else that is not a move
// gives nothing.
std::optional<Move> MoveFromText(std::string_view text);

}  // namespace solver::quatro
