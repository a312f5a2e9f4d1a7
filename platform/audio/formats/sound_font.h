#pragma once
// A sound font as a cut reads it (sound_font_format.h): the INFO list as it is, where the
// sample points lie in the file, and every record of "pdta" in plain fields. Each list keeps
// its last record, the one that only ends it.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/formats/sound_font_format.h"

namespace platform {

using RecordName = std::array<std::uint8_t, kNameSize>;

struct PresetRecord {
    RecordName name{};
    std::uint16_t program = 0;
    std::uint16_t bank = 0;
    std::uint16_t firstBag = 0;
    std::uint32_t library = 0;
    std::uint32_t genre = 0;
    std::uint32_t morphology = 0;
};

struct InstrumentRecord {
    RecordName name{};
    std::uint16_t firstBag = 0;
};

struct BagRecord {
    std::uint16_t firstGenerator = 0;
    std::uint16_t firstModulator = 0;
};

struct ModulatorRecord {
    std::uint16_t source = 0;
    std::uint16_t destination = 0;
    std::uint16_t amount = 0;
    std::uint16_t amountSource = 0;
    std::uint16_t transform = 0;
};

struct GeneratorRecord {
    std::uint16_t kind = 0;
    std::uint16_t amount = 0;
};

struct SampleRecord {
    RecordName name{};
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    std::uint32_t loopStart = 0;
    std::uint32_t loopEnd = 0;
    std::uint32_t sampleRate = 0;
    std::uint8_t originalKey = 0;
    std::uint8_t correction = 0;
    std::uint16_t link = 0;
    std::uint16_t type = 0;
};

// Presets or instruments with their zones' bags, modulators and generators.
template <typename Entry>
struct ZonedList {
    std::vector<Entry> entries;
    std::vector<BagRecord> bags;
    std::vector<ModulatorRecord> modulators;
    std::vector<GeneratorRecord> generators;
};

// Where the points of "smpl" lie in the file.
struct SamplePool {
    std::uint64_t offset = 0;
    std::uint32_t points = 0;
};

struct SoundFont {
    std::vector<std::uint8_t> info;  // the INFO list, header and all
    SamplePool pool;
    ZonedList<PresetRecord> presets;
    ZonedList<InstrumentRecord> instruments;
    std::vector<SampleRecord> samples;
};

}  // namespace platform
