#pragma once
// The first deal number from a given one whose deal the solver proves winnable, for the
// option that deals winnable games only.
#include <atomic>
#include <cstdint>
#include <optional>

#include "game/engine/settings_record.h"

namespace solver {

// Each number is searched for at most `secondsEach` of CPU; one the search cannot settle in
// that time is passed over like one that cannot be won. Nothing once `stop` turns true.
std::optional<std::uint32_t> WinnableDealFrom(std::uint32_t first, engine::Level level, engine::ScoreMode score,
                                              const std::atomic<bool>* stop = nullptr, double secondsEach = 0.1);

}  // namespace solver
