#pragma once
// Writes a whole file so that a failure never leaves a half-written file in place of
// the old one: the bytes go to a temporary file in the same folder, which is then
// renamed over the target, and the folder is synced, so a save reported done survives a
// power cut. A symbolic link is written through: the file it names is replaced, the link
// stays. What an earlier save killed half way left beside the file is removed.
#include <cstdint>
#include <span>
#include <string>

namespace platform {

bool saveFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// The same save, telling which step failed: a new file that could not be made, or one that
// could not be written and put in place.
enum class SaveOutcome { Saved, NotCreated, NotWritten };
SaveOutcome saveFileAtomicallyTelling(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace platform
