/*
 * Checks how the pictures of a set are laid out in a strip whose number of columns follows from
 * the width of the work area. Each test uses pictures of one solid colour, so a few pixels are
 * enough to check a slot, and writes the expected layout as a map from slot to picture. A shared
 * helper then walks the whole grid, including the slots that must be filled or stay black.
 */
#include <gtest/gtest.h>

#include <map>

#include "cardset/cardset.h"
#include "tests/support/set_writer.h"
#include "tests/support/temp_path.h"

namespace {

using fixture::rgbAt;

// Red is in the lowest byte: 16 + 64 * 256 + 128 * 65536 = 8405008. kFillRgb is the same colour
// with red in the highest byte, as the pixels hold it.
constexpr std::uint32_t kFillPacked = 8405008;  // red 16, green 64, blue 128
constexpr std::uint32_t kFillRgb = 0x104080;

cardset::SheetLoadResult loadStrip(const fixture::Bytes& bytes, int workArea, bool useSetColour = false) {
    const fixture::TempPath path("set.vxc");
    fixture::writeFile(path.str(), bytes);
    return cardset::LoadCardStrip(path.str(), workArea, kFillPacked, useSetColour);
}

// What a slot holds: a picture number, the fill colour (-1) or nothing (-2, black).
constexpr int kFill = -1;
// Both marks are negative so that they cannot be mistaken for picture numbers. A slot left out of
// a map counts as black too.
constexpr int kBlack = -2;

// With 11 columns the first 53 pictures end at slot 52, in the row of slots 44 to 54. The last
// four start a new row at slot 55, hence p + 2, and fill covers slots 53, 54 and 59 to 65.
std::map<int, int> pcSlots1044() {
    std::map<int, int> slots;
    for (int p = 0; p < 53; ++p) slots[p] = p;
    slots[53] = slots[54] = kFill;
    for (int p = 53; p < 57; ++p) slots[p + 2] = p;
    for (int s = 59; s <= 65; ++s) slots[s] = kFill;
    return slots;
}

// Checks every slot of the strip against the table through the pixel at its centre and corners.
void expectSlots(const cardset::Image& strip, int columns, int rows, const std::map<int, int>& slots,
                 const std::vector<std::uint32_t>& pictureRgb, std::uint32_t fillRgb) {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(strip.width, columns * 88);
    ASSERT_EQ(strip.height, rows * 130);
    for (int slot = 0; slot < columns * rows; ++slot) {
        const auto it = slots.find(slot);
        const int content = it == slots.end() ? kBlack : it->second;
        const std::uint32_t want = content == kFill ? fillRgb : content == kBlack ? 0 : pictureRgb[content];
        for (auto [x, y] : {std::pair{0, 0}, std::pair{44, 65}, std::pair{87, 129}}) {
            EXPECT_EQ(rgbAt(strip.pixels, strip.width, (slot % columns) * 88 + x, (slot / columns) * 130 + y), want)
                << "slot " << slot << " holds " << content;
        }
    }
}

// Appends to rgb, which must come in empty: expectSlots looks colours up by picture number.
std::vector<fixture::Picture> solidPictures(int count, std::vector<std::uint32_t>& rgb) {
    std::vector<fixture::Picture> pictures;
    for (int n = 0; n < count; ++n) {
        rgb.push_back(fixture::pcPrecision(static_cast<std::uint32_t>(0x200000 + n * 0x030201)));
        pictures.push_back(fixture::solidPicture(rgb.back()));
    }
    return pictures;
}

TEST(LoadCardStrip, PcSetOnAWorkAreaOf1044PutsTheMarksOnANewRow) {
    std::vector<std::uint32_t> rgb;
    const auto pictures = solidPictures(57, rgb);
    for (const auto& bytes : {fixture::pcPalettedSet(pictures), fixture::pcDirectSet(pictures)}) {
        const auto result = loadStrip(bytes, 1044);
        ASSERT_TRUE(result.sheet);
        EXPECT_EQ(result.kind, cardset::Variant::Pc);
        expectSlots(*result.sheet, 11, 6, pcSlots1044(), rgb, kFillRgb);
    }
}

TEST(LoadCardStrip, PcSetOnAWorkAreaOf800) {
    std::vector<std::uint32_t> rgb;
    const auto pictures = solidPictures(57, rgb);
    std::map<int, int> slots;
    for (int p = 0; p < 53; ++p) slots[p] = p;
    // Here a row has 8 slots. Picture 52 lies in slot 52, the rest of its row up to 55 is fill,
    // and the last four pictures start the next row at 56, hence p + 3.
    for (int s : {53, 54, 55}) slots[s] = kFill;
    for (int p = 53; p < 57; ++p) slots[p + 3] = p;
    for (int s = 60; s <= 63; ++s) slots[s] = kFill;
    // The set colour only counts for Amiga sets.
    const auto result = loadStrip(fixture::pcPalettedSet(pictures), 800, true);
    ASSERT_TRUE(result.sheet);
    expectSlots(*result.sheet, 8, 8, slots, rgb, kFillRgb);
}

TEST(LoadCardStrip, PcShowsAtMostTheHeaderCountAndTheCompleteRecords) {
    std::vector<std::uint32_t> rgb;
    const auto pictures = solidPictures(57, rgb);
    auto slots = pcSlots1044();
    // Pictures that are not shown leave black slots, not fill, and the others keep their places.
    // From picture 53 on the slot is p + 2, as in pcSlots1044.
    for (int p = 10; p < 57; ++p) slots.erase(p < 53 ? p : p + 2);
    expectSlots(*loadStrip(fixture::pcPalettedSet(pictures, 10), 1044).sheet, 11, 6, slots, rgb, kFillRgb);

    auto cut = fixture::pcDirectSet(pictures);
    // A direct record is 4 + 2 * 11440 = 22884 bytes. The strip leaves out a record that lacks its
    // end, while the sheet shows as much of it as there is.
    cut.resize(22 + 7 * 22884 + 22000);  // seven complete records, the eighth nearly
    slots = pcSlots1044();
    for (int p = 7; p < 57; ++p) slots.erase(p < 53 ? p : p + 2);
    expectSlots(*loadStrip(cut, 1044).sheet, 11, 6, slots, rgb, kFillRgb);
}

fixture::AmigaSet solidAmigaSet(int cardCount, std::vector<std::uint32_t>& rgb) {
    fixture::AmigaSet set;
    set.cardCount = cardCount;
    for (int i = 0; i < 256; ++i) set.palette.push_back(static_cast<std::uint32_t>(0x400000 + i * 0x000301));
    for (int n = 0; n < cardCount; ++n) {
        // Entry 0 stays unused by the pictures, so it can be told apart as the set's own fill
        // colour. The code n + 1 must fit the 256 entries.
        set.pictures.push_back(fixture::Codes(fixture::kPixels, static_cast<std::uint8_t>(n + 1)));
        rgb.push_back(set.palette[n + 1]);
    }
    return set;
}

TEST(LoadCardStrip, AmigaSetsWithTheirOwnOrTheGivenFillColour) {
    std::vector<std::uint32_t> rgb;
    const auto set = solidAmigaSet(59, rgb);
    std::map<int, int> slots;
    for (int p = 0; p < 59; ++p) slots[p] = p;
    for (int s = 59; s <= 65; ++s) slots[s] = kFill;
    const auto own = loadStrip(fixture::amigaSet(set), 1044, true);
    ASSERT_TRUE(own.sheet);
    EXPECT_EQ(own.kind, cardset::Variant::Amiga);
    expectSlots(*own.sheet, 11, 6, slots, rgb, set.palette[0]);
    expectSlots(*loadStrip(fixture::amigaSet(set), 1044, false).sheet, 11, 6, slots, rgb, kFillRgb);
}

TEST(LoadCardStrip, AmigaSetOnAWorkAreaOf800SkipsOneSlotBeforeTheMarks) {
    std::vector<std::uint32_t> rgb;
    const auto set = solidAmigaSet(59, rgb);
    std::map<int, int> slots;
    for (int p = 0; p < 55; ++p) slots[p] = p;
    // Picture 55 would land in the last slot of the row from 48 to 55 and be parted from the other
    // three, so that slot is filled and the four start at 56.
    slots[55] = kFill;
    for (int p = 55; p < 59; ++p) slots[p + 1] = p;
    for (int s = 60; s <= 63; ++s) slots[s] = kFill;
    expectSlots(*loadStrip(fixture::amigaSet(set), 800).sheet, 8, 8, slots, rgb, kFillRgb);
}

TEST(LoadCardStrip, AShortAmigaSetFillsFromItsEndAndTheWholeLastRow) {
    std::vector<std::uint32_t> rgb;
    const auto set = solidAmigaSet(40, rgb);
    std::map<int, int> slots;
    for (int p = 0; p < 40; ++p) slots[p] = p;
    // Picture 39 ends in column 6 of row 3. Fill takes columns 7 to 10 from that row down and then
    // the whole last row, so slots 44 to 50, left of the fill in row 4, stay black.
    for (int row = 3; row <= 5; ++row) {
        for (int column = 7; column < 11; ++column) slots[row * 11 + column] = kFill;
    }
    for (int s = 55; s < 66; ++s) slots[s] = kFill;
    expectSlots(*loadStrip(fixture::amigaSet(set), 1044).sheet, 11, 6, slots, rgb, kFillRgb);
}

TEST(LoadCardStrip, NarrowWorkAreasStillGiveOneColumn) {
    std::vector<std::uint32_t> rgb;
    const auto set = solidAmigaSet(59, rgb);
    // The expected column counts fit (width - 20) / 88 with a minimum of 1: width 107 gives 87 /
    // 88 = 0 and so one column, 284 gives three.
    for (int width : {0, 100, 107}) {
        const auto result = loadStrip(fixture::amigaSet(set), width);
        ASSERT_TRUE(result.sheet);
        EXPECT_EQ(result.sheet->width, 88);
        EXPECT_EQ(result.sheet->height, 60 * 130);
    }
}

TEST(LoadCardStrip, ThreeColumnsGrowARowForTheLastMarkOfAnAmigaSet) {
    std::vector<std::uint32_t> rgb;
    const auto set = solidAmigaSet(59, rgb);
    std::map<int, int> slots;
    for (int p = 0; p < 55; ++p) slots[p] = p;
    // Slot 54 begins a row of three, so 55 and 56 are fill. The four marks take slots 57 to 60,
    // one more than a row holds, and the last one opens row 20, whose other two slots are filled.
    slots[55] = slots[56] = kFill;
    for (int p = 55; p < 59; ++p) slots[p + 2] = p;
    slots[61] = slots[62] = kFill;
    expectSlots(*loadStrip(fixture::amigaSet(set), 20 + 3 * 88).sheet, 3, 21, slots, rgb, kFillRgb);
}

TEST(LoadCardStrip, NotACardSet) {
    const auto result = loadStrip({'V', 'E', 'X'}, 1044);
    EXPECT_FALSE(result.sheet);
    EXPECT_EQ(result.kind, cardset::Variant::None);
}

}  // namespace
