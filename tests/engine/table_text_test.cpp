/*
 * Compares the text form of one laid-out Klondike table at its two levels of detail. Play gives
 * only the size of the stock, while Everything adds its cards and the pending pick.
 */
#include <gtest/gtest.h>

#include "game/engine/table_text.h"
#include "test_table.h"

namespace {

using enginetest::TableFixture;

// Two cards in the stock, the next to turn first; a picked waste card.
TableFixture laidOut() {
    TableFixture t;
    t.setFoundation(0, "2C");
    t.setFoundation(2, "AH");
    // 9D turns first and so lies at the end of the stock array. The text lists the array from its
    // start, hence "QS 9D" in the full detail.
    t.setStock({"9D", "QS"});
    t.setWaste({"3D", "10S"});
    t.setPile(0, {"[4H]", "[KC]", "7D"});
    t.setPile(3, {"KS", "QH"});
    // In card select this click picks the 10S without moving it, which gives the last line of the
    // full text something to show.
    t.clickWaste();
    return t;
}

TEST(TableText, PlayShowsTheStockBySize) {
    const TableFixture t = laidOut();
    EXPECT_EQ(engine::KlondikeTableText(t.state, engine::TableTextDetail::Play),
              "foundations: 2C -- AH --\n"
              "stock: 2 cards\n"
              "waste: 3D 10S\n"
              "t1: [4H] [KC] 7D\n"
              "t2:\nt3:\n"
              "t4: KS QH\n"
              "t5:\nt6:\nt7:\n");
}

TEST(TableText, EverythingShowsTheStockCardsAndThePick) {
    const TableFixture t = laidOut();
    const std::string text = engine::KlondikeTableText(t.state, engine::TableTextDetail::Everything);
    EXPECT_NE(text.find("stock: 2 cards: QS 9D\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("t7:\npick: 10S\n")) << text;
}

}  // namespace
