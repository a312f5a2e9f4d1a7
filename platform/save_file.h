#pragma once
// Writes a whole file so that a failure never leaves a half-written file in place of
// the old one: the bytes go to a temporary file in the same folder, which is then
// renamed over the target.
#include <cstdint>
#include <span>
#include <string>

namespace platform {

bool saveFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace platform
