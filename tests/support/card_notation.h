#pragma once
// Cards in tests as players write them, read as the engine reads them (game/engine/card_text.h).
#include <string_view>

#include "game/engine/cards.h"

namespace cardnotation {

// "10H", "AS", "KD" a face-up card; "[7C]" face down; "--" empty. Any other text throws.
engine::CardCode card(std::string_view text);

}  // namespace cardnotation
