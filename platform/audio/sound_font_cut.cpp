/*
 * Builds, in memory, a smaller SoundFont that holds the presets a song plays and what those
 * presets need. cutSoundFont reads the font's structure with readFont, then follows references
 * downwards: presets mark instruments, instruments mark samples, and stereo samples mark their
 * other side. Each Selection is numbered once its marking is done, and only then can the copying
 * steps translate old indices into new ones. The sample points are read from the file straight
 * into the result, and the renumbered lists follow them. A font that is inconsistent or cannot be
 * read gives no result, not a partial one.
 */
#include "platform/audio/sound_font_cut.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "platform/byte_order.h"
#include "platform/input_file.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kPresetSize = 38;
constexpr std::size_t kBagSize = 4;
constexpr std::size_t kModulatorSize = 10;
constexpr std::size_t kGeneratorSize = 4;
constexpr std::size_t kInstrumentSize = 22;
constexpr std::size_t kSampleSize = 46;
constexpr std::uint16_t kInstrumentGenerator = 41;
constexpr std::uint16_t kSampleGenerator = 53;
constexpr std::uint16_t kMonoSample = 1;
constexpr std::uint16_t kRomSample = 0x8000;
// Every sample is followed by this many zero points.
constexpr std::uint32_t kSamplePadding = 46;
// Far more than any General MIDI font's preset data; a larger claim is not believed.
constexpr std::uint32_t kLargestPresetData = 16u << 20;
// Bags, generators and modulators are numbered in 16 bits. Entries may share them, so a cut
// could hold more than its font: one that would is refused before it is made.
constexpr std::size_t kMostRecords = 0xFFFF;

// The order is that of the chunks in the file, and it must match Part, the sizes in
// splitPresetData and the bodies in cutSoundFont, which are all indexed alike.
constexpr std::array<const char*, 9> kPresetChunks = {"phdr", "pbag", "pmod", "pgen", "inst",
                                                      "ibag", "imod", "igen", "shdr"};
enum Part {
    Presets,
    PresetBags,
    PresetModulators,
    PresetGenerators,
    Instruments,
    InstrumentBags,
    InstrumentModulators,
    InstrumentGenerators,
    Samples
};

// The first letter goes into the lowest byte, to match an id read as a little-endian number:
// "RIFF" becomes 0x46464952.
std::uint32_t fourCc(const char* text) {
    return static_cast<std::uint32_t>(text[0]) | static_cast<std::uint32_t>(text[1]) << 8 |
           static_cast<std::uint32_t>(text[2]) << 16 | static_cast<std::uint32_t>(text[3]) << 24;
}

// An array of fixed-size records whose last one only ends the list.
struct Records {
    std::span<const std::uint8_t> bytes;
    std::size_t size = 1;
    // Counts the closing record as well: a preset chunk of 114 bytes has 3 records of 38 and so 2
    // presets. Real entries are those below count() - 1, and for them index + 1 can be read too.
    std::size_t count() const { return bytes.size() / size; }
    std::span<const std::uint8_t> record(std::size_t index) const { return bytes.subspan(index * size, size); }
    std::uint16_t u16(std::size_t index, std::size_t offset) const { return readU16LE(record(index), offset); }
    std::uint32_t u32(std::size_t index, std::size_t offset) const { return readU32LE(record(index), offset); }
};

// The parts are views into presetData. Moving a Font keeps that buffer and the views with it; a
// copy's views would still point into the font it was copied from.
struct Font {
    Bytes info;  // the INFO list, header and all
    std::uint64_t samplesAt = 0;
    std::uint32_t samplePoints = 0;
    Bytes presetData;
    std::array<Records, kPresetChunks.size()> parts;
};

struct ChunkHeader {
    std::uint32_t id;
    std::uint32_t size;
};

ChunkHeader headerAt(const InputFile& file, std::uint64_t at) {
    std::array<std::uint8_t, 8> bytes{};
    // A short read gives id 0, which matches no chunk the callers look for.
    if (file.readAt(at, bytes.size(), bytes.data()) != bytes.size()) return {0, 0};
    return {readU32LE(bytes, 0), readU32LE(bytes, 4)};
}

std::uint32_t listTypeAt(const InputFile& file, std::uint64_t at) {
    std::array<std::uint8_t, 4> bytes{};
    if (file.readAt(at + 8, bytes.size(), bytes.data()) != bytes.size()) return 0;
    return readU32LE(bytes, 0);
}

// Cuts presetData into its nine lists, which must all be there and in order. Success guarantees
// that each list has at least its closing record, so count() - 1 cannot wrap later.
bool splitPresetData(Font& font) {
    const std::span<const std::uint8_t> data(font.presetData);
    const std::array<std::size_t, kPresetChunks.size()> sizes = {kPresetSize,    kBagSize,        kModulatorSize,
                                                                 kGeneratorSize, kInstrumentSize, kBagSize,
                                                                 kModulatorSize, kGeneratorSize,  kSampleSize};
    std::size_t at = 4;  // after "pdta"
    for (std::size_t part = 0; part < kPresetChunks.size(); ++part) {
        // The data may be shorter than the four bytes skipped at the start; the min keeps the
        // subtraction from wrapping.
        if (data.size() - std::min(at, data.size()) < 8) return false;
        const std::uint32_t id = readU32LE(data, at);
        const std::uint32_t size = readU32LE(data, at + 4);
        if (id != fourCc(kPresetChunks[part]) || size > data.size() - at - 8 || size % sizes[part] != 0 ||
            size < sizes[part]) {
            return false;
        }
        font.parts[part] = Records{data.subspan(at + 8, size), sizes[part]};
        // All the record sizes are even, so no padding byte can follow a chunk here.
        at += 8 + size;
    }
    return true;
}

std::optional<Font> readFont(const InputFile& file) {
    Font font;
    const ChunkHeader riff = headerAt(file, 0);
    if (riff.id != fourCc("RIFF") || listTypeAt(file, 0) != fourCc("sfbk")) return std::nullopt;
    // The walk stops at the end of the file or of the RIFF form, whichever comes first.
    const std::uint64_t end = std::min<std::uint64_t>(file.length(), std::uint64_t{8} + riff.size);
    bool samplesFound = false;
    for (std::uint64_t at = 12; at + 12 <= end;) {
        const ChunkHeader list = headerAt(file, at);
        // Chunks start at even offsets: a list of 5 bytes is followed by one padding byte, so the
        // next starts at + 14. The 64-bit sum cannot wrap on a large size.
        const std::uint64_t next = at + 8 + list.size + (list.size & 1);
        if (list.id != fourCc("LIST") || next > end) return std::nullopt;
        const std::uint32_t type = listTypeAt(file, at);
        if (type == fourCc("INFO")) {
            // The size leaves out a padding byte, which cutSoundFont puts back when it writes the
            // list.
            font.info.resize(std::size_t{8} + list.size);
            if (file.readAt(at, font.info.size(), font.info.data()) != font.info.size()) return std::nullopt;
        } else if (type == fourCc("sdta")) {
            for (std::uint64_t sub = at + 12; sub + 8 <= next;) {
                const ChunkHeader chunk = headerAt(file, sub);
                // The points must lie inside their list. Other sub-chunks are passed over, so the
                // cut carries the 16-bit points alone.
                if (chunk.id == fourCc("smpl") && sub + 8 + chunk.size <= next) {
                    font.samplesAt = sub + 8;
                    font.samplePoints = chunk.size / 2;
                    samplesFound = true;
                }
                sub += std::uint64_t{8} + chunk.size + (chunk.size & 1);
            }
        } else if (type == fourCc("pdta")) {
            // Checked before the resize, so that a false size cannot claim a great deal of memory.
            if (list.size > kLargestPresetData) return std::nullopt;
            font.presetData.resize(list.size);
            if (file.readAt(at + 8, list.size, font.presetData.data()) != list.size) return std::nullopt;
        }
        at = next;
    }
    if (font.info.empty() || !samplesFound || !splitPresetData(font)) return std::nullopt;
    return font;
}

// Old indices to new ones, in the old order.
class Selection {
public:
    // An index is -1 until chosen, then 0 as a mere mark until number() gives it its new place.
    explicit Selection(std::size_t count) : newIndex_(count, -1) {}
    bool add(std::size_t index) {
        // An index chosen before is no error; only one outside the list gives false.
        if (index >= newIndex_.size() || newIndex_[index] >= 0) return index < newIndex_.size();
        newIndex_[index] = 0;
        return true;
    }
    bool has(std::size_t index) const { return index < newIndex_.size() && newIndex_[index] >= 0; }
    // Numbers the chosen in their old order; the list of them.
    std::vector<std::size_t> number() {
        std::vector<std::size_t> chosen;
        for (std::size_t index = 0; index < newIndex_.size(); ++index) {
            if (newIndex_[index] < 0) continue;
            newIndex_[index] = static_cast<int>(chosen.size());
            chosen.push_back(index);
        }
        return chosen;
    }
    // Meaningful only after number() and for a chosen index; one not chosen would come out as
    // 0xFFFF.
    std::uint16_t operator[](std::size_t index) const { return static_cast<std::uint16_t>(newIndex_[index]); }

private:
    std::vector<int> newIndex_;
};

// The bags of list entry `index`, and the generators and modulators of bag `bag`, as
// [first, end) ranges checked against the lists they index.
bool bagsOf(const Records& list, std::size_t bagOffset, std::size_t index, const Records& bags, std::size_t& first,
            std::size_t& end) {
    // An entry stores only its first bag, and the next entry's first bag ends its range. With
    // starts 0, 2 and 5, entry 1 has bags 2 to 4. The end must itself be a record, because zoneOf
    // reads the bag after the last one.
    first = list.u16(index, bagOffset);
    end = list.u16(index + 1, bagOffset);
    return first <= end && end < bags.count();
}

bool zoneOf(const Records& bags, std::size_t bag, const Records& generators, const Records& modulators,
            std::array<std::size_t, 4>& range) {
    // Generators come first, then modulators, each as first and end; the end is again taken from
    // the following bag.
    range = {bags.u16(bag, 0), bags.u16(bag + 1, 0), bags.u16(bag, 2), bags.u16(bag + 1, 2)};
    return range[0] <= range[1] && range[1] < generators.count() && range[2] <= range[3] &&
           range[3] < modulators.count();
}

void append(Bytes& out, std::span<const std::uint8_t> bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Adds no padding byte, which is right only for bodies of even length, as all those passed here
// are.
void appendChunk(Bytes& out, const char* id, const Bytes& body) {
    appendU32LE(out, fourCc(id));
    appendU32LE(out, static_cast<std::uint32_t>(body.size()));
    append(out, body);
}

// The entries chosen from a list of presets or instruments, with their bags, generators and
// modulators, renumbered; `reference` is the generator whose amount names an entry of the
// next list down, renumbered by `referenced`.
struct Level {
    Bytes entries, bags, modulators, generators;
};

// Runs only after markReferenced has accepted the same entries: that check keeps the 16-bit
// counters below from wrapping, and it has put every referenced index into `referenced`.
bool copyLevel(const Records& list, std::size_t bagOffset, const std::vector<std::size_t>& chosen, const Records& bags,
               const Records& modulators, const Records& generators, std::uint16_t reference,
               const Selection& referenced, Level& out) {
    std::uint16_t bagCount = 0, generatorCount = 0, modulatorCount = 0;
    auto addEntry = [&](std::span<const std::uint8_t> record) {
        Bytes copy(record.begin(), record.end());
        // The entry's bags are appended after it, so the count so far is the index of its first
        // one.
        writeU16LE(copy, bagOffset, bagCount);
        append(out.entries, copy);
    };
    for (std::size_t index : chosen) {
        addEntry(list.record(index));
        std::size_t first = 0, end = 0;
        if (!bagsOf(list, bagOffset, index, bags, first, end)) return false;
        for (std::size_t bag = first; bag < end; ++bag) {
            std::array<std::size_t, 4> range{};
            if (!zoneOf(bags, bag, generators, modulators, range)) return false;
            appendU16LE(out.bags, generatorCount);
            appendU16LE(out.bags, modulatorCount);
            ++bagCount;
            for (std::size_t g = range[0]; g < range[1]; ++g) {
                Bytes generator(generators.record(g).begin(), generators.record(g).end());
                // Only the amount of a reference is an index; others stay as they are. When
                // instruments 3 and 7 were chosen, a reference to 7 becomes 1.
                if (readU16LE(generator, 0) == reference) writeU16LE(generator, 2, referenced[readU16LE(generator, 2)]);
                append(out.generators, generator);
                ++generatorCount;
            }
            for (std::size_t m = range[2]; m < range[3]; ++m) append(out.modulators, modulators.record(m));
            modulatorCount = static_cast<std::uint16_t>(modulatorCount + (range[3] - range[2]));
        }
    }
    // The closing entry, bag, generator and modulator give the last real range its end. The entry
    // and the bag must hold the final counts, while the other two may be zero.
    addEntry(list.record(list.count() - 1));
    appendU16LE(out.bags, generatorCount);
    appendU16LE(out.bags, modulatorCount);
    out.generators.resize(out.generators.size() + kGeneratorSize, 0);
    out.modulators.resize(out.modulators.size() + kModulatorSize, 0);
    return true;
}

// Marks in `selection` what the generators of the chosen entries name through `reference`;
// false when the entries are more than a cut can number.
bool markReferenced(const Records& list, std::size_t bagOffset, const std::vector<std::size_t>& chosen,
                    const Records& bags, const Records& modulators, const Records& generators, std::uint16_t reference,
                    Selection& selection) {
    std::size_t bagCount = 0, generatorCount = 0, modulatorCount = 0;
    for (std::size_t index : chosen) {
        std::size_t first = 0, end = 0;
        if (!bagsOf(list, bagOffset, index, bags, first, end)) return false;
        // A range that two entries share counts twice, because copyLevel writes it out twice.
        bagCount += end - first;
        // Refusing at the limit itself leaves room for the closing record.
        if (bagCount >= kMostRecords) return false;
        for (std::size_t bag = first; bag < end; ++bag) {
            std::array<std::size_t, 4> range{};
            if (!zoneOf(bags, bag, generators, modulators, range)) return false;
            generatorCount += range[1] - range[0];
            modulatorCount += range[3] - range[2];
            if (generatorCount >= kMostRecords || modulatorCount >= kMostRecords) return false;
            for (std::size_t g = range[0]; g < range[1]; ++g) {
                // Fails on a reference to an entry that the next list down does not have.
                if (generators.u16(g, 0) == reference && !selection.add(generators.u16(g, 2))) return false;
            }
        }
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> cutSoundFont(const std::string& path, const std::set<MidiPreset>& played) {
    const auto file = InputFile::open(path);
    if (!file) return std::nullopt;
    const auto font = readFont(*file);
    if (!font) return std::nullopt;
    const auto& parts = font->parts;

    std::set<MidiPreset> wanted;
    for (const MidiPreset& preset : played) {
        wanted.insert(preset);
        wanted.insert(preset.bank == kDrumBank ? MidiPreset{kDrumBank, 0} : MidiPreset{0, preset.program});
    }
    // The closing record is left out, so it can be neither chosen nor referenced.
    Selection presets(parts[Presets].count() - 1);
    for (std::size_t index = 0; index + 1 < parts[Presets].count(); ++index) {
        // A preset record holds its program at offset 20 and its bank at 22, the reverse of
        // MidiPreset's order.
        if (wanted.contains(MidiPreset{parts[Presets].u16(index, 22), parts[Presets].u16(index, 20)})) {
            presets.add(index);
        }
    }
    const std::vector<std::size_t> chosenPresets = presets.number();
    if (chosenPresets.empty()) return std::nullopt;

    Selection instruments(parts[Instruments].count() - 1);
    // The bag index stands at offset 24 in a preset record and at 20 in an instrument record.
    if (!markReferenced(parts[Presets], 24, chosenPresets, parts[PresetBags], parts[PresetModulators],
                        parts[PresetGenerators], kInstrumentGenerator, instruments)) {
        return std::nullopt;
    }
    const std::vector<std::size_t> chosenInstruments = instruments.number();
    Selection samples(parts[Samples].count() - 1);
    if (!markReferenced(parts[Instruments], 20, chosenInstruments, parts[InstrumentBags], parts[InstrumentModulators],
                        parts[InstrumentGenerators], kSampleGenerator, samples)) {
        return std::nullopt;
    }
    // A stereo sample sounds with its other side, which may come before it.
    for (std::size_t index = 0; index + 1 < parts[Samples].count(); ++index) {
        // Offset 44 holds the sample's type and 42 the index of its other side.
        if (samples.has(index) && parts[Samples].u16(index, 44) != kMonoSample &&
            !samples.add(parts[Samples].u16(index, 42))) {
            return std::nullopt;
        }
    }
    // A second pass is needed because the first may add a sample it has already gone by: if 9
    // names 4, then 4 was not yet chosen when its turn came. Samples in ROM are refused, as their
    // points are not in the file, and every link must lead to a chosen sample so that it can be
    // renumbered.
    for (std::size_t index = 0; index + 1 < parts[Samples].count(); ++index) {
        if (!samples.has(index)) continue;
        const std::uint16_t type = parts[Samples].u16(index, 44);
        if ((type & kRomSample) || (type != kMonoSample && !samples.has(parts[Samples].u16(index, 42)))) {
            return std::nullopt;
        }
    }
    const std::vector<std::size_t> chosenSamples = samples.number();

    // The cut font is built in place, its sample points read straight into it: it is the
    // largest part, and no copy of it is made.
    std::uint64_t pointCount = 0;
    for (std::size_t index : chosenSamples) {
        const std::uint32_t start = parts[Samples].u32(index, 20);
        const std::uint32_t end = parts[Samples].u32(index, 24);
        // Makes the unsigned differences below valid and keeps the reads inside the font's points.
        if (start > end || end > font->samplePoints) return std::nullopt;
        pointCount += end - start + kSamplePadding;
    }
    // Samples may overlap, and copying each in full could then outgrow the font. Two samples over
    // the same 1000 points of a 1500-point font need 2092 points with padding, against 1592
    // allowed, and are refused.
    if (pointCount > font->samplePoints + std::uint64_t{kSamplePadding} * chosenSamples.size()) return std::nullopt;
    Bytes cut;
    // Reserving ahead avoids moving the sample points as the vector grows. The 12 bytes are the
    // RIFF header, the 20 are the headers before the points and the 8 begin the last list.
    cut.reserve(12 + font->info.size() + 1 + 20 + pointCount * 2 + font->presetData.size() + 8);
    appendU32LE(cut, fourCc("RIFF"));
    // Holds the place of the total size, which is filled in at the end.
    appendU32LE(cut, 0);
    appendU32LE(cut, fourCc("sfbk"));
    append(cut, font->info);
    if (font->info.size() & 1) cut.push_back(0);
    appendU32LE(cut, fourCc("LIST"));
    // The 12 bytes counted besides the points are the list type and the header of the "smpl"
    // chunk.
    appendU32LE(cut, static_cast<std::uint32_t>(12 + pointCount * 2));
    appendU32LE(cut, fourCc("sdta"));
    appendU32LE(cut, fourCc("smpl"));
    appendU32LE(cut, static_cast<std::uint32_t>(pointCount * 2));
    const std::size_t pointsAt = cut.size();

    Bytes sampleHeaders;
    for (std::size_t index : chosenSamples) {
        const std::uint32_t start = parts[Samples].u32(index, 20);
        const std::uint32_t end = parts[Samples].u32(index, 24);
        // Positions count points from the start of the sample data, not bytes. After a first
        // sample of 1000 points and its 46 of padding, the next starts at 1046.
        const auto newStart = static_cast<std::uint32_t>((cut.size() - pointsAt) / 2);
        const std::size_t bytes = std::size_t{end - start} * 2;
        cut.resize(cut.size() + bytes);
        if (file->readAt(font->samplesAt + std::uint64_t{start} * 2, bytes, cut.data() + cut.size() - bytes) != bytes) {
            return std::nullopt;
        }
        cut.resize(cut.size() + kSamplePadding * 2, 0);
        const std::uint32_t newEnd = newStart + (end - start);
        auto moved = [&](std::uint32_t point) {
            // Loop points keep their distance from the start: with a start moved from 5000 to
            // 1046, a loop point at 5200 goes to 1246. Signed arithmetic allows for a point before
            // the start, and the clamp brings stray ones back into the sample.
            const std::int64_t at = std::int64_t{point} - start + newStart;
            return static_cast<std::uint32_t>(std::clamp<std::int64_t>(at, newStart, newEnd));
        };
        Bytes header(parts[Samples].record(index).begin(), parts[Samples].record(index).end());
        writeU32LE(header, 20, newStart);
        writeU32LE(header, 24, newEnd);
        writeU32LE(header, 28, moved(parts[Samples].u32(index, 28)));
        writeU32LE(header, 32, moved(parts[Samples].u32(index, 32)));
        // A mono sample's link was never checked or selected, so it is not looked up here.
        if (parts[Samples].u16(index, 44) != kMonoSample) writeU16LE(header, 42, samples[readU16LE(header, 42)]);
        append(sampleHeaders, header);
    }
    append(sampleHeaders, parts[Samples].record(parts[Samples].count() - 1));

    Level presetLevel, instrumentLevel;
    // Both selections used for renumbering are complete by now. The preset level translates
    // instrument indices, the instrument level sample indices.
    if (!copyLevel(parts[Presets], 24, chosenPresets, parts[PresetBags], parts[PresetModulators],
                   parts[PresetGenerators], kInstrumentGenerator, instruments, presetLevel) ||
        !copyLevel(parts[Instruments], 20, chosenInstruments, parts[InstrumentBags], parts[InstrumentModulators],
                   parts[InstrumentGenerators], kSampleGenerator, samples, instrumentLevel)) {
        return std::nullopt;
    }

    Bytes presetData;
    appendU32LE(presetData, fourCc("pdta"));
    const std::array<const Bytes*, kPresetChunks.size()> bodies = {
        &presetLevel.entries,        &presetLevel.bags,           &presetLevel.modulators,
        &presetLevel.generators,     &instrumentLevel.entries,    &instrumentLevel.bags,
        &instrumentLevel.modulators, &instrumentLevel.generators, &sampleHeaders};
    for (std::size_t part = 0; part < bodies.size(); ++part)
        appendChunk(presetData, kPresetChunks[part], *bodies[part]);
    appendChunk(cut, "LIST", presetData);
    // A RIFF size does not count the id and the size field themselves, hence the 8.
    writeU32LE(cut, 4, static_cast<std::uint32_t>(cut.size() - 8));
    return cut;
}

}  // namespace platform
