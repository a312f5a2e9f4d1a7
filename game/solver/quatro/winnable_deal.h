#pragma once
// The first Quatro deal number from a given one whose deal the solver proves winnable, for the
// option that deals winnable games only.
#include <atomic>
#include <cstdint>
#include <optional>

namespace solver::quatro {

// Each number is searched for at most `secondsEach` of CPU; one the search cannot settle in
// that time is passed over like one that cannot be won. Nothing once `stop` turns true.
std::optional<std::uint32_t> WinnableDealFrom(std::uint32_t first, const std::atomic<bool>* stop = nullptr,
                                              double secondsEach = 0.1);

}  // namespace solver::quatro
