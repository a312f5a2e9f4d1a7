#pragma once
// Every byte written to a descriptor, or a failure; a save fault injected at its Write step
// stops it half way, as a full disk would.
#include <cstdint>
#include <span>

namespace platform {

bool writeAll(int descriptor, std::span<const std::uint8_t> bytes);

}  // namespace platform
