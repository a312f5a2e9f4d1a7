/*
 * Plays long random games of Klondike and Quatro and asks TableFault after each action whether the
 * table is still sound. Monkey supplies the input: random points, menu commands, and moves chosen
 * by reading the state so that games get far enough to be won. Its clicks and menu commands go
 * through the table's public handlers, as a player's would, and it writes nothing to the state
 * itself. Both tests also count wins and undos, since a run that reached neither would prove
 * little.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/engine/engine.h"
#include "test_table.h"
#include "game/engine/table_soundness.h"

namespace {

using engine::CardCode;
using enginetest::TableFixture;

// A random player whose choices all come from one seeded generator, so with the same standard
// library a failing game and action number can be reached again by rerunning the test. Adding or
// removing a call to below shifts every later choice.
class Monkey {
public:
    explicit Monkey(unsigned seed) : random_(seed) {}

    // Gives 0 to n - 1, both included, so n must be at least 1; callers check that a list is not
    // empty before choosing from it.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Mostly clicks on the slots where cards lie, sometimes anywhere near the table.
    std::pair<int, int> klondikePoint(const TableFixture& t) {
        const auto& s = t.state;
        if (below(4) == 0) {
            // Starting 20 pixels left of and above the table lets some points fall outside it,
            // which exercises the refusals too.
            return {s.TableLeft - 20 + below(680), s.TableTop - 20 + below(s.BaseRow * s.RowStep + 170)};
        }
        const int column = below(7);
        // A third of the remaining three quarters, so about one point in four, goes to the bottom
        // row of stock, waste and foundations.
        if (below(3) == 0) return {engine::SlotX(s, column) + below(88), engine::SlotY(s, s.BaseRow) + below(130)};
        const int size = engine::PileSize(s, column);
        const int row = size == 0 ? 0 : below(size);
        // A covered card shows only its top RowStep pixels, so the point stays within that strip;
        // the last card can be hit over its full 130 pixels.
        return {engine::SlotX(s, column) + below(88), engine::SlotY(s, row) + below(row + 1 == size ? 130 : s.RowStep)};
    }

    // Plays a move that a sensible player would try, as presses (and drags in drag 'n drop).
    void helpfulMove(TableFixture& t) {
        const auto& s = t.state;
        auto cellPoint = [&](int pile, int row) {
            // Row 0 also gets the full-card offset, which an empty pile needs, as its size of 0
            // never equals row + 1.
            const bool last = row + 1 == engine::PileSize(s, pile) || row == 0;
            return std::pair{engine::SlotX(s, pile) + 30, engine::SlotY(s, row) + (last ? 60 : s.RowStep / 2)};
        };
        auto bottomPoint = [&](int column) {
            return std::pair{engine::SlotX(s, column) + 30, engine::SlotY(s, s.BaseRow) + 60};
        };
        auto foundationFor = [&](CardCode c) {
            // Returns the first foundation that takes the card, or -1; callers add 3 to turn the
            // index into a column.
            for (int f = 0; f < 4; ++f) {
                if (engine::FoundationTakes(s, f, c)) return f;
            }
            return -1;
        };
        auto fits = [&](CardCode c, int pile) {
            const int size = engine::PileSize(s, pile);
            // Only a King may go to an empty pile. Otherwise the card must be one rank below a
            // face-up top of the other colour: a black Six, rank 5, goes on a red Seven, rank 6.
            if (size == 0) return engine::isKing(c);
            const CardCode top = s.Tableau[pile][size - 1];
            return engine::isFaceUp(top) && engine::haveOtherColours(top, c) &&
                   engine::rankOf(top) == engine::rankOf(c) + 1;
        };
        std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> moves;
        std::vector<std::pair<int, int>> singleClicks;
        if (s.WasteTop >= 0) {
            const CardCode w = s.Waste[s.WasteTop];
            if (foundationFor(w) >= 0) moves.push_back({bottomPoint(1), bottomPoint(3 + foundationFor(w))});
            for (int q = 0; q < 7; ++q) {
                // The max turns the row of an empty pile from -1 into 0, its first cell.
                if (fits(w, q))
                    moves.push_back({bottomPoint(1), cellPoint(q, std::max(engine::PileSize(s, q) - 1, 0))});
            }
        }
        for (int p = 0; p < 7; ++p) {
            const int size = engine::PileSize(s, p);
            if (size == 0) continue;
            const CardCode top = s.Tableau[p][size - 1];
            if (engine::isFaceDown(top)) singleClicks.push_back(cellPoint(p, size - 1));
            if (engine::isFaceUp(top) && foundationFor(top) >= 0)
                moves.push_back({cellPoint(p, size - 1), bottomPoint(3 + foundationFor(top))});
            // Walks up from the top card to the first face-up card, so that the whole run is moved
            // and a face-down card can be uncovered.
            int head = size - 1;
            while (head > 0 && engine::isFaceUp(s.Tableau[p][head - 1])) --head;
            if (!engine::isFaceUp(s.Tableau[p][head])) continue;
            for (int q = 0; q < 7; ++q) {
                // A run that starts at row 0 is not sent to an empty pile, because that would only
                // swap the two columns and could go on for ever.
                if (q != p && fits(s.Tableau[p][head], q) && !(head == 0 && engine::PileSize(s, q) == 0)) {
                    moves.push_back({cellPoint(p, head), cellPoint(q, std::max(engine::PileSize(s, q) - 1, 0))});
                }
            }
        }
        auto press = [&](std::pair<int, int> at) { t.table.LeftButtonPress(at.first, at.second); };
        auto release = [&](std::pair<int, int> at) { t.table.LeftButtonRelease(at.first, at.second); };
        // Turning a face-down top card comes before any move. Otherwise a listed move is played
        // four times in five, and the stock is pressed in the remaining case or when no move
        // exists.
        if (!singleClicks.empty()) {
            press(singleClicks[below(static_cast<int>(singleClicks.size()))]);
            release(singleClicks.front());
        } else if (!moves.empty() && below(5) != 0) {
            const auto& [from, to] = moves[below(static_cast<int>(moves.size()))];
            press(from);
            // Card select needs two clicks, one on the source and one on the target. In drag 'n
            // drop the first press is held and only the last release, over the target, follows.
            if (!engine::dragAndDropInput(t.settings)) {
                release(from);
                press(to);
            }
            release(to);
        } else {
            press(bottomPoint(0));
            release(bottomPoint(0));
        }
    }

    // Places face cards in their cells and plain cards in the centre first, and pairs what adds
    // up to ten.
    void helpfulQuatroClick(TableFixture& t) {
        const auto& s = t.state;
        auto click = [&](int column, int row) {
            // The grid begins at table column 2, and 44 and 65 are half of a card's 88 by 130
            // pixels, so the click lands in the middle.
            t.table.LeftButtonPress(engine::SlotX(s, column + 2) + 44, engine::SlotY(s, row) + 65);
        };
        std::vector<std::pair<int, int>> cells;
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) cells.push_back({column, row});
        }
        auto value = [&](std::pair<int, int> c) { return engine::quatroValue(engine::GridCell(s, c.first, c.second)); };
        auto empty = [&](std::pair<int, int> c) { return engine::isEmptyCell(engine::GridCell(s, c.first, c.second)); };
        if (s.QuatroPhase == 1) {
            // A first card is already picked here, so its partner is sought: with a 7 picked, a 3.
            // The source cell is excluded, or a 5 would be paired with itself.
            if (s.HardMoveAllowed == engine::HardMoveAllowed::Yes) {
                for (auto c : cells) {
                    if (!empty(c) && value(c) + value({s.SourcePile, s.SourceRow}) == 10 &&
                        c != std::pair{s.SourcePile, s.SourceRow}) {
                        return click(c.first, c.second);
                    }
                }
            }
            for (auto c : cells) {
                // A card worth ten needs no partner and one click is enough.
                if (!empty(c) && value(c) == 10) return click(c.first, c.second);
            }
            for (auto a : cells) {
                for (auto b : cells) {
                    // Only the first card of the pair is clicked. The pick stays in the state, and
                    // the next call finds the partner in the branch above.
                    if (a != b && !empty(a) && !empty(b) && value(a) + value(b) == 10) return click(a.first, a.second);
                }
            }
        }
        const CardCode inHand = engine::CurrentCard(s);
        for (int pass = 0; pass < 2; ++pass) {
            for (auto c : cells) {
                // The first pass keeps plain cards off the border, leaving those cells to the face
                // cards; the second accepts any cell the rules allow. Face cards are not held back
                // in either pass.
                const bool wanted = engine::isFaceCard(inHand) || pass == 1 || !engine::IsBorderCell(c.first, c.second);
                if (empty(c) && wanted && engine::MayPlaceAt(inHand, c.first, c.second))
                    return click(c.first, c.second);
            }
        }
        // Reached when the card in hand fits nowhere, so that the game still gets some input.
        click(below(4), below(4));
    }

    void menuCommand(engine::Table& table) {
        // Nine commands have one chance in twelve each, changing difficulty, scoring or input in
        // the middle of a game; the other three chances run the timer for 0 to 24 ticks.
        switch (below(12)) {
            case 0: table.Easy1Click(); break;
            case 1: table.Medium1Click(); break;
            case 2: table.Hard1Click(); break;
            case 3: table.Normal1Click(); break;
            case 4: table.Vegas1Click(); break;
            case 5: table.None1Click(); break;
            case 6: table.Timed1Click(); break;
            case 7: table.Dragndrop1Click(); break;
            case 8: table.AutoFinish1Click(); break;
            default:
                for (int i = below(25); i > 0; --i) table.Timer2Timer();
        }
    }

private:
    std::mt19937 random_;
};

TEST(Invariants, KlondikeSurvivesThousandsOfRandomClicksAndUndos) {
    Monkey monkey(20240601);
    int wins = 0;
    int undos = 0;
    for (int game = 0; game < 300; ++game) {
        TableFixture t;
        t.table.DealKlondike(1000000000 + game * 7919);
        for (int action = 0; action < 3000; ++action) {
            t.events.clear();
            // One draw out of 20 decides the action: one chance each for a menu command, a right
            // click and an undo, nine for a sensible move and eight for a random press and
            // release.
            const int kind = monkey.below(20);
            if (kind == 0) {
                monkey.menuCommand(t.table);
            } else if (kind == 2) {
                // Asked before the command runs, so that only undos with a step to take back are
                // counted.
                if (t.table.canUndo()) ++undos;
                t.table.Undo1Click();
            } else if (kind == 1) {
                const auto [x, y] = monkey.klondikePoint(t);
                t.table.RightButtonPress(x, y);
            } else if (kind < 12) {
                monkey.helpfulMove(t);
            } else {
                const auto [x, y] = monkey.klondikePoint(t);
                t.table.LeftButtonPress(x, y);
                // The release gets its own random point, which in drag 'n drop makes it a drag to
                // an arbitrary place.
                const auto [rx, ry] = monkey.klondikePoint(t);
                t.table.LeftButtonRelease(rx, ry);
            }
            const std::string fault = engine::TableFault(t.state, t.settings);
            // Stops at the first fault, because later actions on a broken table would only hide
            // the one that caused it.
            ASSERT_EQ(fault, "") << "game " << game << " action " << action << "\n" << t.dump();
            if (t.events.contains("klondike won eligible") || t.events.contains("klondike won not eligible")) ++wins;
        }
    }
    EXPECT_GT(wins, 0) << "the random player should win some games, or the deep states go untested";
    // About 45000 of the 900000 actions are undo commands, so this floor leaves room for those
    // that find nothing to undo.
    EXPECT_GT(undos, 10000);
}

TEST(Invariants, QuatroSurvivesThousandsOfRandomClicksAndUndos) {
    Monkey monkey(77);
    int wins = 0;
    int undos = 0;
    for (int game = 0; game < 1000; ++game) {
        TableFixture t;
        t.settings.setVariantSetting(engine::GameVariant::Quatro);
        // Choosing the variant in the settings does not lay out the table, so the Quatro geometry
        // is applied before the deal and before any SlotX or SlotY is used.
        engine::ApplyGeometry(t.state, engine::QuatroGeometry(3));
        t.table.DealQuatro(1000000000 + game * 104729);
        for (int action = 0; action < 400; ++action) {
            t.events.clear();
            // Each condition draws a new number, so the later chances apply only to what the
            // earlier ones left over.
            if (monkey.below(30) == 0) {
                if (t.table.canUndo()) ++undos;
                t.table.Undo1Click();
            } else if (monkey.below(15) == 0) {
                t.table.RightButtonPress(monkey.below(600), monkey.below(560));
            } else if (monkey.below(4) != 0) {
                monkey.helpfulQuatroClick(t);
            } else {
                // Each coordinate separately has one chance in ten of being anywhere, so a click
                // can hit a grid column yet miss every row.
                const int x = monkey.below(10) == 0 ? monkey.below(600)
                                                    : engine::SlotX(t.state, 2 + monkey.below(4)) + monkey.below(88);
                const int y = monkey.below(10) == 0 ? monkey.below(560)
                                                    : engine::SlotY(t.state, monkey.below(4)) + monkey.below(130);
                t.table.LeftButtonPress(x, y);
            }
            const std::string fault = engine::TableFault(t.state, t.settings);
            ASSERT_EQ(fault, "") << "game " << game << " action " << action << "\n" << engine::QuatroTableText(t.state);
            wins += t.events.count("quatro won");
        }
    }
    EXPECT_GT(wins, 0) << "the random player should win some games, or the deep states go untested";
    EXPECT_GT(undos, 1000);
}

}  // namespace
