#pragma once
// What each slot of the table shows, so the window paints the piles without reading them.
#include <vector>

#include "game/engine/game_state.h"
#include "game/engine/geometry.h"
#include "game/engine/settings_record.h"

namespace engine {

enum class SlotShows : std::uint8_t {
    Face,            // the face of `card`
    Back,            // a face-down card, or the Klondike stock
    EmptyPile,       // the empty-pile picture
    FoundationMark,  // the mark of an empty foundation, `foundation` 0-3
};

struct SlotPicture {
    TableSlot slot;
    SlotShows shows;
    CardCode card = kNoCard;
    int foundation = 0;
};

// Every slot that shows something, in the order they are painted: a later picture covers an
// earlier one where they overlap (a pile's cards fan downwards over each other).
std::vector<SlotPicture> SlotPictures(const GameState& state, const SettingsRecord& settings);

}  // namespace engine
