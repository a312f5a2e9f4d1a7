// The search's memory tells positions apart by their packing alone, so two positions must pack
// alike exactly when they are the same game: the same cards in the same piles (piles without
// face-down cards wherever they stand), the same talon cards, the same turn-overs left, and the
// same place in the talon where that place matters, up to trading the two suits of a colour
// where that cannot matter. Checked against a plain description of
// each position on random games at every level and score mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "game/solver/numbered_deal.h"
#include "game/solver/packed_position.h"
#include "game/solver/solve.h"

namespace {

using solver::Position;

std::string pileText(const solver::Pile& pile, int place) {
    std::string text = pile.down > 0 ? "@" + std::to_string(place) + "/" + std::to_string(pile.down) + ":" : "";
    for (int i = 0; i < pile.size; ++i) text += std::to_string(pile.cards[i]) + ",";
    return text;
}

// What a position is, written out without any packing.
std::string describedAsIs(const Position& position, const solver::PlayRules& rules) {
    std::vector<std::string> piles;
    for (int p = 0; p < solver::kPileCount; ++p) piles.push_back(pileText(position.piles[p], p));
    std::sort(piles.begin(), piles.end());
    std::string text;
    for (const auto& pile : piles) text += pile + "|";
    for (int i = 0; i < position.talonSize; ++i) text += std::to_string(position.talon[i]) + ",";
    // Without a limit on turn-overs, a place from which a turn of three would lead on to the
    // talon's end the same way as from its start is that start.
    int place = position.wasteCount;
    const bool onRound = place % rules.cardsPerTurn() == 0 || position.stockEmpty();
    if (position.redealsLeft == solver::kUnlimitedRedeals && onRound) place = 0;
    return text + "w" + std::to_string(place) + "r" + std::to_string(position.redealsLeft);
}

// Clubs and spades are one colour, diamonds and hearts the other (suits 0 and 3, 1 and 2).
bool sameColourAs(int suit, int colour) {
    return (suit == 0 || suit == 3) == (colour == 0);
}

Position withColourSwapped(Position position, int colour) {
    auto swap = [colour](engine::CardCode& card) {
        const int suit = engine::suitIndexOf(card);
        if (sameColourAs(suit, colour)) card = engine::cardOf(engine::rankOf(card), 3 - suit);
    };
    for (auto& pile : position.piles) std::for_each(pile.cards.begin(), pile.cards.begin() + pile.size, swap);
    std::for_each(position.talon.begin(), position.talon.begin() + position.talonSize, swap);
    return position;
}

bool colourHidden(const Position& position, int colour) {
    for (const auto& pile : position.piles) {
        for (int i = 0; i < pile.down; ++i) {
            if (sameColourAs(engine::suitIndexOf(pile.cards[i]), colour)) return true;
        }
    }
    for (int i = 0; i < position.talonSize; ++i) {
        if (sameColourAs(engine::suitIndexOf(position.talon[i]), colour)) return true;
    }
    return false;
}

// The two suits of a colour play alike once none of their cards is face down or in the talon:
// such a position is the same game as the one with those suits traded.
std::string described(const Position& position, const solver::PlayRules& rules) {
    std::vector<Position> alike = {position};
    for (int colour = 0; colour < 2; ++colour) {
        if (colourHidden(position, colour)) continue;
        for (std::size_t i = 0, known = alike.size(); i < known; ++i)
            alike.push_back(withColourSwapped(alike[i], colour));
    }
    std::string text = describedAsIs(position, rules);
    for (const auto& other : alike) text = std::min(text, describedAsIs(other, rules));
    return text;
}

struct Rules {
    engine::Level level;
    engine::ScoreMode score;
};

class Packing : public testing::TestWithParam<Rules> {};

TEST_P(Packing, PositionsPackAlikeExactlyWhenTheyAreTheSameGame) {
    const auto [level, score] = GetParam();
    std::mt19937 random(static_cast<unsigned>(level) * 7 + static_cast<unsigned>(score));
    int positions = 0;
    int alike = 0;
    for (int number = 1; number <= 30; ++number) {
        solver::NumberedDeal deal(level, score, number);
        const auto rules = deal.rules();
        const Position start = deal.position();
        const auto packer = solver::PositionPacker::For(start, rules);
        ASSERT_TRUE(packer) << "deal " << number;
        std::map<std::string, std::string> packedToDescribed;
        std::map<std::string, std::string> describedToPacked;
        // Several games from one start, so that the same position comes by other ways.
        for (int game = 0; game < 20; ++game) {
            Position position = start;
            for (int step = 0; step < 200; ++step) {
                const auto legal = solver::LegalMoves(position, rules);
                if (legal.empty()) break;
                solver::Apply(position, legal[random() % legal.size()], rules);
                const auto packed = packer->pack(position);
                ASSERT_TRUE(packed.taken());
                const std::string bytes(reinterpret_cast<const char*>(packed.words.data()), sizeof(packed.words));
                const std::string text = described(position, rules);
                const auto [byPacked, newPacked] = packedToDescribed.emplace(bytes, text);
                const auto [byText, newText] = describedToPacked.emplace(text, bytes);
                ASSERT_EQ(byPacked->second, text) << "two positions pack alike";
                ASSERT_EQ(byText->second, bytes) << "one position packs two ways";
                ++positions;
                if (!newPacked) ++alike;
            }
        }
    }
    // Positions met again by other ways are what the comparison is about.
    EXPECT_GT(alike, positions / 20);
}

INSTANTIATE_TEST_SUITE_P(EachLevelAndScore, Packing,
                         testing::Values(Rules{engine::Level::Easy, engine::ScoreMode::Normal},
                                         Rules{engine::Level::Medium, engine::ScoreMode::Normal},
                                         Rules{engine::Level::Hard, engine::ScoreMode::Normal},
                                         Rules{engine::Level::Medium, engine::ScoreMode::Vegas}));

// Random play seldom brings every card of a colour out of hiding; a winning line always does.
TEST(Packing, TheSuitsOfAColourTradePlacesOnceNoneOfTheirCardsIsHidden) {
    int traded = 0;
    for (int number = 1; number <= 12; ++number) {
        solver::NumberedDeal deal(engine::Level::Medium, engine::ScoreMode::Normal, number);
        const auto rules = deal.rules();
        const auto answer = solver::Solve(deal.position(), rules, {.positions = 200'000});
        if (answer.verdict != solver::Verdict::Winnable) continue;
        const auto packer = solver::PositionPacker::For(deal.position(), rules);
        ASSERT_TRUE(packer);
        Position position = deal.position();
        for (const auto& move : answer.line) {
            solver::Apply(position, move, rules);
            for (int colour = 0; colour < 2; ++colour) {
                if (colourHidden(position, colour)) continue;
                const Position other = withColourSwapped(position, colour);
                ASSERT_EQ(packer->pack(other), packer->pack(position)) << "deal " << number;
                if (describedAsIs(other, rules) != describedAsIs(position, rules)) ++traded;
            }
        }
    }
    EXPECT_GT(traded, 100);
}

TEST(Packing, AStartWhoseFaceUpCardsAreNoRunIsNotPacked) {
    solver::NumberedDeal deal(engine::Level::Medium, engine::ScoreMode::Normal, 1);
    Position start = deal.position();
    // A second face-up card of the same colour on the first pile's card.
    auto& pile = start.piles[0];
    const engine::CardCode top = pile.top();
    pile.cards[pile.size++] = static_cast<engine::CardCode>(top >= 4 ? top - 4 : top + 4);
    EXPECT_FALSE(solver::PositionPacker::For(start, deal.rules()));
}

}  // namespace
