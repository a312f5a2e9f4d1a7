// Any sound font: cut to a song's instruments without a fault, and a cut, cut again to the
// same instruments, comes out byte for byte the same.
#include "fuzz_checks.h"
#include "fuzz_folder.h"
#include "platform/audio/formats/sound_font_cut.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::set<platform::MidiPreset> played = {{0, 0}, {0, 5}, {8, 7}, {128, 25}};
    fuzz::writeInput("font.sf2", data, size);
    const auto cut = platform::cutSoundFont(fuzz::fuzzFolder() + "/font.sf2", played);
    if (!cut) return 0;
    fuzz::writeInput("cut.sf2", cut->data(), cut->size());
    const auto again = platform::cutSoundFont(fuzz::fuzzFolder() + "/cut.sf2", played);
    fuzz::require(again && *again == *cut);
    return 0;
}
