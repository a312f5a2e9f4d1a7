/*
 * Converts each kind of record both ways through overloads picked by the record's type, so a
 * template handling any list can call one name. Reading fills a record the caller owns from a span
 * of bytes; appending builds a zeroed array of that record's exact size and adds it to a growing
 * buffer. The two directions share the same offset constants and keep no state between calls, so a
 * field added to one has to be added to the other or it is lost in a cut.
 */
#include "platform/audio/formats/sound_font_records.h"

#include <algorithm>
#include <array>

#include "platform/byte_order.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the whole record, not just its name: the smaller of the two sizes stops the copy before
// the fields that follow. With a span of 5 bytes the name holds those 5 and zeros after them. A
// name that fills its array has no closing zero.
RecordName nameOf(std::span<const std::uint8_t> bytes) {
    RecordName name{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), name.size()), name.begin());
    return name;
}

// A record is filled at its offsets, then added whole.
template <std::size_t Size>
void append(Bytes& out, const std::array<std::uint8_t, Size>& record) {
    out.insert(out.end(), record.begin(), record.end());
}

}  // namespace

// The name has no offset constant because it starts the record.
void readRecord(std::span<const std::uint8_t> bytes, PresetRecord& preset) {
    preset.name = nameOf(bytes);
    preset.program = readU16LE(bytes, kPresetProgramOffset);
    preset.bank = readU16LE(bytes, kPresetBankOffset);
    // Only the first bag is stored; the preset's bags end where the next record's begin. A first
    // bag of 4 followed by a record with 7 means bags 4, 5 and 6, so records must stay in file
    // order.
    preset.firstBag = readU16LE(bytes, kPresetFirstBagOffset);
    preset.library = readU32LE(bytes, kPresetLibraryOffset);
    preset.genre = readU32LE(bytes, kPresetGenreOffset);
    preset.morphology = readU32LE(bytes, kPresetMorphologyOffset);
}

void readRecord(std::span<const std::uint8_t> bytes, InstrumentRecord& instrument) {
    instrument.name = nameOf(bytes);
    instrument.firstBag = readU16LE(bytes, kInstrumentFirstBagOffset);
}

void readRecord(std::span<const std::uint8_t> bytes, BagRecord& bag) {
    // Both numbers are starts, closed by the next bag's in the same way as a preset's bags.
    bag.firstGenerator = readU16LE(bytes, kBagFirstGeneratorOffset);
    bag.firstModulator = readU16LE(bytes, kBagFirstModulatorOffset);
}

void readRecord(std::span<const std::uint8_t> bytes, ModulatorRecord& modulator) {
    modulator.source = readU16LE(bytes, kModulatorSourceOffset);
    modulator.destination = readU16LE(bytes, kModulatorDestinationOffset);
    modulator.amount = readU16LE(bytes, kModulatorAmountOffset);
    modulator.amountSource = readU16LE(bytes, kModulatorAmountSourceOffset);
    modulator.transform = readU16LE(bytes, kModulatorTransformOffset);
}

void readRecord(std::span<const std::uint8_t> bytes, GeneratorRecord& generator) {
    generator.kind = readU16LE(bytes, kGeneratorKindOffset);
    // What the amount means depends on the kind: for the kinds naming an instrument or a sample it
    // is a place in that list, which the writer renumbers. Other amounts pass through as they are.
    generator.amount = readU16LE(bytes, kGeneratorAmountOffset);
}

void readRecord(std::span<const std::uint8_t> bytes, SampleRecord& sample) {
    sample.name = nameOf(bytes);
    // Places are counted in sample points from the start of the pool, not in bytes, and the end is
    // one past the last point.
    sample.start = readU32LE(bytes, kSampleStartOffset);
    sample.end = readU32LE(bytes, kSampleEndOffset);
    sample.loopStart = readU32LE(bytes, kSampleLoopStartOffset);
    sample.loopEnd = readU32LE(bytes, kSampleLoopEndOffset);
    sample.sampleRate = readU32LE(bytes, kSampleRateOffset);
    // These two are single bytes indexed directly, so the size is tested first; a span too short
    // for one gives 0.
    sample.originalKey = bytes.size() > kSampleOriginalKeyOffset ? bytes[kSampleOriginalKeyOffset] : 0;
    sample.correction = bytes.size() > kSampleCorrectionOffset ? bytes[kSampleCorrectionOffset] : 0;
    sample.link = readU16LE(bytes, kSampleLinkOffset);
    sample.type = readU16LE(bytes, kSampleTypeOffset);
}

void appendRecord(Bytes& out, const PresetRecord& preset) {
    // Starting from zeros means any byte that no field covers is written as 0, not as leftover
    // memory.
    std::array<std::uint8_t, kPresetSize> record{};
    std::copy(preset.name.begin(), preset.name.end(), record.begin());
    writeU16LE(record, kPresetProgramOffset, preset.program);
    writeU16LE(record, kPresetBankOffset, preset.bank);
    writeU16LE(record, kPresetFirstBagOffset, preset.firstBag);
    writeU32LE(record, kPresetLibraryOffset, preset.library);
    writeU32LE(record, kPresetGenreOffset, preset.genre);
    writeU32LE(record, kPresetMorphologyOffset, preset.morphology);
    append(out, record);
}

void appendRecord(Bytes& out, const InstrumentRecord& instrument) {
    std::array<std::uint8_t, kInstrumentSize> record{};
    std::copy(instrument.name.begin(), instrument.name.end(), record.begin());
    writeU16LE(record, kInstrumentFirstBagOffset, instrument.firstBag);
    append(out, record);
}

void appendRecord(Bytes& out, const BagRecord& bag) {
    std::array<std::uint8_t, kBagSize> record{};
    writeU16LE(record, kBagFirstGeneratorOffset, bag.firstGenerator);
    writeU16LE(record, kBagFirstModulatorOffset, bag.firstModulator);
    append(out, record);
}

void appendRecord(Bytes& out, const ModulatorRecord& modulator) {
    std::array<std::uint8_t, kModulatorSize> record{};
    writeU16LE(record, kModulatorSourceOffset, modulator.source);
    writeU16LE(record, kModulatorDestinationOffset, modulator.destination);
    writeU16LE(record, kModulatorAmountOffset, modulator.amount);
    writeU16LE(record, kModulatorAmountSourceOffset, modulator.amountSource);
    writeU16LE(record, kModulatorTransformOffset, modulator.transform);
    append(out, record);
}

void appendRecord(Bytes& out, const GeneratorRecord& generator) {
    std::array<std::uint8_t, kGeneratorSize> record{};
    writeU16LE(record, kGeneratorKindOffset, generator.kind);
    writeU16LE(record, kGeneratorAmountOffset, generator.amount);
    append(out, record);
}

void appendRecord(Bytes& out, const SampleRecord& sample) {
    std::array<std::uint8_t, kSampleSize> record{};
    std::copy(sample.name.begin(), sample.name.end(), record.begin());
    writeU32LE(record, kSampleStartOffset, sample.start);
    writeU32LE(record, kSampleEndOffset, sample.end);
    writeU32LE(record, kSampleLoopStartOffset, sample.loopStart);
    writeU32LE(record, kSampleLoopEndOffset, sample.loopEnd);
    writeU32LE(record, kSampleRateOffset, sample.sampleRate);
    // A fixed array of the full record size is written here, so the size test used when reading is
    // not needed.
    record[kSampleOriginalKeyOffset] = sample.originalKey;
    record[kSampleCorrectionOffset] = sample.correction;
    writeU16LE(record, kSampleLinkOffset, sample.link);
    writeU16LE(record, kSampleTypeOffset, sample.type);
    append(out, record);
}

}  // namespace platform
