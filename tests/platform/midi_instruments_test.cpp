// A song's instruments, and the sound font cut down to them: read from the MIDI file as the
// synthesiser will select them, cut without a byte of any other instrument, and sounding
// exactly as the whole font does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/fluid_library.h"
#include "platform/audio/formats/midi_presets.h"
#include "platform/audio/formats/sound_font_cut.h"
#include "platform/audio/midi_player.h"
#include "platform/audio/midi_synth.h"
#include "platform/byte_order.h"
#include "tests/support/song_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using fixture::midiFile;
using fixture::soundFont;
using platform::MidiPreset;
using Presets = std::set<MidiPreset>;
namespace fs = std::filesystem;

TEST(PresetsPlayed, FollowEveryChannelsBankAndProgramAsTheNotesStart) {
    struct Case {
        const char* what;
        // Raw events, each a delta time in ticks, a status byte and its data: {0, 0x90, 60, 64}
        // starts key 60 at velocity 64 on the first channel. Under running status the status byte
        // is left out and the previous one holds.
        std::vector<Bytes> tracks;
        // Pairs of bank and program. Being a set, it says nothing of order or of how often a
        // preset is played.
        Presets played;
    };
    // Times count from the start of each track. In the last case the change to program 5 comes at
    // tick 100, while the other track's notes start at ticks 50 and 150, so the first note plays
    // program 0 and the second program 5. Reading the tracks one after the other would miss {0,
    // 0}.
    const Case cases[] = {
        {"a note with no program change", {{0, 0x90, 60, 64}}, {{0, 0}}},
        {"a program change, then notes", {{0, 0xC0, 5, 0, 0x90, 60, 64, 0, 0x80, 60, 0}}, {{0, 5}}},
        {"running status, and a change between notes",
         {{0, 0xC1, 7, 0, 0x91, 60, 64, 10, 62, 64, 0, 0xC1, 8, 10, 0x91, 64, 64}},
         {{0, 7}, {0, 8}}},
        {"velocity 0 ends a note, it starts none", {{0, 0xC0, 5, 0, 0x90, 60, 0}}, {}},
        {"channel 10 plays the drum kits", {{0, 0xC9, 25, 0, 0x99, 36, 100}}, {{128, 25}}},
        {"bank select's MSB", {{0, 0xB0, 0, 8, 0, 0xB0, 32, 3, 0, 0xC0, 5, 0, 0x90, 60, 64}}, {{8, 5}}},
        {"meta events and system exclusives are skipped",
         {{0, 0xFF, 0x03, 4, 'n', 'a', 'm', 'e', 0, 0xF0, 3, 0x7E, 0x7F, 0xF7, 0, 0xC0, 5, 0, 0x90, 60, 64}},
         {{0, 5}}},
        // The program change of one track comes between the notes of the other.
        {"tracks play at once", {{100, 0xC0, 5}, {50, 0x90, 60, 64, 100, 0x90, 62, 64}}, {{0, 0}, {0, 5}}},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::presetsPlayed(midiFile(c.tracks)), c.played) << c.what;
}

TEST(PresetsPlayed, ReadWhatTheyCanOfABrokenFileAndNothingOfAnotherKind) {
    const Bytes whole = midiFile({{0, 0xC0, 5, 0, 0x90, 60, 64, 0, 0xC0, 6, 0, 0x90, 62, 64}});
    // Cuts the file at every length, from empty to whole. What can still be read depends on where
    // the cut falls, so the check is an upper bound: the file names two presets, and no shortened
    // copy may yield more.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        const Presets played = platform::presetsPlayed(Bytes(whole.begin(), whole.begin() + length));
        EXPECT_LE(played.size(), 2u) << length;
    }
    EXPECT_EQ(platform::presetsPlayed(fixture::riffMidi(whole)), (Presets{{0, 5}, {0, 6}}));
    EXPECT_EQ(platform::presetsPlayed(Bytes{'I', 'D', '3', 3, 0}), Presets{});
    // A track whose first event has data but no status.
    EXPECT_EQ(platform::presetsPlayed(midiFile({{0, 60, 64}})), Presets{});
}

// The chunks of a font by their ids, as a reader walks them.
std::map<std::string, Bytes> chunksOf(const Bytes& font) {
    // Starts at 12, behind the RIFF id, size and form type. A LIST is entered, not stored:
    // stepping 12 bytes over its id, size and type lands on its first inner chunk, so the result
    // is flat. A repeated id keeps the last chunk.
    std::map<std::string, Bytes> chunks;
    for (std::size_t at = 12; at + 8 <= font.size();) {
        const std::string id(font.begin() + static_cast<std::ptrdiff_t>(at),
                             font.begin() + static_cast<std::ptrdiff_t>(at + 4));
        const std::uint32_t size = platform::readU32LE(font, at + 4);
        if (id == "LIST") {
            at += 12;
            continue;
        }
        // The end is clamped to the font's size, so a chunk that claims more bytes than are left
        // gives a shorter entry and no read past the end.
        chunks[id] = Bytes(font.begin() + static_cast<std::ptrdiff_t>(at + 8),
                           font.begin() + static_cast<std::ptrdiff_t>(std::min(font.size(), at + 8 + size)));
        at += 8 + size;
    }
    return chunks;
}

// Writes each font to a temporary file, since cutSoundFont takes a path. The process id in the
// name keeps test processes running side by side apart, and a second cut in one test overwrites
// the first file.
class SoundFontCut : public ::testing::Test {
protected:
    std::optional<Bytes> cut(const Presets& played, const Bytes& font) {
        fixture_.emplace(fs::temp_directory_path() / ("vadi_font_" + std::to_string(::getpid()) + ".sf2"));
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before cutSoundFont opens it.
        std::ofstream(*fixture_, std::ios::binary)
            .write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
        return platform::cutSoundFont(fixture_->string(), played);
    }
    void TearDown() override {
        if (fixture_) fs::remove(*fixture_);
    }
    fixture::TestFont font_ = fixture::threePresetFont();
    std::optional<fs::path> fixture_;
};

// Preset 5 plays a stereo pair whose right side comes first in the font: the cut holds the
// pair alone, renumbered, linked to each other, each followed by 46 zero points, loops moved.
TEST_F(SoundFontCut, HoldsOnlyThePresetsPlayedWithTheirInstrumentsAndSamples) {
    const auto result = cut({{0, 5}}, soundFont(font_));
    ASSERT_TRUE(result);
    auto chunks = chunksOf(*result);
    EXPECT_EQ(chunks["ifil"], (Bytes{2, 0, 1, 0}));
    // The tables end with a terminal record, so one preset takes two records of 38 bytes. The same
    // holds for the 22-byte instrument and 46-byte sample records below.
    ASSERT_EQ(chunks["phdr"].size(), 2u * 38);
    EXPECT_EQ(platform::readU16LE(chunks["phdr"], 20), 5);
    // Generator 41 names the preset's instrument, now number 0; the four zero bytes after it are
    // the terminal record.
    EXPECT_EQ(chunks["pgen"], (Bytes{41, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(chunks["inst"].size(), 2u * 22);
    // Each entry is a first generator and a first modulator: the two zones start at generators 0
    // and 2, and the terminal entry closes them at 4.
    EXPECT_EQ(chunks["ibag"], (Bytes{0, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0}));
    // The zones keep their order: the right side (old 2, now 1), then the left (old 1, now 0).
    EXPECT_EQ(chunks["igen"], (Bytes{17, 0, 0, 0, 53, 0, 1, 0, 17, 0, 0, 0, 53, 0, 0, 0, 0, 0, 0, 0}));

    const Bytes& headers = chunks["shdr"];
    ASSERT_EQ(headers.size(), 3u * 46);
    const Bytes& points = chunks["smpl"];
    ASSERT_EQ(points.size(), 2u * (6 + 46 + 6 + 46));
    // Offsets count points, not bytes. Sample 0 runs from 0 to 6 with its loop from 2 to 5; sample
    // 1 starts behind the 46 zeros at 52, so it ends at 58 and loops from 54 to 57.
    for (std::size_t n = 0; n < 2; ++n) {
        const std::size_t at = n * 46;
        const std::uint32_t start = platform::readU32LE(headers, at + 20);
        EXPECT_EQ(start, n * (6 + 46));
        EXPECT_EQ(platform::readU32LE(headers, at + 24), start + 6);
        EXPECT_EQ(platform::readU32LE(headers, at + 28), start + 2);
        EXPECT_EQ(platform::readU32LE(headers, at + 32), start + 5);
        EXPECT_EQ(platform::readU16LE(headers, at + 42), 1 - n) << "linked to the other side";
        for (std::uint32_t point = 0; point < 6 + 46; ++point) {
            const auto value = static_cast<std::int16_t>(platform::readU16LE(points, (start + point) * 2));
            // The values tell which sample was copied: 10 to 15 for the left side and 20 to 25 for
            // the right, then zeros.
            EXPECT_EQ(value, point < 6 ? static_cast<std::int16_t>(10 * (n + 1) + point) : 0);
        }
    }
}

TEST_F(SoundFontCut, TakesTheFallbacksTheSynthesiserTakesAndRefusesWhatItCannotCut) {
    struct Case {
        const char* what;
        Presets played;
        std::vector<int> programs;  // those of the cut's presets, -1 for none cut
    };
    const Case cases[] = {
        {"a bank the font lacks falls back on bank 0", {{8, 5}}, {5}},
        {"a drum kit the font lacks falls back on the first", {{128, 25}}, {0}},
        {"two presets", {{0, 0}, {128, 0}}, {0, 0}},
        {"no preset of the font", {{0, 99}}, {-1}},
        {"no notes at all", {}, {-1}},
    };
    const Bytes font = soundFont(font_);
    for (const Case& c : cases) {
        const auto result = cut(c.played, font);
        if (c.programs == std::vector<int>{-1}) {
            EXPECT_FALSE(result) << c.what;
            continue;
        }
        ASSERT_TRUE(result) << c.what;
        const Bytes phdr = chunksOf(*result)["phdr"];
        ASSERT_EQ(phdr.size(), (c.programs.size() + 1) * 38) << c.what;
        // The program follows the 20-byte name in each record, so the second preset's is at byte
        // 58. The terminal record is left out.
        for (std::size_t n = 0; n < c.programs.size(); ++n)
            EXPECT_EQ(platform::readU16LE(phdr, n * 38 + 20), c.programs[n]);
    }

    auto broken = font_;
    broken.zones[1] = {9};  // a sample the font does not have
    EXPECT_FALSE(cut({{0, 5}}, soundFont(broken)));
    broken = font_;
    broken.samples[1].link = 0;  // a stereo side linked to a mono sample's place, never back
    // Type 4 is a left side and type 1 a mono sample, so the link runs one way, from sample 1 to
    // sample 0. The cut must still succeed.
    broken.samples[1].type = 4;
    broken.samples[0].type = 1;
    EXPECT_TRUE(cut({{0, 5}}, soundFont(broken))) << "the linked sample comes along";
    Bytes truncated = font;
    // The chunk sizes still describe the whole font, so its last chunk now reaches past the end of
    // the file.
    truncated.resize(truncated.size() - 50);
    EXPECT_FALSE(cut({{0, 5}}, truncated));
    EXPECT_FALSE(cut({{0, 5}}, Bytes{'R', 'I', 'F', 'F'}));
}

// Plays two seconds of the song on a synthesiser of its own, with the cut or the whole font, and
// returns the interleaved stereo samples. The library pointer is dereferenced unchecked, so the
// caller must first make sure that it is not null.
std::vector<std::int16_t> rendering(const Bytes& midi, bool cutFont) {
    const platform::FluidLibrary* fluid = platform::fluidLibrary();
    auto synth = platform::MidiSynth::create(*fluid, 44100, 2, platform::kGameSynthQuality);
    EXPECT_TRUE(synth);
    // EXPECT_TRUE notes the failure but carries on, so this return keeps the null synthesiser from
    // being used.
    if (!synth) return {};
    if (cutFont) {
        auto font = platform::cutSoundFont(platform::kGeneralMidiSoundFont, platform::presetsPlayed(midi));
        EXPECT_TRUE(font && synth->loadSoundFont(std::move(*font)));
    } else {
        EXPECT_TRUE(synth->loadSoundFont(platform::kGeneralMidiSoundFont));
    }
    EXPECT_TRUE(synth->loadSong(midi));
    std::vector<std::int16_t> frames(2 * 44100 * 2);
    // One step is 441 frames, 882 samples or 1764 bytes; 200 steps fill the 176400 samples
    // exactly, so the last one does not overrun the buffer.
    for (std::size_t at = 0; at < frames.size(); at += 2 * 441) {
        synth->render(reinterpret_cast<std::uint8_t*>(frames.data() + at), 441 * 4);
    }
    return frames;
}

TEST(CutSoundFont, SoundsExactlyAsTheWholeFontAtAFractionOfItsSize) {
    ASSERT_TRUE(platform::fluidLibrary());
    std::ifstream file(std::string(VADI_TEST_SONGS) + "/chime.mid", std::ios::binary);
    const Bytes midi((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto cut = platform::cutSoundFont(platform::kGeneralMidiSoundFont, platform::presetsPlayed(midi));
    ASSERT_TRUE(cut);
    EXPECT_LT(cut->size(), fs::file_size(platform::kGeneralMidiSoundFont) / 4);
    const auto whole = rendering(midi, false);
    EXPECT_EQ(rendering(midi, true), whole);
    // Two silent or empty renderings would also be equal, so the whole font's must hold more than
    // 1000 clearly audible samples.
    EXPECT_GT(std::count_if(whole.begin(), whole.end(), [](std::int16_t point) { return point > 1000; }), 1000);
}

}  // namespace
