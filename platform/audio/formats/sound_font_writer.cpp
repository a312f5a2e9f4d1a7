/*
 * Builds the whole cut font in memory from a selection already checked against the same font; the
 * ranges and places in it are used here without further tests. Samples are placed first, because
 * their new headers go into the preset data, and the preset data is made before the output so that
 * the final size is known. The output then takes the info, the sample points read from the file,
 * and the preset data, and its outer size is filled in last.
 */
#include "platform/audio/formats/sound_font_writer.h"

#include <algorithm>

#include "platform/audio/formats/sound_font_records.h"
#include "platform/byte_order.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

void appendId(Bytes& out, const ChunkId& id) {
    out.insert(out.end(), id.chars.begin(), id.chars.end());
}

// The size counts the body alone, without this header. For a list the body includes the
// four-character type that follows.
void appendChunkHeader(Bytes& out, const ChunkId& id, std::uint64_t size) {
    appendId(out, id);
    appendU32LE(out, static_cast<std::uint32_t>(size));
}

template <typename Record>
void appendRecordChunk(Bytes& out, PresetDataChunk chunk, const std::vector<Record>& records) {
    // The size is worked out from the rule's record size before anything is written, so it must
    // equal what appendRecord adds for that type. Three records of 4 bytes give 12.
    appendChunkHeader(out, ruleOf(chunk).id, records.size() * ruleOf(chunk).recordSize);
    for (const Record& record : records) appendRecord(out, record);
}

// The kept samples where the cut puts their points: each one's, then the padding; the
// headers end with the font's last one, which only ends the list.
struct CutSamples {
    std::vector<SampleRecord> headers;
    // Counts padding as well, so while samples are being placed it is also where the next one
    // starts.
    std::uint64_t points = 0;
};

CutSamples placeSamples(const std::vector<SampleRecord>& samples, const FontSelection& selection) {
    CutSamples cut;
    for (std::size_t index : selection.samples) {
        const SampleRecord& old = samples[index];
        const auto start = static_cast<std::uint32_t>(cut.points);
        // The selection has checked that start is not past end, so this difference cannot wrap.
        const std::uint32_t end = start + (old.end - old.start);
        auto moved = [&](std::uint32_t point) {
            // Worked in signed 64 bits so that a loop point before its sample goes below the start
            // instead of wrapping. For a sample at 1000 to 1500 moved to 200, a loop start of 1100
            // becomes 300, while one of 900 gives 100 and is clamped to 200.
            const std::int64_t at = std::int64_t{point} - old.start + start;
            return static_cast<std::uint32_t>(std::clamp<std::int64_t>(at, start, end));
        };
        SampleRecord header = old;
        header.start = start;
        header.end = end;
        header.loopStart = moved(old.loopStart);
        header.loopEnd = moved(old.loopEnd);
        // The other side of a stereo sample was kept by the selection and numbered, so its new
        // place exists. A mono sample's link is left as it was.
        if (old.type != kMonoSample) header.link = selection.sampleNumbers.newIndexOf(old.link);
        cut.headers.push_back(header);
        cut.points += old.end - old.start + kSamplePadding;
    }
    cut.headers.push_back(samples.back());
    return cut;
}

// The kept entries of a list with their zones' bags, modulators and generators, renumbered;
// a generator of kind `reference` names its entry of the next list down by its new place.
template <typename Entry>
ZonedList<Entry> cutList(const ZonedList<Entry>& list, const std::vector<KeptEntry>& keptEntries,
                         std::uint16_t reference, const Renumbering& referenced) {
    ZonedList<Entry> cut;
    // Reads the sizes at the moment of the call, so a bag must be added before its zone's
    // generators and modulators.
    auto nextBag = [&cut] {
        return BagRecord{static_cast<std::uint16_t>(cut.generators.size()),
                         static_cast<std::uint16_t>(cut.modulators.size())};
    };
    for (const KeptEntry& kept : keptEntries) {
        Entry entry = list.entries[kept.index];
        // Taken before this entry's bags are added. Entries with 2 and 3 zones get first bags 0
        // and 2, and the closing entry gets 5. Zones shared in the font are written once for each
        // entry using them.
        entry.firstBag = static_cast<std::uint16_t>(cut.bags.size());
        cut.entries.push_back(entry);
        for (const Zone& zone : kept.zones) {
            cut.bags.push_back(nextBag());
            for (std::size_t g = zone.generators.first; g < zone.generators.end; ++g) {
                GeneratorRecord generator = list.generators[g];
                if (generator.kind == reference) generator.amount = referenced.newIndexOf(generator.amount);
                cut.generators.push_back(generator);
            }
            cut.modulators.insert(cut.modulators.end(), list.modulators.begin() + zone.modulators.first,
                                  list.modulators.begin() + zone.modulators.end);
        }
    }
    // The closing records are added in this order so that each names the end of the list below:
    // the last entry names the last bag, and that bag names the empty generator and modulator
    // added after it.
    Entry last = list.entries.back();
    last.firstBag = static_cast<std::uint16_t>(cut.bags.size());
    cut.entries.push_back(last);
    cut.bags.push_back(nextBag());
    cut.generators.push_back({});
    cut.modulators.push_back({});
    return cut;
}

// The "pdta" list's body: its type, then its nine chunks.
Bytes presetDataOf(const SoundFont& font, const FontSelection& selection, const std::vector<SampleRecord>& samples) {
    using enum PresetDataChunk;
    const auto presets = cutList(font.presets, selection.presets, kInstrumentGenerator, selection.instrumentNumbers);
    const auto instruments =
        cutList(font.instruments, selection.instruments, kSampleGenerator, selection.sampleNumbers);
    Bytes data;
    appendId(data, kPresetDataListId);
    // The sound font standard fixes the order of these chunks.
    appendRecordChunk(data, Presets, presets.entries);
    appendRecordChunk(data, PresetBags, presets.bags);
    appendRecordChunk(data, PresetModulators, presets.modulators);
    appendRecordChunk(data, PresetGenerators, presets.generators);
    appendRecordChunk(data, Instruments, instruments.entries);
    appendRecordChunk(data, InstrumentBags, instruments.bags);
    appendRecordChunk(data, InstrumentModulators, instruments.modulators);
    appendRecordChunk(data, InstrumentGenerators, instruments.generators);
    appendRecordChunk(data, Samples, samples);
    return data;
}

}  // namespace

// The sample points are by far the largest part: they are read straight into the cut, and
// no copy of it is made.
std::optional<Bytes> writeCutFont(const InputFile& file, const SoundFont& font, const FontSelection& selection) {
    const CutSamples samples = placeSamples(font.samples, selection);
    const Bytes presetData = presetDataOf(font, selection, samples.headers);
    // RIFF chunks start at even places, so an odd info length gets one zero byte: 7 gives 1, 8
    // gives 0.
    const std::size_t infoPadding = font.info.size() & 1;
    const std::uint64_t pointBytes = samples.points * kBytesPerPoint;
    Bytes cut;
    // Each part added below has its term here; one left out could make the buffer move and copy
    // the points already read.
    cut.reserve(kRiffHeaderSize + font.info.size() + infoPadding + kListHeaderSize + kChunkHeaderSize + pointBytes +
                kChunkHeaderSize + presetData.size());
    appendChunkHeader(cut, kRiffId, 0);  // its size is known at the end
    appendId(cut, kSoundFontFormId);
    // Copied without adding a header, so the info must carry its own.
    cut.insert(cut.end(), font.info.begin(), font.info.end());
    cut.resize(cut.size() + infoPadding, 0);
    appendChunkHeader(cut, kListId, kListTypeSize + kChunkHeaderSize + pointBytes);
    appendId(cut, kSampleDataListId);
    appendChunkHeader(cut, kSamplePointsId, pointBytes);
    // Must follow the order used by placeSamples, with the same padding, or the headers would
    // point at other samples' points.
    for (std::size_t index : selection.samples) {
        const SampleRecord& sample = font.samples[index];
        const std::size_t bytes = std::size_t{sample.end - sample.start} * kBytesPerPoint;
        cut.resize(cut.size() + bytes);
        const std::uint64_t from = font.pool.offset + std::uint64_t{sample.start} * kBytesPerPoint;
        // A short read gives up the whole cut.
        if (file.readAt(from, bytes, cut.data() + cut.size() - bytes) != bytes) return std::nullopt;
        cut.resize(cut.size() + kSamplePadding * kBytesPerPoint, 0);
    }
    appendChunkHeader(cut, kListId, presetData.size());
    cut.insert(cut.end(), presetData.begin(), presetData.end());
    // The outer size leaves out its own 8-byte header: a cut of 1008 bytes stores 1000.
    writeU32LE(cut, kChunkSizeOffset, static_cast<std::uint32_t>(cut.size() - kChunkHeaderSize));
    return cut;
}

}  // namespace platform
