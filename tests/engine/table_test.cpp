// What the Table decides before any rule runs, and what it tells its widget and its window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/engine.h"
#include "test_table.h"

namespace {

using enginetest::card;
using enginetest::TableFixture;
using Lines = std::vector<std::string>;

TEST(Table, WithoutACardSetPressesOnlySoundAndTheRightButtonStaysSilentInDragInput) {
    TableFixture t;
    t.setPile(0, {"9C"});
    // The 9C would be picked by these presses if a card set were loaded; now each press, left or
    // right, gives one sound, the release gives none, and nothing is selected.
    t.table.setCardSetLoaded(false);
    const engine::Press press = t.table.LeftButtonPress(t.x(0), t.y(0));
    t.table.RightButtonPress(t.x(0), t.y(0));
    EXPECT_FALSE(t.table.LeftButtonRelease(t.x(1), t.y(0)));
    EXPECT_EQ(t.events.lines(), (Lines{"sound card", "sound card"}));
    EXPECT_FALSE(press.lifted);
    EXPECT_EQ(t.state.SelectState, 0);

    t.events.clear();
    // Only the input mode changes, which shows that the sound of the right button depends on it.
    t.setDragAndDrop(true);
    t.table.RightButtonPress(t.x(0), t.y(0));
    EXPECT_TRUE(t.events.lines().empty());
}

// The variant a start-up plays follows the screen, and Quatro always starts in card select.
TEST(Table, StartUpRefusesQuatroOnTheSmallestScreenAndPlaysItByCardSelect) {
    struct Case {
        int displayClass;
        engine::GameVariant asked;
        bool refused;
        engine::GameVariant played;
        engine::InputMode input;
    };
    using engine::GameVariant;
    using engine::InputMode;
    // Only display class 1 refuses Quatro. The refusal also writes Klondike back to the settings
    // and leaves the input mode alone, while an accepted Quatro overwrites drag and drop with card
    // select.
    const Case cases[] = {
        {1, GameVariant::Quatro, true, GameVariant::Klondike, InputMode::DragAndDrop},
        {2, GameVariant::Quatro, false, GameVariant::Quatro, InputMode::CardSelect},
        {3, GameVariant::Quatro, false, GameVariant::Quatro, InputMode::CardSelect},
        {1, GameVariant::Klondike, false, GameVariant::Klondike, InputMode::DragAndDrop},
    };
    for (const Case& c : cases) {
        TableFixture t;
        t.settings.setVariantSetting(c.asked);
        // Each case starts with drag and drop, so that a card select found afterwards can only
        // come from the deal.
        t.settings.setDragAndDrop(InputMode::DragAndDrop);
        t.table.setDisplayClass(c.displayClass);
        t.table.DealFirstGame(1000000000);
        EXPECT_EQ(t.events.contains("quatro refused"), c.refused) << c.displayClass;
        EXPECT_EQ(t.settings.VariantSetting(), c.played) << c.displayClass;
        EXPECT_EQ(t.settings.DragAndDrop(), c.input) << c.displayClass;
        const bool klondike = c.played == GameVariant::Klondike;
        EXPECT_TRUE(t.events.contains(klondike ? "variant klondike" : "variant quatro")) << c.displayClass;
        EXPECT_EQ(t.state.RowStep == engine::kQuatroRowStep, !klondike) << "the geometry of the variant played";
        // The full repaint has to come last, after the variant and the geometry it paints with are
        // settled.
        EXPECT_EQ(t.events.lines().back(), "invalidate all");
    }
}

// The frame of a pick covers its cards with one pixel to spare, and one more below.
TEST(Table, APickComesWithThePixelsOfItsFrame) {
    TableFixture t;
    t.setPile(2, {"[2C]", "9H", "8S", "7D"});
    // The press on 9H takes the whole run below it: column 2, first row 1, three cards. The
    // face-down 2C stays out.
    t.table.LeftButtonPress(t.x(2), t.y(1));
    ASSERT_TRUE(t.events.contains("show pick 2 1 3"));
    const int step = t.state.RowStep;
    // Three overlapping cards reach down two row steps plus one full card height, and the frame
    // starts one pixel left of and above the 9H.
    EXPECT_EQ(t.events.pickFrame(), (engine::PixelRect{engine::SlotX(t.state, 2) - 1, engine::SlotY(t.state, 1) - 1,
                                                       engine::kCardWidth + 3, 2 * step + engine::kCardHeight + 3}));
}

// The window never asks: every gesture and command says whether Undo has a step.
TEST(Table, UndoIsToldAfterEveryGestureAndCommand) {
    TableFixture t;
    t.setPile(0, {"9C"});
    t.setPile(1, {"10D"});
    t.table.LeftButtonPress(t.x(0), t.y(0));
    EXPECT_FALSE(t.events.undoAvailable()) << "a pick moves nothing";
    // The second press completes the move of the black 9 onto the red 10. Both the returned press
    // and the recorded events must report the step, since the window learns of it only from what
    // it is told.
    const engine::Press move = t.table.LeftButtonPress(t.x(1), t.y(0));
    EXPECT_TRUE(move.stepAdded);
    EXPECT_TRUE(t.events.undoAvailable());
    t.table.Undo1Click();
    // It was the only step, so taking it back turns Undo off again.
    EXPECT_FALSE(t.events.undoAvailable());
    EXPECT_EQ(t.state.Tableau[0][0], card("9C"));
}

}  // namespace
