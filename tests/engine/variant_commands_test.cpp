/*
 * Runs the table's variant, restart and input mode commands through a fixture and compares the
 * state, settings and event log they leave behind. Passing a fixed time value makes a deal
 * repeatable, so tests can expect exact card codes such as 41 or 13. Where setup steps would log
 * lines of their own, the log is cleared before the command under test. Display class decides the
 * geometry, and it also decides whether Quatro may start.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/engine/engine.h"
#include "test_table.h"

namespace {

using enginetest::TableFixture;

// Filled by position in geometryOf and in the expected tables, so the field order matters: {6, 2,
// 8, 35} means left 6, top 2, step 8, base 35.
struct Geometry {
    int left, top, step, base;
};

Geometry geometryOf(const engine::GameState& s) {
    return {s.TableLeft, s.TableTop, s.RowStep, s.BaseRow};
}

bool operator==(const Geometry& a, const Geometry& b) {
    return a.left == b.left && a.top == b.top && a.step == b.step && a.base == b.base;
}

TEST(DisplayClass, ChosenFromTheWorkArea) {
    EXPECT_EQ(engine::DisplayClassForWorkArea(640, 452), 1);
    // Width cannot make up for a low height: 1920 by 480 is still class 1.
    EXPECT_EQ(engine::DisplayClassForWorkArea(1920, 480), 1);
    EXPECT_EQ(engine::DisplayClassForWorkArea(800, 572), 2);
    EXPECT_EQ(engine::DisplayClassForWorkArea(800, 600), 2);
    // These two cases pin the edge of class 3: 1024 by 600 stays in class 2 because of its height,
    // while 801 by 601 is just enough.
    EXPECT_EQ(engine::DisplayClassForWorkArea(1024, 600), 2);
    EXPECT_EQ(engine::DisplayClassForWorkArea(801, 601), 3);
    EXPECT_EQ(engine::DisplayClassForWorkArea(1024, 740), 3);
}

TEST(Klondike1Click, SetsGeometryPerClassTurnsDragAndDropOnAndDeals) {
    const Geometry expected[] = {{6, 2, 8, 35}, {85, 5, 14, 27}, {5, 5, 15, 26}};
    for (int displayClass = 1; displayClass <= 3; ++displayClass) {
        TableFixture t;
        t.state.DisplayClass = displayClass;
        // Variant and input mode start at the opposite of what is expected, so the checks below
        // fail if the command leaves either alone.
        t.settings.setVariantSetting(engine::GameVariant::Quatro);
        t.settings.setDragAndDrop(engine::InputMode::CardSelect);
        t.table.Klondike1Click(1000000000);
        // EXPECT_TRUE prints no field values, so the class is streamed to show which pass failed.
        EXPECT_TRUE(geometryOf(t.state) == expected[displayClass - 1]) << displayClass;
        EXPECT_EQ(t.settings.VariantSetting(), engine::GameVariant::Klondike);
        EXPECT_EQ(t.settings.DragAndDrop(), engine::InputMode::DragAndDrop);
        EXPECT_EQ(t.state.Tableau[0][0], 41);
        EXPECT_EQ(t.state.StockCount, 24);
        EXPECT_EQ(t.events.lines().front(), "variant klondike");
        EXPECT_EQ(t.events.lines().back(), "invalidate all");
    }
}

TEST(Quatro1Click, SetsGeometryTurnsDragAndDropOffAndDeals) {
    // Starts at class 2, because class 1 refuses Quatro; hence the index displayClass - 2.
    const Geometry expected[] = {{55, 5, 131, 27}, {5, 5, 131, 26}};
    for (int displayClass = 2; displayClass <= 3; ++displayClass) {
        TableFixture t;
        t.state.DisplayClass = displayClass;
        t.settings.setDragAndDrop(engine::InputMode::DragAndDrop);
        t.table.Quatro1Click(1000000000);
        EXPECT_TRUE(geometryOf(t.state) == expected[displayClass - 2]) << displayClass;
        EXPECT_EQ(t.settings.VariantSetting(), engine::GameVariant::Quatro);
        EXPECT_EQ(t.settings.DragAndDrop(), engine::InputMode::CardSelect);
        EXPECT_EQ(engine::CurrentCard(t.state), 13);
        // The frame of a pick made before the switch goes with it.
        EXPECT_EQ(t.events.lines(), (std::vector<std::string>{"variant quatro", "hide pick", "invalidate all"}));
    }
}

TEST(Quatro1Click, RefusedOnClassOneLeavingTheKlondikeGameUntouched) {
    TableFixture t;
    t.state.DisplayClass = 1;
    t.table.Klondike1Click(1000000000);
    t.clickStock();
    // Taken after a stock click, so the copy holds a game in progress and not just a fresh deal.
    // The refused command gets another time value, 123, so that an accidental deal would show in
    // the tableau.
    const engine::GameState before = t.state;
    t.events.clear();
    t.table.Quatro1Click(123);
    EXPECT_EQ(t.events.lines(), std::vector<std::string>{"quatro refused"});
    EXPECT_EQ(t.settings.VariantSetting(), engine::GameVariant::Klondike);
    EXPECT_EQ(t.settings.DragAndDrop(), engine::InputMode::DragAndDrop);
    EXPECT_EQ(std::memcmp(&before.Tableau, &t.state.Tableau, sizeof before.Tableau), 0);
    EXPECT_EQ(t.state.WasteTop, before.WasteTop);
    EXPECT_TRUE(geometryOf(t.state) == (Geometry{6, 2, 8, 35}));
}

TEST(Restart1Click, DealsTheCurrentVariantAndDropsThePick) {
    TableFixture t;
    t.table.DealKlondike(1000000000);
    t.clickCell(0, 0);
    ASSERT_EQ(t.state.SelectState, 1);
    t.events.clear();
    t.table.Restart1Click(1000000000);
    EXPECT_EQ(t.events.lines().front(), "hide pick");
    EXPECT_EQ(t.state.SelectState, 0);
    EXPECT_EQ(t.state.Tableau[0][0], 41);  // the same second deals the same cards
    EXPECT_EQ(t.events.lines().back(), "invalidate all");

    t.table.Quatro1Click(1000000000);
    t.clickGrid(1, 1);
    // Set by hand, so that the restart has a finished game to clear as well as a used grid.
    t.state.QuatroOver = 1;
    t.table.Restart1Click(1000000001);
    EXPECT_EQ(t.state.QuatroOver, 0);
    EXPECT_EQ(t.state.PlacedCount, 0);
    EXPECT_EQ(t.state.StockCount, 50);
}

// Relies on the fixture starting in card select mode.
TEST(Dragndrop1Click, TogglesTheInputMode) {
    TableFixture t;
    t.table.Dragndrop1Click();
    EXPECT_EQ(t.settings.DragAndDrop(), engine::InputMode::DragAndDrop);
    t.table.Dragndrop1Click();
    EXPECT_EQ(t.settings.DragAndDrop(), engine::InputMode::CardSelect);
}

}  // namespace
