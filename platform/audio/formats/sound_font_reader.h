#pragma once
// The first stage of a cut: what a sound font file holds, read into plain records
// (sound_font.h) with every size and place checked against the file. The sample points stay
// in the file; the cut reads those it keeps.
#include <optional>

#include "platform/audio/formats/sound_font.h"
#include "platform/input_file.h"

namespace platform {

// None when the file is no sound font or its lists do not fit in it. Every list of the font
// read holds at least its last record.
std::optional<SoundFont> readSoundFont(const InputFile& file);

}  // namespace platform
