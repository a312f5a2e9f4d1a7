#pragma once
// One Klondike move as a player makes it, and its text, one move a line:
//   stock        a click on the stock (turn cards, or turn the waste over)
//   waste>t3     the top waste card onto tableau pile 3 (piles 1-7, left to right)
//   waste>f      the top waste card to its foundation
//   t2>f         the top card of pile 2 to its foundation
//   t4:7H>t6     the face-up 7H of pile 4, with every card on it, onto pile 6
//   t5           a click that turns the face-down top card of pile 5
// Cards read as in game/engine/card_text.h ("10H"). Piles are 0-6 in the struct.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/engine/cards.h"

namespace solver {

enum class MoveKind : std::uint8_t { Stock, WasteToPile, WasteToFoundation, PileToFoundation, PileToPile, TurnPile };

struct Move {
    MoveKind kind = MoveKind::Stock;
    std::int8_t from = -1;                    // source pile
    std::int8_t to = -1;                      // target pile
    engine::CardCode card = engine::kNoCard;  // the first card of a pile-to-pile move

    friend bool operator==(const Move&, const Move&) = default;
};

std::string MoveText(const Move& move);
// Spaces around the text are allowed; anything else that is not a move gives nothing.
std::optional<Move> MoveFromText(std::string_view text);

}  // namespace solver
