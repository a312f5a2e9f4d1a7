/*
 * Checks the Klondike rules by laying out small tables, clicking on them, and comparing the engine
 * state and the ordered list of recorded events. A TableFixture holds the table, its settings and
 * the event recorder. A move takes two clicks: the first fills SelectState, SelectedCard,
 * RunSelected and HardMoveAllowed, and the second acts on them and ends the pick. Events pile up
 * from click to click, so tests clear them after the setup clicks when an exact comparison should
 * cover just the last step. A card written in brackets lies face down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/engine/engine.h"
#include "test_table.h"

namespace {

using engine::CardCode;
using enginetest::card;
using enginetest::TableFixture;
using Lines = std::vector<std::string>;

// ---- stock and waste ----

TEST(StockClick, EasyTurnsOneCardAndMediumThreeUntilTheStockRunsOut) {
    // Easy has to be set, because a fresh fixture plays as Medium; the second table below relies
    // on that.
    TableFixture easy;
    easy.setLevel(engine::Level::Easy);
    easy.setStock({"2C", "3C", "4C", "5C", "6C"});
    for (int i = 1; i <= 5; ++i) {
        easy.events.clear();
        easy.clickStock();
        EXPECT_EQ(easy.state.StockCount, 5 - i);
        EXPECT_EQ(easy.state.WasteTop, i - 1);
        // setStock lists the cards in the order they are turned, and cardOf takes a rank counted
        // from zero for the Ace. So turn 1 must give rank 1 of suit 0, the 2C, and turn 5 gives
        // rank 5, the 6C.
        EXPECT_EQ(easy.state.Waste[i - 1], engine::cardOf(i, 0));
        EXPECT_TRUE(easy.events.contains("invalidate slot 1 26"));
        // The slot of the stock is repainted by the turn that empties it and not before: turns 1
        // to 4 leave it out, turn 5 includes it.
        EXPECT_EQ(easy.events.contains("invalidate slot 0 26"), i == 5) << easy.events.text();
    }

    TableFixture medium;
    medium.setStock({"2C", "3C"});
    medium.clickStock();
    // Three cards are due but two are there, so the turn stops at the end of the stock. WasteTop
    // is an index, so 1 means two cards.
    EXPECT_EQ(medium.state.StockCount, 0);
    EXPECT_EQ(medium.state.WasteTop, 1);
    EXPECT_EQ(medium.state.Waste[1], card("3C"));
    EXPECT_EQ(medium.events.lines(), (Lines{"invalidate slot 1 26", "invalidate slot 0 26"}));
}

TEST(StockClick, EmptyStockWithOneWasteCardIsIllegalWithTwoItTurnsTheWasteOver) {
    TableFixture one;
    one.setWaste({"9H"});
    one.clickStock();
    EXPECT_EQ(one.events.lines(), Lines{"sound card"});
    // WasteTop 0 still means one card: a refused click changes neither the waste nor the score.
    EXPECT_EQ(one.state.WasteTop, 0);
    EXPECT_EQ(one.state.Score, 0);

    TableFixture two;
    two.setWaste({"9H", "4S"});
    two.clickStock();
    EXPECT_EQ(two.state.StockCount, 2);
    // An empty waste has WasteTop -1, while an empty stock has StockCount 0. The turn-over costs
    // 20 points at Medium, and the score may go below zero.
    EXPECT_EQ(two.state.WasteTop, -1);
    EXPECT_EQ(two.events.lines(), (Lines{"score -20", "invalidate slot 0 26", "invalidate slot 1 26"}));
    two.setLevel(engine::Level::Easy);
    two.clickStock();
    EXPECT_EQ(two.state.Waste[0], card("9H")) << "the first card turned is turned first again";
}

TEST(StockClick, ARedealReplaysThePassInTheSameOrder) {
    TableFixture t;
    t.setLevel(engine::Level::Easy);
    t.setStock({"2C", "3C", "4C", "5C"});
    // Four clicks empty the stock, so the fifth is the redeal, which turns no card itself. The
    // loop after it therefore starts with the first card again.
    for (int i = 0; i < 4; ++i) t.clickStock();
    t.clickStock();  // redeal
    std::vector<CardCode> second;
    for (int i = 0; i < 4; ++i) {
        t.clickStock();
        second.push_back(t.state.Waste[t.state.WasteTop]);
    }
    EXPECT_EQ(second, (std::vector<CardCode>{card("2C"), card("3C"), card("4C"), card("5C")}));
}

TEST(StockClick, WithAPendingPickIsIllegalAndDropsIt) {
    TableFixture t;
    t.setPile(0, {"5D"});
    t.setStock({"2C"});
    t.clickCell(0, 0);
    t.events.clear();
    t.clickStock();
    // The sound comes before the pick is hidden here, while a refused second click on the waste or
    // a pile hides the pick first. The lists are compared in order, so swapping the two steps
    // fails the test.
    EXPECT_EQ(t.events.lines(), (Lines{"sound card", "hide pick"}));
    EXPECT_EQ(t.state.SelectState, 0);
    EXPECT_EQ(t.state.StockCount, 1);
}

TEST(WasteClick, PicksTheTopCardAndASecondClickSendsItUp) {
    TableFixture t;
    t.clickWaste();
    EXPECT_EQ(t.events.lines(), Lines{"sound card"});

    t.setWaste({"9H", "AD"});
    t.events.clear();
    t.clickWaste();
    // The numbers are column, row and how many cards the frame spans. The waste is column 1 of the
    // bottom row, which goes by row number 26.
    EXPECT_EQ(t.events.lines(), Lines{"show pick 1 26 1"});
    EXPECT_EQ(t.state.SelectState, 1);
    EXPECT_EQ(t.state.SelectedCard, card("AD"));
    // A waste card has no face-up tableau card under it, so the Hard restriction does not touch it
    // and the flag is Yes.
    EXPECT_EQ(t.state.HardMoveAllowed, engine::HardMoveAllowed::Yes);
    t.events.clear();
    t.clickWaste();
    EXPECT_EQ(t.state.Foundations[0], card("AD"));
    EXPECT_EQ(t.state.WasteTop, 0);
    EXPECT_EQ(t.state.SelectState, 0);
    // Slot 1 is the waste the card left and slot 3 is foundation 0, since foundation f is drawn in
    // column f + 3. The pick is hidden before the move and once more at its end.
    EXPECT_EQ(t.events.lines(),
              (Lines{"hide pick", "score 10", "invalidate slot 1 26", "invalidate slot 3 26", "hide pick"}));
}

TEST(WasteClick, WithAPickFromTheTableauIsIllegal) {
    TableFixture t;
    t.setPile(2, {"4S"});
    t.setWaste({"5D"});
    t.clickCell(2, 0);
    t.events.clear();
    // Without the pending 4S this click would pick the 5D. As a second click it is refused, and
    // the 5D does not become the new pick either.
    t.clickWaste();
    EXPECT_EQ(t.events.lines(), (Lines{"hide pick", "sound card"}));
    EXPECT_EQ(t.state.SelectState, 0);
    EXPECT_EQ(t.state.Tableau[2][0], card("4S"));
}

TEST(BottomRow, GapColumnAndFoundationsRefuseWhatTheyCannotTake) {
    TableFixture t;
    t.setPile(0, {"[KC]", "QH", "JS"});
    // Bottom column 2 is the gap between the waste and the foundations. It refuses a click with or
    // without a pick; with one, the pick is dropped as well.
    t.clickBottom(2);
    EXPECT_EQ(t.events.lines(), Lines{"sound card"});
    t.clickCell(0, 1);  // pick the run QH JS
    t.events.clear();
    t.clickBottom(2);
    EXPECT_EQ(t.events.lines(), (Lines{"hide pick", "sound card"}));
    EXPECT_EQ(t.state.SelectState, 0);

    t.events.clear();
    t.clickFoundation(1);
    EXPECT_EQ(t.events.lines(), Lines{"sound card"}) << "a card never leaves a foundation";

    // With the 10H up, a Jack is the next rank, so the JS tried further down fails on its suit
    // alone.
    t.setFoundation(0, "10H");
    t.clickCell(0, 1);
    t.events.clear();
    t.clickFoundation(0);
    EXPECT_EQ(t.events.lines(), (Lines{"hide pick", "sound card"})) << "a run never goes up";
    EXPECT_EQ(t.state.Foundations[0], card("10H"));
    EXPECT_EQ(t.state.SelectState, 0);

    t.clickCell(0, 2);  // JS alone
    t.events.clear();
    t.clickFoundation(0);
    // A single card refused by a foundation hides the pick a second time, which the refused run
    // above does not. The two refusals can thus be told apart in the events.
    EXPECT_EQ(t.events.lines(), (Lines{"hide pick", "sound card", "hide pick"})) << "wrong suit";
    EXPECT_EQ(t.state.Tableau[0][2], card("JS"));
}

// ---- tableau, first click ----

TEST(FirstClick, HitsTheCardWhoseStripWasClickedOrTheLastCardBelowThePile) {
    TableFixture t;
    t.setPile(3, {"[2C]", "9H", "8S", "7D"});
    // A point 200 pixels below the top of the pile lies past its last card, and the click still
    // counts for that card, here row 3.
    t.clickAt(t.x(3), engine::SlotY(t.state, 3) + 200);
    EXPECT_EQ(t.state.SelectedCard, card("7D"));
    EXPECT_EQ(t.state.SourceRow, 3);
    EXPECT_EQ(t.state.RunSelected, 0);
    EXPECT_EQ(t.events.lines(), Lines{"show pick 3 3 1"});
    // The 7D lies on the face-up 8S, so the flag is No. The pick stands all the same; the flag
    // matters when the card is put down at Hard.
    EXPECT_EQ(t.state.HardMoveAllowed, engine::HardMoveAllowed::No);

    TableFixture run;
    run.setPile(3, {"[2C]", "9H", "8S", "7D"});
    run.clickCell(3, 1);
    EXPECT_EQ(run.state.SelectedCard, card("9H"));
    // Row 1 holds the lowest face-up card, hence HardMoveAllowed is Yes below. RunSelected tells a
    // run from a single card, and the 3 that ends the event counts the cards 9H, 8S and 7D.
    EXPECT_EQ(run.state.RunSelected, 1);
    EXPECT_EQ(run.state.HardMoveAllowed, engine::HardMoveAllowed::Yes);
    EXPECT_EQ(run.events.lines(), Lines{"show pick 3 1 3"});
}

TEST(FirstClick, FaceDownTopCardTurnsWithoutPickOrPointsThenPicks) {
    TableFixture t;
    t.setPile(4, {"[3C]", "[8D]"});
    t.clickCell(4, 1);
    // card("8D") is the face-up code, so equality shows that the card was turned. Turning uses up
    // the click: it takes a second one to pick the card, which then counts as the lowest face-up
    // card of its pile.
    EXPECT_EQ(t.state.Tableau[4][1], card("8D"));
    EXPECT_EQ(t.state.SelectState, 0);
    EXPECT_EQ(t.state.Score, 0);
    EXPECT_EQ(t.events.lines(), Lines{"invalidate slot 4 1"});
    t.clickCell(4, 1);
    EXPECT_EQ(t.state.SelectState, 1);
    EXPECT_EQ(t.state.SelectedCard, card("8D"));
    EXPECT_EQ(t.state.HardMoveAllowed, engine::HardMoveAllowed::Yes);
}

TEST(FirstClick, RefusesEmptyPilesCoveredFaceDownCardsAndColumnSeven) {
    TableFixture t;
    t.setPile(5, {"[3C]", "[8D]", "7S"});
    t.clickCell(1, 0);
    t.clickCell(5, 0);
    // The piles are columns 0 to 6. This point, 630 pixels right of column 0, falls into column 7,
    // where no pile exists.
    t.clickAt(engine::SlotX(t.state, 0) + 630, t.y(0));
    EXPECT_EQ(t.events.lines(), (Lines{"sound card", "sound card", "sound card"}));
    EXPECT_EQ(t.state.SelectState, 0);
}

TEST(FirstClick, HardRunsStartOnlyAtTheLowestFaceUpCard) {
    for (const engine::Level level : {engine::Level::Easy, engine::Level::Medium, engine::Level::Hard}) {
        TableFixture t;
        t.setLevel(level);
        t.setPile(0, {"[3C]", "9H", "8S", "7D"});
        // Row 2 would pick the run 8S 7D and leave the face-up 9H behind. Hard refuses such a run
        // at the first click, whereas a single top card over a face-up card can be picked and is
        // refused at the second, as a case in the table below shows.
        t.clickCell(0, 2);
        const bool hard = level == engine::Level::Hard;
        EXPECT_EQ(t.state.SelectState, hard ? 0 : 1) << engine::underlying(level);
        EXPECT_EQ(t.events.contains("sound card"), hard) << engine::underlying(level);
    }
}

// ---- tableau, second click ----

// Piles 0 and 1 and the waste as given; the pick is made at (pickPile, pickRow), pile -1 being
// the waste, and then the target cell is clicked.
struct MoveCase {
    // Piles are listed from row 0 upwards, so {"[2C]", "8D", "7S"} with pickRow 1 picks the run 8D
    // 7S. The pick must succeed in each case; legal speaks of the second click alone. The name is
    // printed when a case fails.
    const char* name;
    std::vector<std::string_view> pile0, pile1, waste;
    int pickPile, pickRow;
    int targetPile, targetRow;
    engine::Level level;
    bool legal;
};

constexpr engine::Level kMedium = engine::Level::Medium;
constexpr engine::Level kHard = engine::Level::Hard;

// clang-format off
const MoveCase kMoveCases[] = {
    {"five onto six of the other colour", {"5D"}, {"6C"}, {}, 0, 0, 1, 0, kMedium, true},
    {"five onto six of the same colour", {"5H"}, {"6D"}, {}, 0, 0, 1, 0, kMedium, false},
    {"black five onto black six", {"5C"}, {"6S"}, {}, 0, 0, 1, 0, kMedium, false},
    {"five onto six of the same suit", {"5C"}, {"6C"}, {}, 0, 0, 1, 0, kMedium, false},
    {"five onto seven", {"5D"}, {"7C"}, {}, 0, 0, 1, 0, kMedium, false},
    {"six onto five", {"6D"}, {"5C"}, {}, 0, 0, 1, 0, kMedium, false},
    {"ace onto two of the other colour", {"AD"}, {"2C"}, {}, 0, 0, 1, 0, kMedium, false},
    {"onto a face-down card", {"5D"}, {"[6C]"}, {}, 0, 0, 1, 0, kMedium, false},
    {"onto a covered card", {"5D"}, {"6C", "5H"}, {}, 0, 0, 1, 0, kMedium, false},
    {"queen onto an empty pile", {"[2C]", "QD"}, {}, {}, 0, 1, 4, 0, kMedium, false},
    {"king onto an empty pile", {"[2C]", "KD"}, {}, {}, 0, 1, 4, 0, kMedium, true},
    {"king run onto an empty pile", {"[2C]", "KD", "QS"}, {}, {}, 0, 1, 4, 0, kHard, true},
    {"waste king onto an empty pile", {}, {}, {"KH"}, -1, 0, 6, 0, kHard, true},
    {"hard: top card with a face-up card under it", {"[2C]", "8D", "7S"}, {"8H"}, {}, 0, 2, 1, 0, kHard, false},
    {"medium: the same move", {"[2C]", "8D", "7S"}, {"8H"}, {}, 0, 2, 1, 0, kMedium, true},
    {"hard: the only face-up card", {"[2C]", "7S"}, {"8H"}, {}, 0, 1, 1, 0, kHard, true},
    {"hard: a run", {"[2C]", "8D", "7S"}, {"9S"}, {}, 0, 1, 1, 0, kHard, true},
    {"hard: from the waste", {}, {"8H"}, {"7S"}, -1, 0, 1, 0, kHard, true},
};
// clang-format on

TEST(SecondClick, ColoursRanksAcesKingsAndHardRestrictions) {
    for (const auto& c : kMoveCases) {
        TableFixture t;
        t.setLevel(c.level);
        t.setPile(0, c.pile0);
        t.setPile(1, c.pile1);
        t.setWaste(c.waste);
        if (c.pickPile < 0) {
            t.clickWaste();
        } else {
            t.clickCell(c.pickPile, c.pickRow);
        }
        // The pick has to succeed, or the click on the target would itself be taken as a first
        // click and the case would test something else.
        ASSERT_EQ(t.state.SelectState, 1) << c.name << "\n" << t.dump();
        // Kept from before the second click, so that the search below does not depend on what that
        // click leaves in SelectedCard.
        const CardCode picked = t.state.SelectedCard;
        t.events.clear();
        t.clickCell(c.targetPile, c.targetRow);
        EXPECT_EQ(t.state.SelectState, 0) << c.name;
        EXPECT_EQ(t.events.contains("sound card"), !c.legal) << c.name << "\n" << t.dump();
        const auto* pile = t.state.Tableau[c.targetPile];
        // The whole target pile is searched because the landing row varies: row 0 on an empty
        // pile, row 1 on a single card. No case has the picked card in the target pile beforehand,
        // so finding it there means that it moved.
        const bool arrived = std::find(pile, pile + engine::kPileCells, picked) != pile + engine::kPileCells;
        EXPECT_EQ(arrived, c.legal) << c.name << "\n" << t.dump();
    }
}

TEST(SecondClick, HardRefusesAnUncoveredTopCardEvenAfterAWastePick) {
    TableFixture t;
    t.setLevel(engine::Level::Hard);
    t.setPile(0, {"[2C]", "8D", "7S"});
    t.setPile(1, {"8H"});
    t.setWaste({"QD"});
    // The waste pick sets HardMoveAllowed to Yes. The tableau pick that follows must write its own
    // No over it; with the old Yes left standing, the 7S could leave the face-up 8D for the 8H.
    t.clickWaste();
    t.clickWaste();  // the waste pick goes nowhere and is dropped
    t.clickCell(0, 2);
    EXPECT_EQ(t.state.HardMoveAllowed, engine::HardMoveAllowed::No);
    t.clickCell(1, 0);
    EXPECT_EQ(t.state.Tableau[0][2], card("7S"));
    EXPECT_EQ(t.state.SelectState, 0);
}

TEST(SecondClick, ARunMovesWholeInOrderAndTurnsTheCardUnderIt) {
    TableFixture t;
    t.setPile(0, {"[2C]", "[4H]", "9D", "8S", "7H"});
    t.setPile(5, {"[AS]", "10C"});
    t.clickCell(0, 2);
    t.events.clear();
    t.clickCell(5, 1);
    // Three cards leave from row 2, so two of five remain, and the 4H now on top must have the
    // face-up code. Pile 5 grows from two cards to five.
    EXPECT_EQ(t.state.Tableau[0][1], card("4H"));
    EXPECT_EQ(engine::PileSize(t.state, 0), 2);
    EXPECT_EQ(engine::PileSize(t.state, 5), 5);
    EXPECT_EQ(t.state.Tableau[5][2], card("9D"));
    EXPECT_EQ(t.state.Tableau[5][3], card("8S"));
    EXPECT_EQ(t.state.Tableau[5][4], card("7H"));
    EXPECT_EQ(t.state.RunSelected, 0);
    // The source pile is repainted as one column from row 1, the turned card, while the arriving
    // cards are repainted singly in rows 2 to 4.
    EXPECT_EQ(t.events.lines(), (Lines{"hide pick", "score 10", "invalidate column 0 1", "invalidate slot 5 2",
                                       "invalidate slot 5 3", "invalidate slot 5 4"}));
}

TEST(SecondClick, AKingRunOntoAnEmptyPileRepaintsItsSourcePile) {
    TableFixture t;
    t.setPile(0, {"[2C]", "KH", "QS"});
    t.clickCell(0, 1);
    t.events.clear();
    t.clickCell(3, 0);
    EXPECT_EQ(t.state.Tableau[0][0], card("2C"));
    EXPECT_EQ(t.state.Tableau[3][0], card("KH"));
    EXPECT_EQ(t.state.Tableau[3][1], card("QS"));
    // The cards left from row 1, but the repaint of the source starts at row 0, because the 2C
    // there was turned and looks different now.
    EXPECT_EQ(t.events.lines(),
              (Lines{"hide pick", "score 10", "invalidate column 0 0", "invalidate slot 3 0", "invalidate slot 3 1"}));
}

TEST(SecondClick, TheLastCardLeavingMakesAnEmptyPileThatTakesOnlyAKing) {
    TableFixture t;
    t.setPile(0, {"5D"});
    t.setPile(1, {"6C"});
    t.setPile(2, {"QH"});
    t.setPile(3, {"KS"});
    t.clickCell(0, 0);
    t.clickCell(1, 0);
    ASSERT_EQ(engine::PileSize(t.state, 0), 0);
    // Pile 0 is empty since the 5D left, so with the QH picked, a click at row 0 means the empty
    // pile, and the Queen is refused. The same two clicks with the KS succeed.
    t.clickCell(2, 0);
    t.clickCell(0, 0);
    EXPECT_EQ(engine::PileSize(t.state, 0), 0);
    t.clickCell(3, 0);
    t.clickCell(0, 0);
    EXPECT_EQ(t.state.Tableau[0][0], card("KS"));
}

// ---- the picked card clicked again, and foundations ----

TEST(SendToFoundation, SecondClickOnThePickSendsItWhereItFits) {
    TableFixture t;
    t.setFoundation(0, "AH");
    t.setFoundation(1, "3C");
    t.setPile(0, {"[9S]", "4C"});
    t.setPile(1, {"AD"});
    t.setPile(2, {"7D"});
    // The 4C follows the 3C on foundation 1. The AD needs an empty foundation, and 2 is the first
    // one. The 7D fits nowhere, which is reported as an empty result.
    EXPECT_EQ(engine::FoundationForSecondClick(t.state, card("4C")), 1);
    EXPECT_EQ(engine::FoundationForSecondClick(t.state, card("AD")), 2);
    EXPECT_FALSE(engine::FoundationForSecondClick(t.state, card("7D")));
    t.clickCell(0, 1);
    t.clickCell(0, 1);
    EXPECT_EQ(t.state.Foundations[1], card("4C"));
    EXPECT_EQ(t.state.Tableau[0][0], card("9S")) << "uncovered for no extra points";
    EXPECT_EQ(t.state.Score, 10);

    t.clickCell(1, 0);
    t.clickCell(1, 0);
    EXPECT_EQ(t.state.Foundations[2], card("AD")) << "an Ace goes to the first empty foundation";

    t.events.clear();
    t.clickCell(2, 0);
    t.clickCell(2, 0);
    EXPECT_EQ(t.state.Tableau[2][0], card("7D"));
    // Here the list ends with the sound, unlike that of a wrong card put on a foundation by a
    // click there, which hides the pick once more.
    EXPECT_EQ(t.events.lines(), (Lines{"show pick 2 0 1", "hide pick", "sound card"}));
    EXPECT_EQ(t.state.SelectState, 0);
}

TEST(SendToFoundation, ARunClickedAgainIsIllegal) {
    TableFixture t;
    // With the 4H up, the 5H would fit if it lay alone. It heads the run 5H 4S, so the second
    // click is refused because of the run, not because of rank or suit.
    t.setFoundation(0, "4H");
    t.setPile(0, {"5H", "4S"});
    t.clickCell(0, 0);
    t.events.clear();
    t.clickCell(0, 0);
    EXPECT_EQ(t.events.lines(), (Lines{"hide pick", "sound card"}));
    EXPECT_EQ(t.state.Tableau[0][0], card("5H"));
    EXPECT_EQ(t.state.SelectState, 0);
}

// In drag 'n drop a card reaches a foundation only by a drop on it, not by a second click.
TEST(SendToFoundation, DoesNothingSilentlyInDragAndDropInput) {
    TableFixture t;
    t.setDragAndDrop(true);
    t.setPile(0, {"AC"});
    t.table.LeftButtonPress(t.x(0), t.y(0));
    // The release returns true although nothing happened: no pick is shown and no sound is made,
    // even for an Ace that a second click would send up in the other input mode.
    EXPECT_TRUE(t.table.LeftButtonRelease(t.x(0), t.y(0)));
    EXPECT_TRUE(t.events.lines().empty()) << t.events.text();
    EXPECT_EQ(t.state.SelectState, 0);
    EXPECT_EQ(t.state.Tableau[0][0], card("AC"));
    EXPECT_EQ(t.state.Foundations[0], engine::kNoCard);
}

TEST(MoveToFoundation, TheFourthKingWinsOnWhicheverFoundation) {
    for (int last = 0; last < 4; ++last) {
        TableFixture t;
        t.settings.setTimedSetting(engine::Timing::Timed);
        t.setLevel(engine::Level::Hard);
        // Set by hand because no deal takes place in this test; the win event then reports the
        // game as eligible.
        t.state.HighScoreEligible = 1;
        const char* queens[] = {"QC", "QD", "QH", "QS"};
        const char* kings[] = {"KC", "KD", "KH", "KS"};
        // The foundation at `last` is one card short. For last = 2 it holds the QH, the others
        // hold their Kings, and the KH waits in pile 6.
        for (int f = 0; f < 4; ++f) t.setFoundation(f, f == last ? queens[f] : kings[f]);
        t.setPile(6, {kings[last]});
        t.clickCell(6, 0);
        t.events.clear();
        t.clickFoundation(last);
        // The clock stops after the King's slot is repainted and before the win is announced. For
        // last = 3 the repainted slot is 3 + 3 = 6.
        EXPECT_EQ(t.events.lines(), (Lines{"hide pick", "score 10", "invalidate column 6 0",
                                           "invalidate slot " + std::to_string(last + 3) + " 26", "stop clock",
                                           "klondike won eligible", "hide pick"}))
            << last;
        EXPECT_TRUE(engine::AllFoundationsComplete(t.state));
        EXPECT_EQ(t.state.SelectState, 0);
    }
}

TEST(MoveToFoundation, WinOfAnIneligibleGameSaysSoAndLaterClicksAreIllegal) {
    TableFixture t;
    t.setFoundation(0, "KC");
    t.setFoundation(1, "KD");
    t.setFoundation(2, "KH");
    t.setFoundation(3, "QS");
    t.setWaste({"KS"});
    t.clickWaste();
    t.clickWaste();
    EXPECT_TRUE(t.events.contains("klondike won not eligible"));
    t.events.clear();
    t.clickStock();
    t.clickCell(0, 0);
    EXPECT_EQ(t.events.lines(), (Lines{"sound card", "sound card"}));
}

TEST(KlondikeClick, OutsideTheTableAreaIsIllegalAndDropsThePick) {
    TableFixture t;
    t.setPile(0, {"5D"});
    t.clickCell(0, 0);
    t.events.clear();
    // One pixel left of column 0 already counts as outside, and the pick is dropped just as after
    // a refused move.
    t.clickAt(engine::SlotX(t.state, 0) - 1, t.y(0));
    EXPECT_EQ(t.events.lines(), (Lines{"hide pick", "sound card"}));
    EXPECT_EQ(t.state.SelectState, 0);
}

}  // namespace
