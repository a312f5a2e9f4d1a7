#pragma once
// SoundFont 2 files, little-endian, as far as a cut reads and writes them. A RIFF form:
//   0 "RIFF"  4 u32 size of all that follows  8 "sfbk"
// then lists, each
//   0 "LIST"  4 u32 size  8 the list's type  12 its chunks, each 0 id  4 u32 size  8 its body;
// a list or a chunk of odd size is followed by one byte of padding.
//   "INFO"  the font's version, name and the like: a cut copies the list whole.
//   "sdta"  its chunk "smpl" holds the points of every sample, 16 bits each, back to back.
//   "pdta"  nine chunks in this order, each an array of fixed-size records whose last one
//           only ends the array:
//   phdr  presets (38 bytes)       0 name[20]  20 u16 program  22 u16 bank  24 u16 first bag
//                                  26 u32 library  30 u32 genre  34 u32 morphology
//   pbag  preset zones (4)         0 u16 first generator  2 u16 first modulator
//   pmod  preset modulators (10)   0 u16 source  2 u16 destination  4 u16 amount
//                                  6 u16 amount source  8 u16 transform
//   pgen  preset generators (4)    0 u16 kind  2 u16 amount
//   inst  instruments (22)         0 name[20]  20 u16 first bag
//   ibag, imod, igen               the instruments' zones, modulators and generators, as above
//   shdr  samples (46)             0 name[20]  20 u32 start  24 u32 end  28 u32 loop start
//                                  32 u32 loop end (points counted from the start of smpl)
//                                  36 u32 sample rate  40 u8 original key  41 u8 correction
//                                  42 u16 linked sample  44 u16 type
// A preset's or an instrument's zones are its bags up to the next one's first bag; a zone's
// generators and modulators run from its bag's up to the next bag's. A preset zone's
// generator 41 names an instrument by its place in inst, an instrument zone's generator 53 a
// sample by its place in shdr. A sample that is not mono sounds with its linked sample, the
// other side of a stereo pair. Every sample's points are followed by 46 zero points.
#include <cstddef>
#include <cstdint>

#include "platform/audio/formats/chunk_id.h"

namespace platform {

inline constexpr ChunkId kSoundFontFormId("sfbk");
inline constexpr ChunkId kListId("LIST");
inline constexpr ChunkId kInfoListId("INFO");
inline constexpr ChunkId kSampleDataListId("sdta");
inline constexpr ChunkId kSamplePointsId("smpl");
inline constexpr ChunkId kPresetDataListId("pdta");

inline constexpr std::size_t kChunkIdOffset = 0;
inline constexpr std::size_t kChunkSizeOffset = 4;
inline constexpr std::size_t kChunkHeaderSize = 8;
inline constexpr std::size_t kListTypeOffset = 8;
inline constexpr std::size_t kListHeaderSize = 12;
inline constexpr std::size_t kRiffHeaderSize = kListHeaderSize;
inline constexpr std::size_t kListTypeSize = kListHeaderSize - kChunkHeaderSize;
inline constexpr std::size_t kBytesPerPoint = 2;

inline constexpr std::size_t kNameSize = 20;

inline constexpr std::size_t kPresetSize = 38;
inline constexpr std::size_t kPresetProgramOffset = 20;
inline constexpr std::size_t kPresetBankOffset = 22;
inline constexpr std::size_t kPresetFirstBagOffset = 24;
inline constexpr std::size_t kPresetLibraryOffset = 26;
inline constexpr std::size_t kPresetGenreOffset = 30;
inline constexpr std::size_t kPresetMorphologyOffset = 34;

inline constexpr std::size_t kBagSize = 4;
inline constexpr std::size_t kBagFirstGeneratorOffset = 0;
inline constexpr std::size_t kBagFirstModulatorOffset = 2;

inline constexpr std::size_t kModulatorSize = 10;
inline constexpr std::size_t kModulatorSourceOffset = 0;
inline constexpr std::size_t kModulatorDestinationOffset = 2;
inline constexpr std::size_t kModulatorAmountOffset = 4;
inline constexpr std::size_t kModulatorAmountSourceOffset = 6;
inline constexpr std::size_t kModulatorTransformOffset = 8;

inline constexpr std::size_t kGeneratorSize = 4;
inline constexpr std::size_t kGeneratorKindOffset = 0;
inline constexpr std::size_t kGeneratorAmountOffset = 2;

inline constexpr std::size_t kInstrumentSize = 22;
inline constexpr std::size_t kInstrumentFirstBagOffset = 20;

inline constexpr std::size_t kSampleSize = 46;
inline constexpr std::size_t kSampleStartOffset = 20;
inline constexpr std::size_t kSampleEndOffset = 24;
inline constexpr std::size_t kSampleLoopStartOffset = 28;
inline constexpr std::size_t kSampleLoopEndOffset = 32;
inline constexpr std::size_t kSampleRateOffset = 36;
inline constexpr std::size_t kSampleOriginalKeyOffset = 40;
inline constexpr std::size_t kSampleCorrectionOffset = 41;
inline constexpr std::size_t kSampleLinkOffset = 42;
inline constexpr std::size_t kSampleTypeOffset = 44;

inline constexpr std::uint16_t kInstrumentGenerator = 41;
inline constexpr std::uint16_t kSampleGenerator = 53;
inline constexpr std::uint16_t kMonoSample = 1;
inline constexpr std::uint16_t kRomSample = 0x8000;
inline constexpr std::uint32_t kSamplePadding = 46;

// The nine chunks of "pdta", in the order the format wants them.
enum class PresetDataChunk {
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
inline constexpr std::size_t kPresetDataChunkCount = 9;

struct PresetDataChunkRule {
    ChunkId id;
    std::size_t recordSize;
};
inline constexpr PresetDataChunkRule kPresetDataChunks[kPresetDataChunkCount] = {
    {ChunkId("phdr"), kPresetSize},    {ChunkId("pbag"), kBagSize},        {ChunkId("pmod"), kModulatorSize},
    {ChunkId("pgen"), kGeneratorSize}, {ChunkId("inst"), kInstrumentSize}, {ChunkId("ibag"), kBagSize},
    {ChunkId("imod"), kModulatorSize}, {ChunkId("igen"), kGeneratorSize},  {ChunkId("shdr"), kSampleSize}};

constexpr const PresetDataChunkRule& ruleOf(PresetDataChunk chunk) {
    return kPresetDataChunks[static_cast<std::size_t>(chunk)];
}

}  // namespace platform
