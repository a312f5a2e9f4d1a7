// Writes whole files of every kind each fuzz target reads, cut down to what its reader
// looks at, into <folder>/<target>/: the fuzzers start from real layouts instead of having
// to find them.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/engine/settings_record.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/set_writer.h"
#include "tests/support/song_writer.h"

namespace {

namespace fs = std::filesystem;
using fixture::Bytes;

// A file already within the length comes back unchanged, so a seed is shortened but not padded.
Bytes cut(Bytes bytes, std::size_t length) {
    if (bytes.size() > length) bytes.resize(length);
    return bytes;
}

// Pictures are made by formula rather than drawn, so a set of any plane count and card count can
// be built and comes out the same on each run.
fixture::AmigaSet amigaSet(int planes, bool ham, int cardCount) {
    fixture::AmigaSet set;
    set.planes = planes;
    set.ham = ham;
    set.cardCount = cardCount;
    // Entry 1 is 0x102030 and entry 2 is 0x204060; the steady step keeps the entries distinct, so
    // a mixed-up index shows as another colour.
    for (int i = 0; i < fixture::amigaPaletteSize(planes, ham); ++i) set.palette.push_back(0x102030u * i);
    for (int n = 0; n < cardCount; ++n) {
        fixture::Codes codes(fixture::kPixels);
        // The code rises by one every seven pixels and each picture starts 13 further on: pixel 14
        // of picture 2 gets (2 + 26) % 256 = 28. The remainder keeps it within one byte.
        for (int p = 0; p < fixture::kPixels; ++p) codes[p] = static_cast<std::uint8_t>((p / 7 + n * 13) % 256);
        set.pictures.push_back(codes);
    }
    return set;
}

// A PC set's header with its first `records` records.
std::size_t pcLength(bool paletted, int records) {
    // Two paletted records end at 22 + 2 * 11956 = 23934 bytes, two direct ones at 22 + 2 * 22884
    // = 45790. The result is a length for cut, so it must end exactly on a record boundary.
    return 22 + static_cast<std::size_t>(records) * (paletted ? 11956 : 22884);
}

// After the 22 bytes come three bytes for each palette entry, then 1430 bytes per plane of each
// picture. Two pictures of eight planes add 2 * 1430 * 8 = 22880 bytes to the header and palette.
// The planes and ham given here must match those the set was built with, or the cut falls inside a
// picture.
std::size_t amigaLength(int planes, bool ham, int pictures) {
    return 22 + 3 * static_cast<std::size_t>(fixture::amigaPaletteSize(planes, ham)) +
           static_cast<std::size_t>(pictures) * 1430 * planes;
}

// The target is the subfolder main writes into and the name is the file inside it, so a name has
// to be unique only within its target.
struct Seed {
    std::string target;
    std::string name;
    Bytes bytes;
};

// Each whole set is built once and then shared by several targets. Targets that read a single
// layout get two pictures, the header target gets two or four, and the sheet target gets the files
// uncut.
std::vector<Seed> cardSetSeeds() {
    const auto pictures = fixture::testPictures(57);
    const Bytes paletted = fixture::pcPalettedSet(pictures);
    const Bytes direct = fixture::pcDirectSet(pictures);
    const Bytes indexed8 = fixture::amigaSet(amigaSet(8, false, 59));
    const Bytes indexed4 = fixture::amigaSet(amigaSet(4, false, 59));
    const Bytes ham6 = fixture::amigaSet(amigaSet(6, true, 60));
    const Bytes ham8 = fixture::amigaSet(amigaSet(8, true, 59));
    // Longer than the old 1,400,000-byte buffer: the read then follows the pictures' extent.
    const Bytes longHam8 = fixture::amigaSet(amigaSet(8, true, 130));
    // By the formula in amigaLength, 130 HAM pictures of eight planes take 130 * 1430 * 8 =
    // 1,487,200 bytes, while 59 take only 674,960. That is why the long set has its own card
    // count.
    return {
        {"pc_paletted", "two_records", cut(paletted, pcLength(true, 2))},
        {"pc_direct", "two_records", cut(direct, pcLength(false, 2))},
        {"amiga_planar", "eight_planes", cut(indexed8, amigaLength(8, false, 2))},
        {"amiga_planar", "four_planes", cut(indexed4, amigaLength(4, false, 2))},
        {"amiga_ham", "ham6", cut(ham6, amigaLength(6, true, 2))},
        {"amiga_ham", "ham8", cut(ham8, amigaLength(8, true, 2))},
        {"cardset_header", "pc_paletted", cut(paletted, pcLength(true, 2))},
        {"cardset_header", "pc_direct", cut(direct, pcLength(false, 2))},
        {"cardset_header", "amiga_indexed", cut(indexed4, amigaLength(4, false, 4))},
        {"cardset_header", "ham6", cut(ham6, amigaLength(6, true, 4))},
        {"cardset_sheet", "pc_paletted", paletted},
        {"cardset_sheet", "pc_direct", direct},
        {"cardset_sheet", "amiga_indexed", indexed4},
        {"cardset_sheet", "ham6_60_pictures", ham6},
        {"cardset_sheet", "ham8_long", longHam8},
    };
}

// The 86x128 paletted picture is written both plain and run-length coded, so those two seeds
// differ in their coding and not in their image.
std::vector<Seed> pictureSeeds() {
    const auto paletted = bmp_fixture::testPalettedPicture(0, 88, 130);
    const auto small = bmp_fixture::testPalettedPicture(0, 86, 128);
    return {
        {"converter", "paletted_88x130", bmp_fixture::bmpBytes(paletted)},
        {"converter", "paletted_86x128", bmp_fixture::bmpBytes(small)},
        {"converter", "rle8_86x128", bmp_fixture::rle8BmpBytes(small, bmp_fixture::rle8Stream(small))},
        {"converter", "direct_86x128", bmp_fixture::bmpBytes(bmp_fixture::testDirectPicture(0, 86, 128))},
    };
}

// The bytes come from the record's own setters, not from a layout spelled out here, so the seeds
// follow SettingsRecord when its layout changes.
Bytes settingsFile(engine::GameVariant variant) {
    engine::SettingsRecord record;
    record.setOptionDefaults(0x2E6B0E);
    record.setCardSetName("harrow.vxc");
    record.setVariantSetting(variant);
    return {record.bytes().begin(), record.bytes().end()};
}

// The last line gets its CR LF too, and an empty list gives an empty file.
Bytes textFile(const std::vector<std::string>& lines) {
    Bytes bytes;
    for (const std::string& line : lines) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    return bytes;
}

std::vector<Seed> gameFileSeeds() {
    std::vector<std::string> table(10, "VEXA");
    // The loop gives ten scores, 350, 315 and so on down to 35, because the next value, 0, is
    // below 20. With the ten names before them that makes 20 lines.
    for (int score = 350; score >= 20; score -= 35) table.push_back(std::to_string(score));
    table.resize(20, "20");
    // Copied before the times are added, so this seed holds names and scores only.
    const std::vector<std::string> older = table;
    for (int time = 10; time <= 100; time += 10) table.push_back(std::to_string(time));
    return {
        {"settings", "klondike", settingsFile(engine::GameVariant::Klondike)},
        {"settings", "quatro", settingsFile(engine::GameVariant::Quatro)},
        {"high_score", "thirty_lines", textFile(table)},
        {"high_score", "twenty_lines", textFile(older)},
        {"playlist", "three_songs", textFile({"/home/player/music/Waltz.mid", "Evening.mp3", "songs/Rondo.MID"})},
        {"game_log", "three_games",
         textFile({"deal,finished,variant,level,score mode,result,seconds,score,help,winnable",
                   "1000000000,2026-12-15 23:40:12,Klondike,Hard,Normal,won,312,655,undo hint,yes",
                   "1000000073,2026-12-15 23:51:02,Quatro,-,-,lost,95,0,,unknown",
                   "1000000100,2026-12-16 00:02:40,Klondike,Medium,Vegas,lost,240,-37,verdict,pending"})},
    };
}

// The first track selects bank 8 and program 5 before its note. The second has a track name to
// step over and program 32 on the next channel. The third has a system exclusive message, then
// notes on the drum channel, the second of them without a status byte, as running status allows.
std::vector<Seed> songSeeds() {
    const Bytes song = fixture::midiFile({{0, 0xB0, 0, 8, 0, 0xC0, 5, 0, 0x90, 60, 64, 96, 0x80, 60, 0},
                                          {0, 0xFF, 0x03, 4, 'b', 'a', 's', 's', 48, 0xC1, 32, 0, 0x91, 36, 80},
                                          {0, 0xF0, 3, 0x7E, 0x7F, 0xF7, 0, 0x99, 36, 100, 24, 38, 100}});
    return {
        {"midi_presets", "three_tracks", song},
        {"midi_presets", "riff_wrapped", fixture::riffMidi(song)},
        {"sound_font_cut", "three_presets", fixture::soundFont(fixture::threePresetFont())},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // The four lists are complete before the first file is written. Creating a folder that already
    // exists is no error, so seeds of one target can share it.
    for (const auto& seeds : {cardSetSeeds(), pictureSeeds(), gameFileSeeds(), songSeeds()}) {
        for (const Seed& seed : seeds) {
            const fs::path folder = fs::path(argv[1]) / seed.target;
            fs::create_directories(folder);
            fixture::writeFile((folder / seed.name).string(), seed.bytes);
        }
    }
    return 0;
}
