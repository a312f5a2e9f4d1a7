/*
 * Turns card text into a cell code through the engine's own parser, and throws
 * std::invalid_argument with the offending text when the parser finds no card.
 */
#include "card_notation.h"

#include <stdexcept>
#include <string>

#include "game/engine/card_text.h"

namespace cardnotation {

engine::CardCode card(std::string_view text) {
    const auto cell = engine::CellFromText(text);
    if (!cell) throw std::invalid_argument("no card: " + std::string(text));
    return *cell;
}

}  // namespace cardnotation
