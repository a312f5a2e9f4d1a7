#pragma once
// The last stage of a cut: the cut font's bytes, a sound font of its own holding what a
// selection (sound_font_selection.h) kept, renumbered.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/formats/sound_font.h"
#include "platform/audio/formats/sound_font_selection.h"
#include "platform/input_file.h"

namespace platform {

// The kept samples' points are read from `file`, the font's own; none when they cannot be.
std::optional<std::vector<std::uint8_t>> writeCutFont(const InputFile& file, const SoundFont& font,
                                                      const FontSelection& selection);

}  // namespace platform
