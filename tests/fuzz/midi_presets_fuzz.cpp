// Any MIDI file: its instruments are read without a fault, each one a bank and a program a
// channel can select.
#include "fuzz_checks.h"
#include "platform/audio/formats/midi_presets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const platform::MidiPreset& preset : platform::presetsPlayed({data, size})) {
        fuzz::require(preset.program >= 0 && preset.program < 128);
        fuzz::require((preset.bank >= 0 && preset.bank < 128) || preset.bank == platform::kDrumBank);
    }
    return 0;
}
