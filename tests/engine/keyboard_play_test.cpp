// The keyboard's focus over the table, the table's answer to its keys, and the table in words.
#include <gtest/gtest.h>

#include "game/engine/engine.h"
#include "game/engine/keyboard_focus.h"
#include "game/engine/keyboard_play.h"
#include "game/engine/spoken_table.h"
#include "test_table.h"

namespace {

using engine::FocusStep;
using engine::KeyboardFocus;
using engine::TableSlot;
using enginetest::card;
using enginetest::TableFixture;

bool operator==(TableSlot a, TableSlot b) {
    return a.column == b.column && a.row == b.row;
}

// Piles: 0 two face down under a run of two; 1 empty; 2 one face-down card; the rest one card.
TableFixture laidOut() {
    TableFixture t;
    t.setPile(0, {"[7C]", "[2D]", "9S", "8H"});
    t.setPile(2, {"[KH]"});
    for (int pile = 3; pile < engine::kPileCount; ++pile) t.setPile(pile, {"5C"});
    t.setStock({"AS", "2S"});
    return t;
}

TEST(KeyboardFocus, ArrowsWalkTheFaceUpCardsAndTheBottomRow) {
    TableFixture t = laidOut();
    const int base = t.state.BaseRow;
    KeyboardFocus focus;
    focus.reset(t.state, true);
    struct Case {
        FocusStep step;
        TableSlot expected;
    };
    const Case walk[] = {
        {FocusStep::Up, {0, 2}},                                       // up to the run's first card
        {FocusStep::Up, {0, 2}},                                       // never onto a face-down card
        {FocusStep::Down, {0, 3}},                                     //
        {FocusStep::Down, {0, base}},                                  // below the pile: the stock
        {FocusStep::Right, {1, base}}, {FocusStep::Right, {3, base}},  // the empty column is passed over
        {FocusStep::Left, {1, base}},  {FocusStep::Up, {1, 0}},        // an empty pile has its first cell
        {FocusStep::Right, {2, 0}},                                    // a face-down top card
        {FocusStep::Down, {1, base}},                                  // below pile 2 the waste is nearest
        {FocusStep::Left, {0, base}},  {FocusStep::Left, {0, base}},
    };
    for (const Case& c : walk) {
        focus.step(t.state, true, c.step);
        EXPECT_TRUE(focus.slot() == c.expected) << focus.slot().column << "," << focus.slot().row;
    }
}

TEST(KeyboardFocus, QuatroWalksTheGridAndTheCardInHand) {
    TableFixture t;
    KeyboardFocus focus;
    focus.reset(t.state, false);
    EXPECT_TRUE(focus.slot() == (TableSlot{engine::kGridFirstColumn + 1, 1}));
    for (int i = 0; i < 3; ++i) focus.step(t.state, false, FocusStep::Left);
    EXPECT_TRUE(focus.slot() == (TableSlot{engine::kCurrentCardColumn, engine::kCurrentCardRow}));
    focus.step(t.state, false, FocusStep::Right);
    for (int i = 0; i < 5; ++i) focus.step(t.state, false, FocusStep::Down);
    EXPECT_TRUE(focus.slot() == (TableSlot{engine::kGridFirstColumn, engine::kQuatroGridSize - 1}));
}

TEST(KeyboardFocus, AFocusOnACardThatLeftMovesToThePilesTop) {
    TableFixture t = laidOut();
    KeyboardFocus focus;
    focus.toPile(t.state, 0);
    EXPECT_TRUE(focus.slot() == (TableSlot{0, 3}));
    t.setPile(0, {"[7C]", "9S"});
    focus.settle(t.state, true);
    EXPECT_TRUE(focus.slot() == (TableSlot{0, 1}));
}

// The keyboard plays as card select even when the mouse plays by drag 'n drop, and a pick it
// leaves does not stand in the mouse's way.
TEST(KeyboardPlay, KeysPlayAsCardSelectWhateverTheMousesInput) {
    for (const bool dragAndDrop : {false, true}) {
        TableFixture t = laidOut();
        t.setPile(4, {"10D"});
        t.setDragAndDrop(dragAndDrop);
        t.table.KeyClick({0, 2});  // the 9S run
        EXPECT_TRUE(t.table.pickPending());
        t.table.KeyClick({4, 0});
        EXPECT_EQ(t.state.Tableau[4][1], card("9S"));
        EXPECT_EQ(t.state.Tableau[4][2], card("8H"));
        EXPECT_EQ(t.settings.DragAndDrop(),
                  dragAndDrop ? engine::InputMode::DragAndDrop : engine::InputMode::CardSelect);
        EXPECT_TRUE(t.table.canUndo());

        t.table.KeyClick({4, 2});
        EXPECT_TRUE(t.table.pickPending());
        t.table.RightButtonPress(t.x(6), t.y(0));
        EXPECT_FALSE(t.table.pickPending()) << "drag and drop " << dragAndDrop;
    }
}

TEST(KeyboardPlay, FSendsTheCardToItsFoundationAndEscapeDropsThePick) {
    TableFixture t = laidOut();
    t.setWaste({"AS"});
    t.table.KeyToFoundation({engine::kWasteColumn, t.state.BaseRow});
    EXPECT_EQ(t.state.Foundations[0], card("AS"));
    EXPECT_FALSE(t.table.pickPending());

    t.table.KeyClick({3, 0});
    EXPECT_TRUE(t.table.pickPending());
    t.table.KeyDropPick();
    EXPECT_FALSE(t.table.pickPending());
    t.table.KeyToFoundation({3, 0});  // no foundation takes the Five
    EXPECT_EQ(t.state.Tableau[3][0], card("5C"));
}

// A key plays by card select whatever the mouse's input is, and the options stay as the player
// set them all the while: what a key makes the game say (here the sound of a refused move) sees
// Drag 'n drop still on, and the key's pick is framed as card select frames it.
TEST(KeyboardPlay, AKeyLeavesTheOptionsAsThePlayerSetThem) {
    struct Watching : engine::RecordingEvents {
        const engine::SettingsRecord* settings = nullptr;
        std::vector<engine::InputMode> inputsSeen;
        void cardSound() override {
            inputsSeen.push_back(settings->DragAndDrop());
            RecordingEvents::cardSound();
        }
    };
    TableFixture t = laidOut();
    t.setDragAndDrop(true);
    Watching watching;
    watching.settings = &t.settings;
    t.table.showOn(watching);
    t.table.KeyToFoundation({3, 0});  // no foundation takes the Five
    EXPECT_TRUE(watching.contains("show pick 3 0 1")) << watching.text();
    ASSERT_EQ(watching.inputsSeen.size(), 1u) << watching.text();
    EXPECT_EQ(watching.inputsSeen[0], engine::InputMode::DragAndDrop);
    EXPECT_EQ(t.table.gestureInput(), engine::InputMode::DragAndDrop);
}

// The place goes where the change is: onto the cards put down, to the waste after a turn.
TEST(KeyboardPlay, ThePlaceFollowsTheCardsPutDownAndTheTurnedStock) {
    TableFixture t = laidOut();
    t.setPile(4, {"10D"});
    KeyboardFocus focus;
    focus.toPile(t.state, 0);
    focus.step(t.state, true, FocusStep::Up);  // the 9S of the 9S 8H run
    engine::PlayKey(t.table, focus, true, engine::TableKey::Act);
    focus.toPile(t.state, 4);
    engine::PlayKey(t.table, focus, true, engine::TableKey::Act);
    EXPECT_EQ(t.state.Tableau[4][1], card("9S"));
    EXPECT_TRUE(focus.slot() == (TableSlot{4, 1}));

    engine::PlayKey(t.table, focus, true, engine::TableKey::TurnStock);
    EXPECT_TRUE(focus.slot() == (TableSlot{engine::kWasteColumn, t.state.BaseRow}));
    EXPECT_EQ(engine::SpeakSlot(t.state, true, focus.slot()).name, "Two of spades");  // three turned at Medium
    engine::PlayKey(t.table, focus, true, engine::TableKey::Act);
    EXPECT_EQ(engine::SpeakSlot(t.state, true, focus.slot()).description, "waste, 2 cards, picked");
    engine::PlayKey(t.table, focus, true, engine::TableKey::DropPick);
    EXPECT_FALSE(t.table.pickPending());
}

TEST(SpokenTable, CardsAndPlacesReadAsAPlayerSaysThem) {
    TableFixture t = laidOut();
    t.setWaste({"7H"});
    t.setFoundation(1, "2D");
    const int base = t.state.BaseRow;
    struct Case {
        TableSlot slot;
        const char* name;
        const char* description;
    };
    const Case cases[] = {
        {{0, 3}, "Eight of hearts", "tableau 1, card 4 of 4"},
        {{0, 0}, "face down", "tableau 1, card 1 of 4"},
        {{1, 0}, "empty", "tableau 2"},
        {{engine::kStockColumn, base}, "face down", "stock, 2 cards"},
        {{engine::kWasteColumn, base}, "Seven of hearts", "waste, 1 card"},
        {{engine::kFirstFoundationColumn + 1, base}, "Two of diamonds", "foundation 2"},
        {{engine::kFirstFoundationColumn, base}, "empty", "foundation 1"},
    };
    for (const Case& c : cases) {
        const engine::SpokenSlot spoken = engine::SpeakSlot(t.state, true, c.slot);
        EXPECT_EQ(spoken.name, c.name);
        EXPECT_EQ(spoken.description, c.description);
    }
    t.table.KeyClick({0, 2});
    EXPECT_TRUE(engine::SpeakSlot(t.state, true, {0, 3}).picked);
    EXPECT_FALSE(engine::SpeakSlot(t.state, true, {3, 0}).picked);
    EXPECT_EQ(engine::PlaceName(t.state, true, {0, 1}), "tableau 1, 4 cards");
}

}  // namespace
