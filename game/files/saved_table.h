#pragma once
// One table of a saved game, byte for byte: what the cards and the counters are. The pick,
// a drag and where the table lies on the screen are not kept: a resumed game has no pick
// and is laid out for the screen it resumes on.
//
//   offset size
//   0      133  the seven piles, 19 cells each, pile after pile (card codes, engine/cards.h)
//   133    52   the stock          185  1   StockCount (signed)
//   186    52   the waste          238  1   WasteTop (signed)
//   239    4    the foundations    243  52  the deck as dealt   295  53  the shuffle's scratch
//   348    4    Score (signed)     352  4   ElapsedSeconds      356  4   PenaltyTick
//   360    4    VegasPasses        364  1   HighScoreEligible   365  4   DealNumber
//   369    1    HelpUsed           370  1   PlacedCount         371  1   QuatroPhase
//   372    1    QuatroOver
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/engine/game_state.h"

namespace game {

inline constexpr std::size_t kTableBytes = 373;

void AppendSavedTable(std::vector<std::uint8_t>& bytes, const engine::GameState& state);
// None when a card code is none the game makes; the counters are the soundness check's.
std::optional<engine::GameState> ReadSavedTable(std::span<const std::uint8_t, kTableBytes> bytes);

}  // namespace game
