#pragma once
// Cards as players write them: the rank A 2 .. 10 J Q K, then the suit C D H S ("10H", "AS",
// "KD"). A cell of the table also shows a face-down card in brackets ("[7C]") and an empty
// cell as "--". Moves, table texts, dumps and tests all read and write cards this way.
#include <optional>
#include <string>
#include <string_view>

#include "game/engine/cards.h"

namespace engine {

// A face-up card; anything else reads "??".
std::string CardText(CardCode card);
std::optional<CardCode> CardFromText(std::string_view text);

// Any cell: a face-up card, a face-down one, an empty cell; a code that is none of them reads
// "?" and its number, for a dump of a broken table.
std::string CellText(CardCode cell);
std::optional<CardCode> CellFromText(std::string_view text);

}  // namespace engine
