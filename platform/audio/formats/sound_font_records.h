#pragma once
// The records of "pdta" to and from their bytes, each field at its offset in
// sound_font_format.h. A record read is exactly one record's size.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/formats/sound_font.h"

namespace platform {

void readRecord(std::span<const std::uint8_t> bytes, PresetRecord& preset);
void readRecord(std::span<const std::uint8_t> bytes, InstrumentRecord& instrument);
void readRecord(std::span<const std::uint8_t> bytes, BagRecord& bag);
void readRecord(std::span<const std::uint8_t> bytes, ModulatorRecord& modulator);
void readRecord(std::span<const std::uint8_t> bytes, GeneratorRecord& generator);
void readRecord(std::span<const std::uint8_t> bytes, SampleRecord& sample);

void appendRecord(std::vector<std::uint8_t>& out, const PresetRecord& preset);
void appendRecord(std::vector<std::uint8_t>& out, const InstrumentRecord& instrument);
void appendRecord(std::vector<std::uint8_t>& out, const BagRecord& bag);
void appendRecord(std::vector<std::uint8_t>& out, const ModulatorRecord& modulator);
void appendRecord(std::vector<std::uint8_t>& out, const GeneratorRecord& generator);
void appendRecord(std::vector<std::uint8_t>& out, const SampleRecord& sample);

}  // namespace platform
