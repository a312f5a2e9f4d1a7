/*
 * Chains reading, selecting and writing into one call that returns the cut font in memory, or
 * nothing once a step fails.
 */
#include "platform/audio/formats/sound_font_cut.h"

#include "platform/audio/formats/sound_font_reader.h"
#include "platform/audio/formats/sound_font_selection.h"
#include "platform/audio/formats/sound_font_writer.h"
#include "platform/input_file.h"

namespace platform {

std::optional<std::vector<std::uint8_t>> cutSoundFont(const std::string& path, const std::set<MidiPreset>& played) {
    const auto file = InputFile::open(path);
    if (!file) return std::nullopt;
    const auto font = readSoundFont(*file);
    if (!font) return std::nullopt;
    const auto selection = selectForSong(*font, played);
    if (!selection) return std::nullopt;
    // The font holds only where its sample points lie, not the points, so the open file is passed
    // along.
    return writeCutFont(*file, *font, *selection);
}

}  // namespace platform
