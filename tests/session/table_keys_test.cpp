// The table's keys without a widget: which keys the table takes before and after its mark
// shows, in Klondike and in Quatro, and where the place goes.
#include <gtest/gtest.h>

#include "game/engine/engine.h"
#include "game/session/table_keys.h"
#include "tests/support/table_test_access.h"

namespace {

using game::TableKey;
using game::TableKeys;

constexpr std::time_t kDeal = 1000000000;

class TableKeysTest : public ::testing::Test {
protected:
    TableKeysTest() : table_(settings_, status_) {}
    void deal(bool klondike) {
        settings_.setVariantSetting(klondike ? engine::GameVariant::Klondike : engine::GameVariant::Quatro);
        klondike ? table_.DealKlondike(kDeal) : table_.DealQuatro(kDeal);
        klondike_ = klondike;
    }
    TableKeys::Outcome press(TableKey key) { return keys_.key(table_, klondike_, key); }
    engine::TableSlot place() const { return keys_.place(table_.state(), klondike_); }

    engine::SettingsRecord settings_;
    engine::NoStatus status_;
    engine::Table table_;
    TableKeys keys_;
    bool klondike_ = true;
};

// Before the mark shows, only the keys that show it are taken: a key pressed by chance
// changes nothing a mouse player sees. Quatro has no foundation, stock or numbered piles.
TEST_F(TableKeysTest, WhichKeysTheTableTakes) {
    const struct {
        bool klondike;
        TableKey key;
        bool takenHidden;
        bool takenShown;
    } kCases[] = {
        {true, TableKey::Left, true, true},           {true, TableKey::Pile3, true, true},
        {true, TableKey::Act, false, true},           {true, TableKey::ToFoundation, false, true},
        {true, TableKey::TurnStock, false, true},     {true, TableKey::DropPick, false, true},
        {false, TableKey::Down, true, true},          {false, TableKey::Act, false, true},
        {false, TableKey::DropPick, false, true},     {false, TableKey::ToFoundation, false, false},
        {false, TableKey::TurnStock, false, false},   {false, TableKey::Pile1, false, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.klondike ? "Klondike" : "Quatro") + ", key " + std::to_string(int(c.key)));
        deal(c.klondike);
        keys_ = TableKeys();
        EXPECT_EQ(press(c.key).taken, c.takenHidden);
        EXPECT_EQ(keys_.markShown(), c.takenHidden);
        keys_.hideMark();
        press(TableKey::Up);
        ASSERT_TRUE(keys_.markShown());
        deal(c.klondike);
        EXPECT_EQ(press(c.key).taken, c.takenShown);
    }
}

// The first arrow only shows where the keyboard stands; the next moves it. A pile's number
// goes straight to that pile's top card. A mouse press hides the mark, and the keys wait for
// an arrow again.
TEST_F(TableKeysTest, TheFirstArrowShowsThePlaceAndTheNextMovesIt) {
    deal(true);
    const engine::TableSlot start = place();
    const TableKeys::Outcome shown = press(TableKey::Right);
    EXPECT_TRUE(shown.taken && shown.placeMoved);
    EXPECT_EQ(place().column, start.column);
    EXPECT_TRUE(press(TableKey::Right).placeMoved);
    EXPECT_EQ(place().column, start.column + 1);
    EXPECT_TRUE(press(TableKey::Pile7).placeMoved);
    EXPECT_EQ(place().column, 6);
    EXPECT_EQ(place().row, 6);
    EXPECT_FALSE(press(TableKey::Pile7).placeMoved);

    keys_.hideMark();
    EXPECT_FALSE(press(TableKey::TurnStock).taken);
    EXPECT_EQ(table_.history().size(), 0u);
    press(TableKey::Left);
    EXPECT_TRUE(press(TableKey::TurnStock).taken);
    EXPECT_EQ(table_.history().size(), 1u);
    EXPECT_EQ(place().column, engine::kWasteColumn);
}

// The key that wins the game puts the mark away with it: the next game starts without one.
TEST_F(TableKeysTest, TheMarkGoesWithTheGameItWon) {
    deal(true);
    engine::TableTestAccess::layOutOneMoveFromWinning(table_);
    press(TableKey::Right);
    ASSERT_TRUE(keys_.markShown());
    EXPECT_TRUE(press(TableKey::ToFoundation).taken);
    EXPECT_TRUE(table_.won());
    EXPECT_FALSE(keys_.markShown());
}

}  // namespace
