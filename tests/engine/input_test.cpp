/*
 * Feeds pixel presses and releases to the table and checks what the input layer makes of them, in
 * card select and in drag 'n drop. In drag 'n drop a press lifts cards out of the state and
 * describes them in the returned Press, and the release then either drops them on a target or puts
 * them back. Most positions come from the fixture's x and y helpers or from SlotX and SlotY; fixed
 * pixels are used where the table's edge matters. Recorded events show whether a gesture was
 * refused with a sound or passed silently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/engine.h"
#include "test_table.h"

namespace {

using engine::CardCode;
using enginetest::card;
using enginetest::TableFixture;
using Lines = std::vector<std::string>;

engine::Press press(TableFixture& t, int x, int y) {
    return t.table.LeftButtonPress(x, y);
}
void release(TableFixture& t, int x, int y) {
    t.table.LeftButtonRelease(x, y);
}

TEST(TableArea, EdgesOfTheClassThreeTable) {
    TableFixture t;
    t.setPile(6, {"9C"});
    press(t, 4, 100);
    press(t, 636, 100);
    EXPECT_EQ(t.events.lines(), (Lines{"sound card", "sound card"}));
    EXPECT_FALSE(engine::InKlondikeTableArea(t.state, 5, 526));
    EXPECT_TRUE(engine::InKlondikeTableArea(t.state, 5, 525));
    t.events.clear();
    // Two pixels left of the refused 636 the press counts again, and it picks the 9C in the last
    // pile.
    press(t, 634, 10);
    EXPECT_EQ(t.state.SelectState, 1);
    EXPECT_EQ(t.state.SourcePile, 6);
}

TEST(RightButton, CardSelectDropsThePickInsideAndSoundsOutside) {
    TableFixture t;
    t.setPile(0, {"9C"});
    // The right button needs something to drop, so a pick is made first and its events are
    // cleared, leaving only "hide pick" to be seen below.
    press(t, t.x(0), t.y(0));
    t.events.clear();
    t.table.RightButtonPress(t.x(3), t.y(2));
    EXPECT_EQ(t.events.lines(), Lines{"hide pick"});
    EXPECT_EQ(t.state.SelectState, 0);
    EXPECT_EQ(t.state.HardMoveAllowed, engine::HardMoveAllowed::No);
    t.events.clear();
    t.table.RightButtonPress(700, 10);
    EXPECT_EQ(t.events.lines(), Lines{"sound card"});

    TableFixture dnd;
    dnd.setDragAndDrop(true);
    dnd.table.RightButtonPress(700, 10);
    EXPECT_TRUE(dnd.events.lines().empty()) << "the right button does nothing in drag 'n drop input";
}

TEST(DragAndDrop, ACardIsLiftedWhileDraggedAndDroppedOntoItsTarget) {
    TableFixture t;
    t.setDragAndDrop(true);
    t.setPile(0, {"[2C]", "5D"});
    t.setPile(1, {"6C"});
    const engine::Press lift = press(t, t.x(0) + 3, t.y(1) + 20);
    EXPECT_EQ(t.state.DragActive, 1);
    EXPECT_EQ(t.state.DragFromTableau, 1);
    EXPECT_EQ(t.state.Tableau[0][1], engine::kNoCard) << "lifted";
    // The lifted card is kept at its own row in the backup while its cell in the pile is empty, so
    // a refused drop can restore it.
    EXPECT_EQ(t.state.PileBackup[1], card("5D"));
    ASSERT_TRUE(lift.lifted);
    // The grab point is where the pointer holds the card, measured from the card's corner: the 3
    // and 20 added to the press, on top of the 40 and 7 by which the fixture's x and y already lie
    // inside the slot.
    EXPECT_EQ(lift.lifted->grab.x, 43);
    EXPECT_EQ(lift.lifted->grab.y, 27);
    EXPECT_FALSE(t.events.contains("show pick")) << "no frame in drag 'n drop input";
    release(t, t.x(1), t.y(0) + 50);
    EXPECT_EQ(t.state.Tableau[1][1], card("5D"));
    // Once the 5D has left, the 2C under it lies face up without a further click.
    EXPECT_EQ(t.state.Tableau[0][0], card("2C"));
    EXPECT_EQ(t.state.Tableau[0][1], engine::kNoCard);
    EXPECT_EQ(t.state.DragActive, 0);
    EXPECT_EQ(t.state.SelectState, 0);
    EXPECT_EQ(t.state.Score, 10);
    EXPECT_FALSE(t.events.contains("sound card"));
}

TEST(DragAndDrop, ARunOfFourLiftsTogetherAndAnIllegalDropPutsItBack) {
    TableFixture t;
    t.setDragAndDrop(true);
    t.setPile(2, {"[2C]", "9H", "8S", "7D", "6C"});
    t.setPile(4, {"KD"});
    // Row 1 is the first face-up card, so the press takes it and the three cards on it, and the
    // face-down card at row 0 stays.
    const engine::Press lift = press(t, t.x(2), t.y(1));
    EXPECT_EQ(t.state.SelectFrame.count, 4);
    EXPECT_TRUE(t.table.dragging());
    ASSERT_TRUE(lift.lifted);
    EXPECT_FALSE(lift.stepAdded) << "the drag is one step with its release";
    const int step = t.state.RowStep;
    // Each offset is counted from the top of the run, one row step per card, so the fourth card
    // sits at 3 * step.
    EXPECT_EQ(lift.lifted->cards,
              (std::vector<engine::LiftedCard>{
                  {card("9H"), 0}, {card("8S"), step}, {card("7D"), 2 * step}, {card("6C"), 3 * step}}));
    // The area needs a full card height after the three row steps, because the last card of the
    // run is not covered.
    EXPECT_EQ(lift.lifted->area, (engine::PixelRect{engine::SlotX(t.state, 2), engine::SlotY(t.state, 1),
                                                    engine::kCardWidth, 3 * step + engine::kCardHeight}));
    EXPECT_EQ(t.state.Tableau[2][1], engine::kNoCard);
    EXPECT_EQ(t.state.Tableau[2][0], card("[2C]"));
    // 9H may not lie on KD, so all four cards must return to pile 2, with a single sound for the
    // whole run.
    release(t, t.x(4), t.y(0));
    EXPECT_EQ(t.events.count("sound card"), 1);
    EXPECT_EQ(engine::PileSize(t.state, 2), 5);
    EXPECT_EQ(t.state.Tableau[2][4], card("6C"));
    EXPECT_EQ(engine::PileSize(t.state, 4), 1);
    EXPECT_EQ(t.state.SelectState, 0);
}

TEST(DragAndDrop, PressingFarBelowTheLastCardSoundsAndDragsNothing) {
    TableFixture t;
    t.setDragAndDrop(true);
    t.setPile(3, {"[2C]", "9H"});
    const int top = engine::SlotY(t.state, 1);
    press(t, t.x(3), top + 140);
    EXPECT_EQ(t.events.lines(), Lines{"sound card"});
    // The refused press still enters the select state although nothing is lifted, so the release
    // has to clear it, without a second sound.
    EXPECT_EQ(t.state.SelectState, 1);
    EXPECT_EQ(t.state.DragActive, 0);
    EXPECT_EQ(t.state.Tableau[3][1], card("9H"));
    release(t, t.x(5), t.y(0));
    EXPECT_EQ(t.state.SelectState, 0);
    EXPECT_EQ(t.state.Tableau[3][1], card("9H"));
    EXPECT_EQ(t.events.lines(), Lines{"sound card"});
}

TEST(DragAndDrop, TheWasteCardDroppedOutsideTheTableGoesBack) {
    TableFixture t;
    t.setDragAndDrop(true);
    t.setWaste({"3H", "QC"});
    const engine::Press lift = press(t, t.x(1), engine::SlotY(t.state, 26) + 10);
    EXPECT_EQ(t.state.DragFromTableau, 0);
    EXPECT_EQ(t.state.WasteTop, 0) << "the card under it shows during the drag";
    ASSERT_TRUE(lift.lifted);
    EXPECT_EQ(lift.lifted->cards, (std::vector<engine::LiftedCard>{{card("QC"), 0}}));
    EXPECT_EQ(lift.lifted->area, engine::SlotRect(t.state, 1, 26));
    // x 700 lies right of the table, so there is no target and the waste must get its card and its
    // top index back.
    release(t, 700, 300);
    EXPECT_EQ(t.state.WasteTop, 1);
    EXPECT_EQ(t.state.Waste[1], card("QC"));
    EXPECT_EQ(t.state.DragActive, 0);
    EXPECT_EQ(t.state.SelectState, 0);
    EXPECT_EQ(t.events.count("sound card"), 1);
}

TEST(DragAndDrop, TheWasteCardPressedOnItsTopPixelRowIsLiftedFromTheWaste) {
    TableFixture t;
    t.setDragAndDrop(true);
    t.setWaste({"3H", "QC"});
    // This is the exact first pixel row of the slot, where an off-by-one in the row lookup would
    // take the press for a tableau one.
    press(t, t.x(1), engine::SlotY(t.state, 26));
    ASSERT_EQ(t.state.DragActive, 1);
    EXPECT_EQ(t.state.DragFromTableau, 0);
    EXPECT_EQ(t.state.WasteTop, 0);
    release(t, 700, 300);
    EXPECT_EQ(t.state.WasteTop, 1);
}

TEST(DragAndDrop, ADropOnThePickedCardItselfDoesNothingAndAFoundationDropMoves) {
    TableFixture t;
    t.setDragAndDrop(true);
    t.setPile(0, {"[5S]", "AH"});
    press(t, t.x(0), t.y(1));
    // Ten pixels across and thirty down is still the same card, so this counts as a plain click:
    // the card returns and no event is sent.
    release(t, t.x(0) + 10, t.y(1) + 30);
    EXPECT_EQ(t.state.Tableau[0][1], card("AH"));
    EXPECT_TRUE(t.events.lines().empty()) << t.events.text();

    press(t, t.x(0), t.y(1));
    // Foundations start at column 3, so column 5 is foundation 2.
    release(t, t.x(5), engine::SlotY(t.state, 26) + 40);
    EXPECT_EQ(t.state.Foundations[2], card("AH"));
    EXPECT_EQ(t.state.Tableau[0][0], card("5S"));
    EXPECT_EQ(t.state.Score, 10);
}

TEST(DragAndDrop, StockPressesActAtOnce) {
    TableFixture t;
    t.setDragAndDrop(true);
    t.setStock({"4C", "5C", "6C"});
    press(t, t.x(0), engine::SlotY(t.state, 26) + 40);
    // WasteTop is an index, so 2 means that all three stock cards were turned by the press alone;
    // the release must not turn or pick anything more.
    EXPECT_EQ(t.state.WasteTop, 2);
    release(t, t.x(0), engine::SlotY(t.state, 26) + 40);
    EXPECT_EQ(t.state.SelectState, 0);
    EXPECT_EQ(t.state.WasteTop, 2);
}

}  // namespace
