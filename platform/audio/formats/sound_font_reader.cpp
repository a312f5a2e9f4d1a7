#include "platform/audio/formats/sound_font_reader.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/audio/formats/sound_font_records.h"
#include "platform/byte_order.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Far more than any General MIDI font's preset data; a larger claim is not believed.
constexpr std::uint32_t kLargestPresetData = 16u << 20;

struct ChunkHeader {
    ChunkId id;
    std::uint32_t size = 0;
};

// A header that is not all in the file reads as zeros.
ChunkHeader chunkHeaderAt(const InputFile& file, std::uint64_t at) {
    std::array<std::uint8_t, kChunkHeaderSize> bytes{};
    if (file.readAt(at, bytes.size(), bytes.data()) != bytes.size()) return {};
    return {ChunkId::at(bytes, kChunkIdOffset), readU32LE(bytes, kChunkSizeOffset)};
}

ChunkId listTypeAt(const InputFile& file, std::uint64_t at) {
    std::array<std::uint8_t, kListTypeSize> bytes{};
    if (file.readAt(at + kListTypeOffset, bytes.size(), bytes.data()) != bytes.size()) return {};
    return ChunkId::at(bytes, 0);
}

std::uint64_t paddedEnd(std::uint64_t at, std::uint32_t size) {
    return at + kChunkHeaderSize + size + (size & 1);
}

// The three lists a cut needs, as they lie in the file.
struct FontLists {
    Bytes info;
    std::optional<SamplePool> pool;
    Bytes presetData;  // the body of "pdta", its type and all
};

// The last "smpl" chunk that fits in the list from `at` to `end`.
std::optional<SamplePool> samplePoolIn(const InputFile& file, std::uint64_t at, std::uint64_t end) {
    std::optional<SamplePool> pool;
    for (std::uint64_t chunkAt = at + kListHeaderSize; chunkAt + kChunkHeaderSize <= end;) {
        const ChunkHeader chunk = chunkHeaderAt(file, chunkAt);
        if (chunk.id == kSamplePointsId && chunkAt + kChunkHeaderSize + chunk.size <= end) {
            pool = SamplePool{chunkAt + kChunkHeaderSize, static_cast<std::uint32_t>(chunk.size / kBytesPerPoint)};
        }
        chunkAt = paddedEnd(chunkAt, chunk.size);
    }
    return pool;
}

// Reads `size` bytes from `at` into `bytes`; false when they are not all there.
bool readWhole(const InputFile& file, std::uint64_t at, std::size_t size, Bytes& bytes) {
    bytes.resize(size);
    return file.readAt(at, size, bytes.data()) == size;
}

// Each list of the form in turn; of lists of one type, the last counts.
std::optional<FontLists> listsOf(const InputFile& file) {
    const ChunkHeader riff = chunkHeaderAt(file, 0);
    if (riff.id != kRiffId || listTypeAt(file, 0) != kSoundFontFormId) return std::nullopt;
    const std::uint64_t end = std::min<std::uint64_t>(file.length(), std::uint64_t{kChunkHeaderSize} + riff.size);
    FontLists lists;
    for (std::uint64_t at = kRiffHeaderSize; at + kListHeaderSize <= end;) {
        const ChunkHeader list = chunkHeaderAt(file, at);
        const std::uint64_t next = paddedEnd(at, list.size);
        if (list.id != kListId || next > end) return std::nullopt;
        const ChunkId type = listTypeAt(file, at);
        if (type == kInfoListId) {
            if (!readWhole(file, at, kChunkHeaderSize + std::size_t{list.size}, lists.info)) return std::nullopt;
        } else if (type == kSampleDataListId) {
            if (auto pool = samplePoolIn(file, at, next)) lists.pool = pool;
        } else if (type == kPresetDataListId) {
            if (list.size > kLargestPresetData ||
                !readWhole(file, at + kChunkHeaderSize, list.size, lists.presetData)) {
                return std::nullopt;
            }
        }
        at = next;
    }
    if (lists.info.empty() || !lists.pool) return std::nullopt;
    return lists;
}

using RecordChunks = std::array<std::span<const std::uint8_t>, kPresetDataChunkCount>;

// The nine chunks of "pdta" in their order, each a whole number of records, at least one.
std::optional<RecordChunks> recordChunksOf(std::span<const std::uint8_t> data) {
    RecordChunks chunks;
    std::size_t at = kListTypeSize;
    for (std::size_t part = 0; part < kPresetDataChunkCount; ++part) {
        const PresetDataChunkRule& rule = kPresetDataChunks[part];
        if (data.size() - std::min(at, data.size()) < kChunkHeaderSize) return std::nullopt;
        const ChunkId id = ChunkId::at(data, at + kChunkIdOffset);
        const std::uint32_t size = readU32LE(data, at + kChunkSizeOffset);
        if (id != rule.id || size > data.size() - at - kChunkHeaderSize || size % rule.recordSize != 0 ||
            size < rule.recordSize) {
            return std::nullopt;
        }
        chunks[part] = data.subspan(at + kChunkHeaderSize, size);
        at += kChunkHeaderSize + size;
    }
    return chunks;
}

template <typename Record>
std::vector<Record> recordsOf(const RecordChunks& chunks, PresetDataChunk chunk) {
    const std::span<const std::uint8_t> bytes = chunks[static_cast<std::size_t>(chunk)];
    const std::size_t size = ruleOf(chunk).recordSize;
    std::vector<Record> records(bytes.size() / size);
    for (std::size_t index = 0; index < records.size(); ++index)
        readRecord(bytes.subspan(index * size, size), records[index]);
    return records;
}

}  // namespace

std::optional<SoundFont> readSoundFont(const InputFile& file) {
    auto lists = listsOf(file);
    if (!lists) return std::nullopt;
    const auto chunks = recordChunksOf(lists->presetData);
    if (!chunks) return std::nullopt;
    using enum PresetDataChunk;
    SoundFont font;
    font.info = std::move(lists->info);
    font.pool = *lists->pool;
    font.presets = {recordsOf<PresetRecord>(*chunks, Presets), recordsOf<BagRecord>(*chunks, PresetBags),
                    recordsOf<ModulatorRecord>(*chunks, PresetModulators),
                    recordsOf<GeneratorRecord>(*chunks, PresetGenerators)};
    font.instruments = {recordsOf<InstrumentRecord>(*chunks, Instruments),
                        recordsOf<BagRecord>(*chunks, InstrumentBags),
                        recordsOf<ModulatorRecord>(*chunks, InstrumentModulators),
                        recordsOf<GeneratorRecord>(*chunks, InstrumentGenerators)};
    font.samples = recordsOf<SampleRecord>(*chunks, Samples);
    return font;
}

}  // namespace platform
