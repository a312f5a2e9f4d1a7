#include "platform/audio/formats/sound_font_selection.h"

namespace platform {
namespace {

// Bags, generators and modulators are numbered in 16 bits. Entries may share them, so a cut
// could hold more than its font: one that would is refused before it is made.
constexpr std::size_t kMostRecords = 0xFFFF;

// A range of records that ends before the last record of its list, the one that only ends it.
bool liesIn(const IndexRange& range, std::size_t listSize) {
    return range.first <= range.end && range.end < listSize;
}

template <typename Entry>
IndexRange bagsOf(const ZonedList<Entry>& list, std::size_t index) {
    return {list.entries[index].firstBag, list.entries[index + 1].firstBag};
}

template <typename Entry>
Zone zoneOf(const ZonedList<Entry>& list, std::size_t bag) {
    const BagRecord& first = list.bags[bag];
    const BagRecord& next = list.bags[bag + 1];
    return {{first.firstGenerator, next.firstGenerator}, {first.firstModulator, next.firstModulator}};
}

// The chosen entries of a list with their zones, keeping in `referenced` what their
// generators of kind `reference` name. None when a zone lies outside its lists, a reference
// names nothing, or the entries hold more records than a cut can number.
template <typename Entry>
std::optional<std::vector<KeptEntry>> keepEntries(const ZonedList<Entry>& list, const std::vector<std::size_t>& chosen,
                                                  std::uint16_t reference, Renumbering& referenced) {
    std::vector<KeptEntry> kept;
    std::size_t bagCount = 0, generatorCount = 0, modulatorCount = 0;
    for (std::size_t index : chosen) {
        const IndexRange bags = bagsOf(list, index);
        if (!liesIn(bags, list.bags.size())) return std::nullopt;
        bagCount += bags.size();
        if (bagCount >= kMostRecords) return std::nullopt;
        KeptEntry entry{index, {}};
        entry.zones.reserve(bags.size());
        for (std::size_t bag = bags.first; bag < bags.end; ++bag) {
            const Zone zone = zoneOf(list, bag);
            if (!liesIn(zone.generators, list.generators.size()) || !liesIn(zone.modulators, list.modulators.size())) {
                return std::nullopt;
            }
            generatorCount += zone.generators.size();
            modulatorCount += zone.modulators.size();
            if (generatorCount >= kMostRecords || modulatorCount >= kMostRecords) return std::nullopt;
            for (std::size_t g = zone.generators.first; g < zone.generators.end; ++g) {
                const GeneratorRecord& generator = list.generators[g];
                if (generator.kind == reference && !referenced.keep(generator.amount)) return std::nullopt;
            }
            entry.zones.push_back(zone);
        }
        kept.push_back(std::move(entry));
    }
    return kept;
}

// The presets played, and for each the one FluidSynth falls back on when the font lacks
// it: the same program in bank 0, or the first drum kit.
std::set<MidiPreset> withFallbacks(const std::set<MidiPreset>& played) {
    std::set<MidiPreset> wanted;
    for (const MidiPreset& preset : played) {
        wanted.insert(preset);
        wanted.insert(preset.bank == kDrumBank ? MidiPreset{kDrumBank, 0} : MidiPreset{0, preset.program});
    }
    return wanted;
}

std::vector<std::size_t> presetsIn(const std::vector<PresetRecord>& presets, const std::set<MidiPreset>& wanted) {
    Renumbering kept(presets.size() - 1);
    for (std::size_t index = 0; index + 1 < presets.size(); ++index) {
        if (wanted.contains(MidiPreset{presets[index].bank, presets[index].program})) kept.keep(index);
    }
    return kept.number();
}

// A stereo sample sounds with its other side, which may come before it.
bool keepStereoPartners(const std::vector<SampleRecord>& samples, Renumbering& kept) {
    for (std::size_t index = 0; index + 1 < samples.size(); ++index) {
        if (kept.kept(index) && samples[index].type != kMonoSample && !kept.keep(samples[index].link)) return false;
    }
    return true;
}

// A sample in read-only memory has no points in the file; a stereo side lacking its other
// side cannot sound.
bool allPlayable(const std::vector<SampleRecord>& samples, const Renumbering& kept) {
    for (std::size_t index = 0; index + 1 < samples.size(); ++index) {
        if (!kept.kept(index)) continue;
        const SampleRecord& sample = samples[index];
        if ((sample.type & kRomSample) || (sample.type != kMonoSample && !kept.kept(sample.link))) return false;
    }
    return true;
}

// Every kept sample's points lie in the pool, and samples sharing points never make the cut
// larger than the font.
bool pointsLieInPool(const std::vector<SampleRecord>& samples, const std::vector<std::size_t>& kept,
                     const SamplePool& pool) {
    std::uint64_t pointCount = 0;
    for (std::size_t index : kept) {
        const SampleRecord& sample = samples[index];
        if (sample.start > sample.end || sample.end > pool.points) return false;
        pointCount += sample.end - sample.start;
    }
    return pointCount <= pool.points;
}

}  // namespace

bool Renumbering::keep(std::size_t index) {
    if (index >= newIndex_.size()) return false;
    if (newIndex_[index] < 0) newIndex_[index] = 0;
    return true;
}

std::vector<std::size_t> Renumbering::number() {
    std::vector<std::size_t> kept;
    for (std::size_t index = 0; index < newIndex_.size(); ++index) {
        if (newIndex_[index] < 0) continue;
        newIndex_[index] = static_cast<int>(kept.size());
        kept.push_back(index);
    }
    return kept;
}

std::optional<FontSelection> selectForSong(const SoundFont& font, const std::set<MidiPreset>& played) {
    const std::vector<std::size_t> presets = presetsIn(font.presets.entries, withFallbacks(played));
    if (presets.empty()) return std::nullopt;
    FontSelection selection;
    selection.instrumentNumbers = Renumbering(font.instruments.entries.size() - 1);
    auto keptPresets = keepEntries(font.presets, presets, kInstrumentGenerator, selection.instrumentNumbers);
    if (!keptPresets) return std::nullopt;
    selection.presets = std::move(*keptPresets);
    selection.sampleNumbers = Renumbering(font.samples.size() - 1);
    auto keptInstruments =
        keepEntries(font.instruments, selection.instrumentNumbers.number(), kSampleGenerator, selection.sampleNumbers);
    if (!keptInstruments) return std::nullopt;
    selection.instruments = std::move(*keptInstruments);
    if (!keepStereoPartners(font.samples, selection.sampleNumbers) ||
        !allPlayable(font.samples, selection.sampleNumbers)) {
        return std::nullopt;
    }
    selection.samples = selection.sampleNumbers.number();
    if (!pointsLieInPool(font.samples, selection.samples, font.pool)) return std::nullopt;
    return selection;
}

}  // namespace platform
