#pragma once
// Cards in tests as players write them, the way the engine's debug print shows them.
#include <string_view>

#include "game/engine/cards.h"

namespace cardnotation {

// "10H", "AS", "KD" a face-up card; "[7C]" face down; "--" empty.
engine::CardCode card(std::string_view text);

}  // namespace cardnotation
