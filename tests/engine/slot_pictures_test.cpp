/*
 * Checks what the table offers for painting: the list of slot pictures and, for Quatro, the free
 * cells marked for the card in hand. Both lists are asked for again after each change, so the
 * tests alter the game state and compare the next answer. Pictures are painted in list order,
 * which makes that order part of the result and not just the contents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/engine.h"
#include "test_table.h"

namespace {

using engine::SlotShows;
using enginetest::card;
using enginetest::TableFixture;

// What the table paints at a slot, as text: the last picture there is the one on top.
std::string shownAt(const TableFixture& t, int column, int row) {
    std::string shown = "nothing";
    // The loop goes on after a match, so a later picture of the same slot replaces an earlier one,
    // as it would on the screen. A slot without any picture stays "nothing".
    for (const engine::SlotPicture& picture : t.table.slotPictures()) {
        if (picture.slot.column != column || picture.slot.row != row) continue;
        switch (picture.shows) {
            case SlotShows::Face: shown = engine::CellText(picture.card); break;
            case SlotShows::Back: shown = "back"; break;
            case SlotShows::EmptyPile: shown = "empty pile"; break;
            case SlotShows::FoundationMark: shown = "mark " + std::to_string(picture.foundation); break;
        }
    }
    return shown;
}

TEST(SlotPictures, KlondikeShowsEveryPileItsCardsBacksAndEmptyPlaces) {
    TableFixture t;
    t.setPile(1, {"[5C]", "4D"});
    t.setStock({"9S"});
    t.setWaste({"2H", "KC"});
    t.setFoundation(2, "3S");
    const int bottom = t.state.BaseRow;
    // On the bottom line column 0 is the stock, 1 the waste, 2 a gap, and foundations 0 to 3 stand
    // at columns 3 to 6. Foundation 2 with its 3S is therefore looked up at column 5.
    const struct {
        int column, row;
        const char* shown;
    } cases[] = {
        {0, 0, "empty pile"}, {1, 0, "back"},         {1, 1, "4D"},          {1, 2, "nothing"}, {0, bottom, "back"},
        {1, bottom, "KC"},    {2, bottom, "nothing"}, {3, bottom, "mark 0"}, {5, bottom, "3S"}, {6, bottom, "mark 3"},
    };
    for (const auto& c : cases) EXPECT_EQ(shownAt(t, c.column, c.row), c.shown) << c.column << ", " << c.row;

    t.setStock({});
    t.setWaste({});
    EXPECT_EQ(shownAt(t, 0, bottom), "empty pile");
    EXPECT_EQ(shownAt(t, 1, bottom), "empty pile");
}

TEST(SlotPictures, APileIsPaintedFromItsFirstCardDownSoEachCardCoversTheOneAbove) {
    TableFixture t;
    t.setPile(4, {"[AC]", "[2C]", "9H", "8S"});
    std::vector<int> rows;
    for (const engine::SlotPicture& picture : t.table.slotPictures()) {
        // Column 4 also holds foundation 1 on the bottom line; without the row limit its mark
        // would be counted as a card of the pile.
        if (picture.slot.column == 4 && picture.slot.row < engine::kPileCells) rows.push_back(picture.slot.row);
    }
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3}));
}

TEST(SlotPictures, QuatroShowsTheGridAndTheCardInHandOrTheBackOnceTheStockIsUsedUp) {
    TableFixture t;
    t.settings.setVariantSetting(engine::GameVariant::Quatro);
    // The geometry has to be switched before the clicks, because clickGrid works out its pixels
    // from the positions kept in the state.
    engine::ApplyGeometry(t.state, engine::QuatroGeometry(3));
    engine::TableTestAccess::dealQuatroFrom(t.table, enginetest::quatroDeckTurning({"QD", "7C"}));
    // The grid starts at slot column 2, so grid cell (1, 0) is slot (3, 0). Placing QD there
    // brings 7C into hand.
    t.clickGrid(1, 0);
    EXPECT_EQ(shownAt(t, 3, 0), "QD");
    EXPECT_EQ(shownAt(t, 2, 0), "empty pile");
    EXPECT_EQ(shownAt(t, engine::kCurrentCardColumn, engine::kCurrentCardRow), "7C");
    EXPECT_EQ(shownAt(t, 1, 26), "nothing") << "no Klondike waste in Quatro";
    // Emptying the hand directly stands in for playing the stock to its end.
    engine::CurrentCard(t.state) = engine::kNoCard;
    EXPECT_EQ(shownAt(t, engine::kCurrentCardColumn, engine::kCurrentCardRow), "back");
}

TEST(FreeSlots, OnlyTheEmptyCellsOfTheFaceCardInHandAndNoneInKlondike) {
    TableFixture t;
    t.settings.setVariantSetting(engine::GameVariant::Quatro);
    engine::ApplyGeometry(t.state, engine::QuatroGeometry(3));
    engine::TableTestAccess::dealQuatroFrom(t.table, enginetest::quatroDeckTurning({"QD", "QH", "5C"}));
    auto slots = [&t] {
        std::vector<std::pair<int, int>> taken;
        for (const engine::TableSlot& slot : t.table.freeSlots()) taken.emplace_back(slot.column, slot.row);
        return taken;
    };
    using Slots = std::vector<std::pair<int, int>>;
    // A Queen belongs in the middle two cells of the top and bottom rows: grid columns 1 and 2 are
    // slot columns 3 and 4, with rows 0 and 3. Placing QD at (3, 0) leaves three of them for QH.
    EXPECT_EQ(slots(), (Slots{{3, 0}, {4, 0}, {3, 3}, {4, 3}}));
    t.clickGrid(1, 0);
    EXPECT_EQ(slots(), (Slots{{4, 0}, {3, 3}, {4, 3}}));
    t.clickGrid(2, 3);
    EXPECT_TRUE(slots().empty()) << "a Five may go anywhere, so no cell is marked";
    t.settings.setVariantSetting(engine::GameVariant::Klondike);
    // A King would have cells of its own in Quatro, so the empty answer here comes from the
    // variant and not from the card.
    engine::CurrentCard(t.state) = card("KS");
    EXPECT_TRUE(slots().empty());
}

}  // namespace
