/*
 * Runs whole conversions through the four writers and inspects the bytes of the card set they
 * produce. Most tests write a 57-picture series into a temporary folder, spoil one picture or the
 * output path, run the converter and compare messages, progress and file contents. The
 * parameterised tests take what differs between writers from one table of facts; the rest deal
 * with a single writer or a chosen pair. Small helpers read little-endian numbers and colour words
 * from a record, so the expectations here rest on the file layout itself.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "conversion_run.h"
#include "converter/core/card_set_layout.h"
#include "platform/save_fault.h"
#include "tests/support/temp_folder.h"

using bmp_fixture::Bytes;
using bmp_fixture::recordOf;
using converter::WriterKind;

namespace {

// What distinguishes one writer's output and messages from another's; each parameterised test runs
// once per entry.
struct WriterFacts {
    WriterKind kind;
    // A 22-byte header and 57 records: 22 + 57 * 11956 = 681514 for paletted sets, 22 + 57 * 22884
    // = 1304410 for direct ones.
    std::size_t length;
    Bytes magic;
    int pixelFormat;
    // A record is 4 bytes followed by its pixels: 4 + 512 + 11440 = 11956 with a palette of 256
    // words and one byte a pixel, 4 + 22880 = 22884 with two bytes a pixel.
    std::uint32_t recordSize;
    const char* sizeMessage;
    const char* depthMessage;
};

// Copy and framed writers of the same depth share layout and length and differ only in the size
// they ask for, and so in their size message.
const WriterFacts kFacts[] = {
    {WriterKind::PalettedCopy,
     681514,
     {'P', 'C', 'V', 'E', 'X', 'A', 'D', ' '},
     8,
     11956,
     "This file has not the size 88x130",
     "This is not a 8 bits BMP file"},
    {WriterKind::PalettedFramed,
     681514,
     {'P', 'C', 'V', 'E', 'X', 'A', 'D', ' '},
     8,
     11956,
     "This file has not the size 86x128",
     "This is not a 8 bits BMP file"},
    {WriterKind::DirectCopy,
     1304410,
     {'P', 'C', 'V', 'E', 'X', 'A', 0, 0},
     16,
     22884,
     "This file has not the size 88x130",
     "This is not a 24 bits BMP file"},
    {WriterKind::DirectFramed,
     1304410,
     {'P', 'C', 'V', 'E', 'X', 'A', 0, 0},
     16,
     22884,
     "This file has not the size 86x128 (1)",
     "This is not a 24 bits BMP file"},
};

// Little-endian; the four bytes from the offset on must lie inside the span. The top byte is
// widened to unsigned before the shift, as a value of 128 or more would otherwise reach the sign
// bit of an int.
std::uint32_t u32At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
std::uint16_t u16At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Also true for an empty span, so callers that care about the length check it separately.
bool allZero(std::span<const std::uint8_t> bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

// Packs 0xRRGGBB into five bits a channel, red highest, dropping the low three bits of each.
// 0xC80810 gives 25, 1 and 2, and so 25 * 1024 + 1 * 32 + 2 = 0x6422.
std::uint16_t wordOf(std::uint32_t rgb) {
    return static_cast<std::uint16_t>(((rgb >> 19) & 31) << 10 | ((rgb >> 11) & 31) << 5 | ((rgb >> 3) & 31));
}

// The colour word a record shows at (x, y), through its palette when it has one.
std::uint16_t wordAt(std::span<const std::uint8_t> record, WriterKind kind, int x, int y) {
    // Pixel (1, 2) is number 2 * 88 + 1 = 177. A direct record has its word at 4 + 354 = 358; a
    // paletted one has its index at 516 + 177 = 693, and that index selects a word in the palette
    // starting at 4.
    if (!converter::isPaletted(kind)) return u16At(record, 4 + 2 * (y * 88 + x));
    return u16At(record, 4 + 2 * record[516 + y * 88 + x]);
}

class EveryWriter : public ::testing::TestWithParam<WriterFacts> {};

}  // namespace

TEST_P(EveryWriter, WritesTheWholeSeriesWithItsHeader) {
    const WriterFacts& facts = GetParam();
    fixture::TempFolder folder;
    const std::string first = bmp_fixture::writeSeries(folder.str(), "deck", bmp_fixture::testSeries(facts.kind));
    converter::Converter converter;
    const auto run = bmp_fixture::runConversion(converter, first, facts.kind, {}, folder.str());

    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(run.result.picturesConverted, 57);
    EXPECT_TRUE(run.result.fileWritten);
    std::vector<int> progress;
    for (int k = 1; k <= 57; ++k) progress.push_back(k);
    // Progress counts the pictures from 1 and closes with a single 0.
    progress.push_back(0);
    EXPECT_EQ(run.progress, progress);

    ASSERT_EQ(run.file.size(), facts.length);
    EXPECT_TRUE(std::equal(facts.magic.begin(), facts.magic.end(), run.file.begin()));
    // The header gives the size of all the records together at offset 8 and the pixel bytes of one
    // picture at offset 12: 88 * 130 = 11440, doubled for two-byte pixels.
    EXPECT_EQ(u32At(run.file, 8), 57 * facts.recordSize);
    EXPECT_EQ(u32At(run.file, 12), facts.pixelFormat == 8 ? 11440u : 22880u);
    EXPECT_EQ(u16At(run.file, 16), 88);
    EXPECT_EQ(u16At(run.file, 18), 130);
    EXPECT_EQ(run.file[20], facts.pixelFormat);
    EXPECT_EQ(run.file[21], 57);
    for (int k = 0; k < 57; ++k) {
        const auto record = recordOf(run.file, facts.kind, k);
        // Each record opens with the largest x and y, one less than the width and height in the
        // header.
        EXPECT_EQ(u16At(record, 0), 87) << k;
        EXPECT_EQ(u16At(record, 2), 129) << k;
    }
}

// A picture that is gone, or that is a named pipe or a folder, is one that cannot be
// opened: nothing waits for it.
TEST_P(EveryWriter, StopsAtAPictureThatCannotBeOpenedAndStillWritesTheFullLength) {
    const WriterFacts& facts = GetParam();
    for (const std::string standIn : {"nothing", "a named pipe", "a folder"}) {
        SCOPED_TRACE(standIn);
        fixture::TempFolder folder;
        const std::string first = bmp_fixture::writeSeries(folder.str(), "deck", bmp_fixture::testSeries(facts.kind));
        const std::string picture = folder.file("deck23.bmp");
        // The picture goes first in each case, which frees its path for the pipe or folder that
        // takes its place.
        std::filesystem::remove(picture);
        if (standIn == "a named pipe") {
            ASSERT_EQ(::mkfifo(picture.c_str(), 0600), 0);
        }
        if (standIn == "a folder") std::filesystem::create_directory(picture);
        converter::Converter converter;
        const auto run = bmp_fixture::runConversion(converter, first, facts.kind, {}, folder.str());

        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_EQ(run.messages[0].text, "Error opening BMP file !!");
        // Messages about a single picture carry its path as the caption, not the general "System
        // error".
        EXPECT_EQ(run.messages[0].caption, picture);
        EXPECT_EQ(run.result.picturesConverted, 23);
        // Progress for a picture is reported before it is opened, so 24 appears although only
        // pictures 0 to 22 were converted.
        EXPECT_EQ(run.progress.size(), 25u);  // 1 to 24, then 0
        EXPECT_EQ(run.progress[23], 24);
        ASSERT_EQ(run.file.size(), facts.length);
        // Checking the last good record as well shows that the zeros begin exactly at the failed
        // picture.
        EXPECT_FALSE(allZero(recordOf(run.file, facts.kind, 22)));
        for (int k = 23; k < 57; ++k) EXPECT_TRUE(allZero(recordOf(run.file, facts.kind, k))) << k;
    }
}

TEST_P(EveryWriter, RefusesAPictureOfTheWrongKind) {
    const WriterFacts& facts = GetParam();
    const bool framed = converter::isFramed(facts.kind);
    // Swaps the two sizes, so the picture has the dimensions that the other kind of writer would
    // take.
    bmp_fixture::PalettedPicture wrongSize = bmp_fixture::testPalettedPicture(5, framed ? 88 : 86, framed ? 130 : 128);
    bmp_fixture::PalettedPicture wrongDepth = bmp_fixture::testPalettedPicture(5, framed ? 86 : 88, framed ? 128 : 130);
    // Keeps the right size and changes only the depth, so that the depth message is the one to
    // appear.
    wrongDepth.bitsPerPixel = converter::isPaletted(facts.kind) ? 24 : 8;
    // Picture 5 of the proper series with one letter of its signature changed; size and depth
    // still fit the writer.
    Bytes noSignature = bmp_fixture::testSeries(facts.kind)[5];
    noSignature[1] = 'A';
    // Ends inside what the writer reads as the header, which makes this a reading error and not a
    // wrong picture.
    Bytes shortHeader = bmp_fixture::testSeries(facts.kind)[5];
    shortHeader.resize(61);
    struct Case {
        Bytes picture;
        const char* message;
    };
    const Case cases[] = {{bmpBytes(wrongSize), facts.sizeMessage},
                          {bmpBytes(wrongDepth), facts.depthMessage},
                          {noSignature, "This is not a BMP file"},
                          {shortHeader, "Error reading BMP file !!"}};
    for (const Case& c : cases) {
        fixture::TempFolder folder;
        auto pictures = bmp_fixture::testSeries(facts.kind);
        pictures[5] = c.picture;
        const std::string first = bmp_fixture::writeSeries(folder.str(), "deck", pictures);
        converter::Converter converter;
        const auto run = bmp_fixture::runConversion(converter, first, facts.kind, {}, folder.str());
        ASSERT_EQ(run.messages.size(), 1u) << c.message;
        EXPECT_EQ(run.messages[0].text, c.message);
        EXPECT_EQ(run.messages[0].caption, folder.file("deck05.bmp"));
        // Pictures 0 to 4 are done by then, and the conversion stops at the refused one.
        EXPECT_EQ(run.result.picturesConverted, 5);
        ASSERT_EQ(run.file.size(), facts.length);
        // Unlike a run whose first picture is refused, this one has its header in place, since
        // earlier pictures were converted.
        EXPECT_TRUE(std::equal(facts.magic.begin(), facts.magic.end(), run.file.begin()));
        EXPECT_TRUE(allZero(recordOf(run.file, facts.kind, 5))) << c.message;
    }
}

// The writer is chosen from the first picture when the series is opened; an artist who then
// saves that picture anew in another depth meets the same check when Create reads it.
TEST_P(EveryWriter, AFirstPictureChangedSinceOpenIsCheckedAgain) {
    const WriterFacts& facts = GetParam();
    const bool framed = converter::isFramed(facts.kind);
    bmp_fixture::PalettedPicture changed = bmp_fixture::testPalettedPicture(0, framed ? 86 : 88, framed ? 128 : 130);
    changed.bitsPerPixel = converter::isPaletted(facts.kind) ? 24 : 8;
    fixture::TempFolder folder;
    const std::string first = bmp_fixture::writeSeries(folder.str(), "deck", bmp_fixture::testSeries(facts.kind));
    // Overwrites the first picture after the series is laid out; the run below is still given the
    // writer that suited the old one.
    bmp_fixture::writeFile(first, bmpBytes(changed));
    converter::Converter converter;
    const auto run = bmp_fixture::runConversion(converter, first, facts.kind, {}, folder.str());
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, facts.depthMessage);
    EXPECT_EQ(run.messages[0].caption, first);
    EXPECT_EQ(run.result.picturesConverted, 0);
    // The output has its full length even though not one picture was converted.
    EXPECT_EQ(run.file.size(), facts.length);
}

INSTANTIATE_TEST_SUITE_P(Writers, EveryWriter, ::testing::ValuesIn(kFacts));

// With the very first picture refused, even the file header stays zero, so the output has the
// right length but no magic.
TEST(Writer, FourBitFirstPictureLeavesAnAllZeroFile) {
    fixture::TempFolder folder;
    auto pictures = bmp_fixture::testSeries(WriterKind::PalettedCopy);
    auto fourBit = bmp_fixture::testPalettedPicture(0, 88, 130);
    fourBit.bitsPerPixel = 4;
    pictures[0] = bmpBytes(fourBit);
    const std::string first = bmp_fixture::writeSeries(folder.str(), "deck", pictures);
    converter::Converter converter;
    const auto run = bmp_fixture::runConversion(converter, first, WriterKind::PalettedCopy, {}, folder.str());
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, "This is not a 8 bits BMP file");
    EXPECT_EQ(run.messages[0].caption, first);
    ASSERT_EQ(run.file.size(), 681514u);
    EXPECT_TRUE(allZero(run.file));
}

TEST(Writer, PalettedCopyKeepsColourTableAndIndicesWhateverTheOptions) {
    fixture::TempFolder folder;
    auto pictures = bmp_fixture::testSeries(WriterKind::PalettedCopy);
    auto small = bmp_fixture::testPalettedPicture(7, 88, 130);
    // Only 20 colours are stored, and the indices are folded into 0 to 19 so that none points past
    // the table.
    small.colourTable.resize(20);
    small.coloursUsed = 20;
    for (auto& index : small.indices) index %= 20;
    pictures[7] = bmpBytes(small);
    const std::string first = bmp_fixture::writeSeries(folder.str(), "deck", pictures);
    converter::Converter converter;
    const auto plain = bmp_fixture::runConversion(converter, first, WriterKind::PalettedCopy, {}, folder.str());
    // A white border and small symbols would change a framed picture; the copy writer must give
    // the same bytes with and without them.
    const auto styled = bmp_fixture::runConversion(converter, first, WriterKind::PalettedCopy,
                                                   {true, converter::SymbolMode::SmallAll}, folder.str());
    EXPECT_EQ(plain.file, styled.file);

    const auto record = recordOf(plain.file, WriterKind::PalettedCopy, 7);
    for (int i = 0; i < 256; ++i) {
        // Palette words beyond the stored colours must be zero, not left over from the picture
        // converted before.
        EXPECT_EQ(u16At(record, 4 + 2 * i), i < 20 ? wordOf(small.colourTable[i]) : 0) << i;
    }
    // Indices pass through unchanged and with the top row first, as in the source picture.
    for (int y = 0; y < 130; ++y) {
        for (int x = 0; x < 88; ++x) ASSERT_EQ(record[516 + y * 88 + x], small.indices[y * 88 + x]) << x << "," << y;
    }
}

TEST(Writer, FramedWritersOneAfterTheOtherDrawTheChosenBorder) {
    fixture::TempFolder paletted;
    fixture::TempFolder direct;
    const std::string palettedFirst =
        bmp_fixture::writeSeries(paletted.str(), "deck", bmp_fixture::testSeries(WriterKind::PalettedFramed));
    // The direct series is written into a sub-folder, so both outputs live side by side.
    std::filesystem::create_directories(direct.file("d"));
    const std::string directFirst =
        bmp_fixture::writeSeries(direct.file("d"), "deck", bmp_fixture::testSeries(WriterKind::DirectFramed));
    // One converter serves all six runs, switching depth each time and border colour between
    // rounds, so anything kept from an earlier run would show in a later one. Going back to black
    // at the end tests the change in both directions.
    converter::Converter converter;
    for (const bool white : {false, true, false}) {
        const converter::ConversionOptions options{white, converter::SymbolMode::BigRight};
        for (const auto& [kind, first, out] : {std::tuple{WriterKind::PalettedFramed, palettedFirst, paletted.str()},
                                               std::tuple{WriterKind::DirectFramed, directFirst, direct.str()}}) {
            const auto run = bmp_fixture::runConversion(converter, first, kind, options, out);
            ASSERT_EQ(run.result.picturesConverted, 57);
            // 0x7FFF is 31 in each of the three channels; both writers store the border as such a
            // word, one of them through its palette.
            const std::uint16_t border = white ? 0x7FFF : 0x0000;
            // Samples the first, a middle and the last face (1, 26, 52) together with pictures
            // outside the faces (0, 53, 56).
            for (const int k : {0, 1, 26, 52, 53, 56}) {
                const auto record = recordOf(run.file, kind, k);
                for (int x = 0; x < 88; ++x) {
                    ASSERT_EQ(wordAt(record, kind, x, 0), border) << k << " x " << x;
                    ASSERT_EQ(wordAt(record, kind, x, 129), border) << k << " x " << x;
                }
                for (int y = 0; y < 130; ++y) {
                    ASSERT_EQ(wordAt(record, kind, 0, y), border) << k << " y " << y;
                    ASSERT_EQ(wordAt(record, kind, 87, y), border) << k << " y " << y;
                }
                // The frame also covers the pixel diagonally inside each corner.
                for (const auto& [x, y] : {std::pair{1, 1}, {86, 1}, {1, 128}, {86, 128}}) {
                    EXPECT_EQ(wordAt(record, kind, x, y), border) << k << " at " << x << "," << y;
                }
                // Symbols on faces only: inside the upper box the back and the marks keep the picture.
                const bool face = k >= 1 && k <= 52;
                // A point inside the upper symbol box but off the frame. On a face it is white
                // whatever the border colour; elsewhere the picture shows through, and the test
                // pictures are not white there.
                const std::uint16_t boxBackground = wordAt(record, kind, 77, 2);
                EXPECT_EQ(boxBackground == 0x7FFF, face) << k;
            }
        }
    }
}

TEST(Writer, ShortPictureKeepsTheLastRowReadWithoutAMessage) {
    const auto picture = bmp_fixture::testPalettedPicture(0, 88, 130);
    // Rows are counted from the top, as in a record, although the file stores them from the bottom
    // up.
    const auto sourceIndex = [&](int row, int x) { return picture.indices[row * 88 + x]; };
    // Pixel rows follow the 54 header bytes and a colour table of 200 entries of 4 bytes, so they
    // start at byte 854.
    const std::size_t rowsStart = 54 + 4 * 200;
    struct Case {
        int wholeRows;  // source rows read whole; 40 bytes of the next one follow
        // Gives the index expected at column x of the cut row and of the rows above it, which all
        // look alike.
        std::uint8_t (*expected)(const std::function<std::uint8_t(int, int)>& source, int x);
    };
    const Case cases[] = {
        // Row 10 is cut: the rest of it and every row after show row 10's start and row 9's end.
        {10, [](const auto& source, int x) { return x < 40 ? source(119, x) : source(120, x); }},
        // The first row is cut: where nothing was read the row stays zero.
        {0, [](const auto& source, int x) { return x < 40 ? source(129, x) : std::uint8_t{0}; }},
    };
    for (const Case& c : cases) {
        fixture::TempFolder folder;
        auto pictures = bmp_fixture::testSeries(WriterKind::PalettedCopy);
        // With ten whole rows the file ends after 854 + 880 + 40 = 1774 bytes, 40 pixels into the
        // eleventh row.
        pictures[0].resize(rowsStart + static_cast<std::size_t>(c.wholeRows) * 88 + 40);
        const std::string first = bmp_fixture::writeSeries(folder.str(), "deck", pictures);
        converter::Converter converter;
        const auto run = bmp_fixture::runConversion(converter, first, WriterKind::PalettedCopy, {}, folder.str());
        // A picture cut short in its pixels passes without a message; only a cut in the header is
        // reported as an error.
        EXPECT_TRUE(run.messages.empty());
        EXPECT_EQ(run.result.picturesConverted, 57);
        const auto record = recordOf(run.file, WriterKind::PalettedCopy, 0);
        // Source row j (bottom first) is picture row 129 - j.
        const int lastCutRow = 129 - c.wholeRows;
        for (int recordRow = 0; recordRow <= lastCutRow; ++recordRow) {
            for (int x = 0; x < 88; ++x) {
                ASSERT_EQ(record[516 + recordRow * 88 + x], c.expected(sourceIndex, x)) << recordRow << "," << x;
            }
        }
        for (int recordRow = lastCutRow + 1; recordRow < 130; ++recordRow) {
            for (int x = 0; x < 88; ++x) ASSERT_EQ(record[516 + recordRow * 88 + x], sourceIndex(recordRow, x));
        }
    }
}

TEST(Writer, HostileHeaderFieldsDoNotLeadTheReadingAstray) {
    // A colour count beyond 256 reads 256 entries; the pixel-data offset and a
    // compression other than RLE8 are not consulted.
    auto clean = bmp_fixture::testPalettedPicture(3, 86, 128);
    // The table is filled up to 256 entries because the spoiled copy makes the reader take 256;
    // with fewer, it would read pixel bytes as colours and the two outputs would differ.
    clean.colourTable.resize(256, 0x808080);
    clean.coloursUsed = 256;
    Bytes hostile = bmpBytes(clean);
    for (int i = 0; i < 4; ++i) {
        hostile[10 + i] = 0xFF;  // pixel-data offset
        // Gives a colour count of 0xFFFFFFFF, which has to be limited to 256.
        hostile[46 + i] = 0xFF;  // colours used
    }
    hostile[30] = 2;    // compression RLE4, which no 8-bit picture can have
    hostile[2] = 0xFF;  // file size

    Bytes outputs[2];
    for (int n = 0; n < 2; ++n) {
        fixture::TempFolder folder;
        auto pictures = bmp_fixture::testSeries(WriterKind::PalettedFramed);
        // Both runs use the same series apart from picture 3, so a difference in the output can
        // only come from the altered header fields.
        pictures[3] = n == 0 ? bmpBytes(clean) : hostile;
        const std::string first = bmp_fixture::writeSeries(folder.str(), "deck", pictures);
        converter::Converter converter;
        const auto run = bmp_fixture::runConversion(converter, first, WriterKind::PalettedFramed, {}, folder.str());
        EXPECT_TRUE(run.messages.empty());
        outputs[n] = run.file;
    }
    // Settles the length first, so that two empty outputs could not pass as equal.
    ASSERT_EQ(outputs[0].size(), 681514u);
    EXPECT_EQ(outputs[0], outputs[1]);
}

TEST(Writer, ReportsAnOutputThatCannotBeCreatedAndLeavesTheOldFile) {
    fixture::TempFolder folder;
    const std::string first =
        bmp_fixture::writeSeries(folder.str(), "deck", bmp_fixture::testSeries(WriterKind::DirectCopy));
    converter::Converter converter;
    // The output folder does not exist, so the set cannot be created there.
    const auto missing = bmp_fixture::runConversion(converter, first, WriterKind::DirectCopy, {}, folder.file("gone"));
    EXPECT_FALSE(missing.result.fileWritten);
    ASSERT_EQ(missing.messages.size(), 1u);
    EXPECT_EQ(missing.messages[0].text, "Error opening vxc file !!");
    EXPECT_EQ(missing.messages[0].caption, "System error");
    // Progress returns to 0 even when the output fails.
    EXPECT_EQ(missing.progress.back(), 0);

    // A folder now occupies the name of the output file; it must be reported like the missing
    // folder and still be there afterwards.
    std::filesystem::create_directories(folder.file("out/cardset.vxc"));
    const auto blocked = bmp_fixture::runConversion(converter, first, WriterKind::DirectCopy, {}, folder.file("out"));
    EXPECT_FALSE(blocked.result.fileWritten);
    ASSERT_EQ(blocked.messages.size(), 1u);
    EXPECT_EQ(blocked.messages[0].text, "Error opening vxc file !!");
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("out/cardset.vxc")));
}

TEST(Writer, AFailureAtAnyStepOfTheSaveKeepsTheOlderCardSet) {
    fixture::TempFolder folder;
    // Ten bytes that no writer would produce, so it is plain afterwards whether the old file
    // survived.
    const Bytes older(10, 0xAB);
    bmp_fixture::writeFile(folder.file("cardset.vxc"), older);
    const std::string first =
        bmp_fixture::writeSeries(folder.str(), "deck", bmp_fixture::testSeries(WriterKind::DirectCopy));
    converter::Converter converter;
    for (const auto step : {platform::SaveStep::ReadPermissions, platform::SaveStep::CreateTemporary,
                            platform::SaveStep::Write, platform::SaveStep::Sync, platform::SaveStep::Rename}) {
        // Made anew in each pass, so that each run meets a failure at one chosen step of the save.
        platform::SaveFault fault(step);
        const auto run = bmp_fixture::runConversion(converter, first, WriterKind::DirectCopy, {}, folder.str());
        EXPECT_FALSE(run.result.fileWritten);
        ASSERT_EQ(run.messages.size(), 1u);
        // Faults inside the save get the writing message; an output path that cannot be used gets
        // the opening one.
        EXPECT_EQ(run.messages[0].text, "Error writing vxc file !!");
        EXPECT_EQ(run.file, older);
    }
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.str())) ++entries;
    // 57 pictures and the old set: five failed saves have left no temporary file in the folder.
    EXPECT_EQ(entries, 58u);
}

TEST(Writer, ReplacesAnOlderCardSet) {
    fixture::TempFolder folder;
    bmp_fixture::writeFile(folder.file("cardset.vxc"), Bytes(10, 0xAB));
    const std::string first =
        bmp_fixture::writeSeries(folder.str(), "deck", bmp_fixture::testSeries(WriterKind::PalettedFramed));
    converter::Converter converter;
    const auto run = bmp_fixture::runConversion(converter, first, WriterKind::PalettedFramed, {}, folder.str());
    EXPECT_TRUE(run.result.fileWritten);
    // The old set had ten bytes, so the full length shows that it was replaced and not merely left
    // in place.
    EXPECT_EQ(run.file.size(), 681514u);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.str())) ++entries;
    EXPECT_EQ(entries, 58u);  // the pictures and the set, no temporary left behind
}
