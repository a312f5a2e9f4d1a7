#pragma once
// A SoundFont 2 file cut down to the presets a song plays: their zones, their instruments and
// their samples, as a sound font of its own. FluidSynth builds every zone of every preset of
// the font it loads, megabytes for a General MIDI font before one sample is read; given the
// cut font, a song costs memory for its own instruments only. The cut reads the font
// (sound_font_reader.h), selects what the song needs (sound_font_selection.h) and writes
// that (sound_font_writer.h).
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/formats/midi_presets.h"

namespace platform {

// The font at `path` with only the presets among `played`, and those FluidSynth falls back
// on when a song asks for one the font lacks: the same program in bank 0, or the first drum
// kit. None when the file is no sound font this can cut, or none of them is in it.
std::optional<std::vector<std::uint8_t>> cutSoundFont(const std::string& path, const std::set<MidiPreset>& played);

}  // namespace platform
