/*
 * Checks the texts and flags that the viewer's catalog shows for a card set. Each set is built in
 * memory, written to a temporary file, read back through ReadCardSetInfo and turned into facts,
 * which are compared field by field. The expected values are literal strings, so a change in
 * formatting fails as well as a wrong number.
 */
#include "viewer/core/catalog_facts.h"

#include <gtest/gtest.h>

#include "tests/support/set_writer.h"
#include "tests/support/temp_path.h"

namespace {

// Palette and pictures stay empty and are written as black and code 0, since these tests look at
// header values alone.
fixture::Bytes amigaSet(int planes, bool ham, int cardCount) {
    fixture::AmigaSet set;
    set.planes = planes;
    set.ham = ham;
    set.cardCount = cardCount;
    return fixture::amigaSet(set);
}

// The facts as the catalog reads them: from the file's first 40 bytes.
viewer::CatalogFacts factsOfFile(const fixture::Bytes& bytes) {
    const fixture::TempPath path("set.vxc");
    fixture::writeFile(path.str(), bytes);
    return viewer::CatalogFactsOf(cardset::ReadCardSetInfo(path.str()));
}

TEST(CatalogFactsTest, ShowsWhatEachKindOfSetIs) {
    struct Case {
        const char* name;
        fixture::Bytes file;
        viewer::CatalogFacts facts;
    };
    const auto pictures = fixture::testPictures(57, 16);
    // An Amiga set's length is its palette plus its pictures: 5 planes give 32 * 3 + 59 * 7150 =
    // 421946, and HAM6 with 16 palette entries gives 48 + 60 * 8580 = 514848. Stripping is offered
    // above 59 pictures, on Amiga sets only. The PC set claiming 70 is given 57 pictures, so the
    // count shown is the header's.
    const Case cases[] = {
        {"PC paletted", fixture::pcPalettedSet(pictures), {"57", "256", "PC", "0", "0", false, false}},
        {"PC direct colour", fixture::pcDirectSet(pictures), {"57", "65536", "PC", "0", "0", false, false}},
        {"PC claiming 70 pictures", fixture::pcPalettedSet(pictures, 70), {"70", "256", "PC", "0", "0", false, false}},
        {"Amiga planar", amigaSet(8, false, 59), {"59", "256", "Amiga", "11440", "675728", true, false}},
        {"Amiga, 5 planes", amigaSet(5, false, 59), {"59", "32", "Amiga", "7150", "421946", true, false}},
        {"HAM6, 60 pictures", amigaSet(6, true, 60), {"60", "HAM6", "Amiga", "8580", "514848", true, true}},
        {"HAM8, 70 pictures", amigaSet(8, true, 70), {"70", "HAM8", "Amiga", "11440", "800992", true, true}},
        {"not a card set", fixture::Bytes(100, 'x'), {"", "", "Unknown", "", "", false, false}},
        {"empty file", {}, {"", "", "Unknown", "", "", false, false}},
    };
    for (const Case& c : cases) {
        const viewer::CatalogFacts facts = factsOfFile(c.file);
        EXPECT_EQ(facts.numberOfCards, c.facts.numberOfCards) << c.name;
        EXPECT_EQ(facts.numberOfColours, c.facts.numberOfColours) << c.name;
        EXPECT_EQ(facts.typeOfSet, c.facts.typeOfSet) << c.name;
        EXPECT_EQ(facts.cardLength, c.facts.cardLength) << c.name;
        EXPECT_EQ(facts.cardSetLength, c.facts.cardSetLength) << c.name;
        EXPECT_EQ(facts.lengthsShown, c.facts.lengthsShown) << c.name;
        EXPECT_EQ(facts.stripOffered, c.facts.stripOffered) << c.name;
    }
}

TEST(CatalogFactsTest, ShowsTheLowBitsOfLengthsTooLongForTheirFields) {
    fixture::Bytes set = amigaSet(8, false, 59);
    // The lengths are big-endian, so these two bytes lie above the part shown, and the texts stay
    // those of the unchanged set.
    set[4] = 0x12;  // cardSetLength: only bytes 5-7 are shown
    set[9] = 0x01;  // cardLength: only bytes 10-11 are shown
    const viewer::CatalogFacts facts = factsOfFile(set);
    EXPECT_EQ(facts.cardSetLength, "675728");
    EXPECT_EQ(facts.cardLength, "11440");
}

}  // namespace
