// The cells the solver takes as interchangeable are so in the game itself: the game plays a
// position and its image under a shuffle of the cards within those classes of cells, the
// mirror images of the grid among them, move for move alike, and the solver keys and answers
// them alike. Its keys are whole positions: positions key alike only when they are such images.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <string>

#include "game/engine/quatro.h"
#include "game/solver/quatro/numbered_deal.h"
#include "game/solver/quatro/position_key.h"
#include "game/solver/quatro/solve.h"
#include "game/solver/quatro/table_moves.h"
#include "tests/solver/quatro/quatro_table.h"

namespace {

using engine::GameState;
using solver::quatro::Cell;
using solver::quatro::CellAt;
using solver::quatro::CellIndex;
using solver::quatro::Move;
using Shuffle = std::array<int, solver::quatro::kCellCount>;  // cell index to cell index

// The entry at a cell's index is the index of the cell its card moves to. Columns 0 and 3 change
// places, as do 1 and 2, and rows likewise; both flags together give a half turn.
Shuffle mirrored(bool leftRight, bool topBottom) {
    Shuffle shuffle{};
    for (int index = 0; index < solver::quatro::kCellCount; ++index) {
        Cell cell = CellAt(index);
        if (leftRight) cell.column = static_cast<std::int8_t>(3 - cell.column);
        if (topBottom) cell.row = static_cast<std::int8_t>(3 - cell.row);
        shuffle[index] = CellIndex(cell);
    }
    return shuffle;
}

// Each class's cells in a random order among themselves.
Shuffle withinClasses(std::mt19937& random) {
    // The generator is taken by reference, so each call draws on from the last and gives a new
    // shuffle.
    const auto& cells = solver::quatro::TheGridCells();
    Shuffle shuffle{};
    for (int group = 0; group < cells.classCount; ++group) {
        std::vector<int> members;
        for (int index = 0; index < solver::quatro::kCellCount; ++index) {
            if (cells.classOf[index] == group) members.push_back(index);
        }
        // The images are the class's own cells reordered, so no card leaves its class and no two
        // cells share an image. Were a class cells 0, 3 and 12, shuffled to 12, 0, 3, then 0 would
        // go to 12, 3 to 0 and 12 to 3.
        std::vector<int> images = members;
        std::shuffle(images.begin(), images.end(), random);
        for (std::size_t i = 0; i < members.size(); ++i) shuffle[members[i]] = images[i];
    }
    return shuffle;
}

GameState imageOf(const GameState& state, const Shuffle& shuffle) {
    // Starting from a copy keeps everything outside the grid, such as the phase, as it was.
    GameState image = state;
    for (int index = 0; index < solver::quatro::kCellCount; ++index) {
        const Cell from = CellAt(index);
        const Cell to = CellAt(shuffle[index]);
        // Reads from the original and writes to the copy: reading from the copy could pick up a
        // card already moved there by an earlier step.
        engine::GridCell(image, to.column, to.row) = engine::GridCell(state, from.column, from.row);
    }
    return image;
}

Move imageOf(Move move, const Shuffle& shuffle) {
    move.first = CellAt(shuffle[CellIndex(move.first)]);
    // Only a Pair has its second cell mapped; other kinds keep theirs as given. The two cells keep
    // their roles, so their images need not be in reading order.
    if (move.kind == solver::quatro::MoveKind::Pair) move.second = CellAt(shuffle[CellIndex(move.second)]);
    return move;
}

// The game plays the image of every move on the image alike, and lands on the image.
void expectPlayedAlike(const GameState& state, const Shuffle& shuffle) {
    // Two routes must meet: move first and then shuffle, or shuffle first and then make the
    // shuffled move. Placing a card in column 0 and mirroring left to right must give what placing
    // it in column 3 of the mirrored grid gives.
    const GameState image = imageOf(state, shuffle);
    EXPECT_EQ(solver::quatro::KeyOf(solver::quatro::PositionOf(state)),
              solver::quatro::KeyOf(solver::quatro::PositionOf(image)));
    for (const Move& move : quatrotest::MovesToTry()) {
        const auto after = quatrotest::GameAfter(state, move);
        const auto imageAfter = quatrotest::GameAfter(image, imageOf(move, shuffle));
        // Refusals must match too, so moves that are not legal are tried as well. A failure here
        // leaves only this function, and the caller goes on to its next image.
        ASSERT_EQ(after.has_value(), imageAfter.has_value()) << solver::quatro::MoveText(move);
        if (!after) continue;
        EXPECT_EQ(solver::quatro::PositionOf(imageOf(*after, shuffle)), solver::quatro::PositionOf(*imageAfter))
            << solver::quatro::MoveText(move);
        // The shuffle copies the end flag unchanged, so the flags of both games can be compared
        // directly.
        EXPECT_EQ(after->QuatroOver, imageAfter->QuatroOver) << solver::quatro::MoveText(move);
    }
}

// Positions of a game of random moves, and of a game along a winning line.
std::vector<GameState> positionsOfPlay(std::time_t number, std::mt19937& random) {
    std::vector<GameState> positions;
    solver::quatro::NumberedDeal deal(number);
    const auto answer = solver::quatro::Solve(deal.position(), quatrotest::kTestLimits);
    // An empty line adds nothing here, and the random game below supplies all the positions. Each
    // state is stored before its move, so the position after the line's last move is not in the
    // list.
    for (const Move& move : answer.line) {
        positions.push_back(deal.table().state());
        solver::quatro::PlayOnTable(deal.table(), move);
    }
    // A second table of the same number starts the deal afresh, since the first has been played
    // on.
    solver::quatro::NumberedDeal randomGame(number);
    for (auto legal = solver::quatro::LegalMoves(randomGame.position()); !legal.empty();
         legal = solver::quatro::LegalMoves(randomGame.position())) {
        positions.push_back(randomGame.table().state());
        solver::quatro::PlayOnTable(randomGame.table(), legal[random() % legal.size()]);
    }
    // The loop ends before storing the position that has no legal move, so that last one is added
    // here.
    positions.push_back(randomGame.table().state());
    return positions;
}

TEST(QuatroSymmetry, TheGamePlaysMirrorImagesAndShufflesWithinClassesAlike) {
    std::mt19937 random(7);
    // The mirrors are fixed, while a new random shuffle is drawn for each position, so every
    // position taken is tested against four images.
    const Shuffle mirrors[] = {mirrored(true, false), mirrored(false, true), mirrored(true, true)};
    int compared = 0;
    for (std::time_t number : {3, 11}) {
        const auto positions = positionsOfPlay(number, random);
        // Every third position is taken: of 16 positions, those at 0, 3, 6, 9, 12 and 15.
        for (std::size_t i = 0; i < positions.size(); i += 3) {
            SCOPED_TRACE(testing::Message() << "deal " << number << " position " << i);
            for (const Shuffle& mirror : mirrors) expectPlayedAlike(positions[i], mirror);
            expectPlayedAlike(positions[i], withinClasses(random));
            ++compared;
        }
    }
    // Counts positions, not images, so that the test cannot pass on having compared next to
    // nothing.
    EXPECT_GT(compared, 20);
}

TEST(QuatroSymmetry, AShuffledPositionHasTheSameAnswer) {
    std::mt19937 random(11);
    for (std::time_t number = 1; number <= 12; ++number) {
        SCOPED_TRACE(testing::Message() << "deal " << number);
        solver::quatro::NumberedDeal deal(number);
        const auto first = solver::quatro::Solve(deal.position(), quatrotest::kTestLimits);
        // Plays a third of the line, rounded down: 6 moves of 20. Without a line the deal stays at
        // its start.
        for (std::size_t i = 0; i < first.line.size() / 3; ++i) {
            solver::quatro::PlayOnTable(deal.table(), first.line[i]);
        }
        const GameState image = imageOf(deal.table().state(), withinClasses(random));
        const auto verdict = solver::quatro::Solve(deal.position(), quatrotest::kTestLimits).verdict;
        // Two searches stopped by their limits would agree without showing anything, so an
        // undecided deal fails the test.
        ASSERT_NE(verdict, solver::Verdict::Unknown);
        EXPECT_EQ(verdict, solver::quatro::Solve(solver::quatro::PositionOf(image), quatrotest::kTestLimits).verdict);
    }
}

// The sorted values on each class, the cards to come and the phase: what the key must tell.
std::string classContents(const solver::quatro::Position& position) {
    const auto& cells = solver::quatro::TheGridCells();
    std::string contents;
    for (int group = 0; group < cells.classCount; ++group) {
        std::vector<int> values;
        for (int index = 0; index < solver::quatro::kCellCount; ++index) {
            const engine::CardCode card = position.grid[index];
            // An empty cell is written as 0, so the text also tells how many cells of each class
            // are empty.
            if (cells.classOf[index] == group)
                values.push_back(engine::isEmptyCell(card) ? 0 : engine::quatroValue(card));
        }
        // Sorting drops which cell of the class holds which card, the one difference a shuffle
        // within classes makes.
        std::sort(values.begin(), values.end());
        // The commas keep values apart: 1 and 12 give "1,12," where 11 and 2, sorted, give
        // "2,11,".
        for (int value : values) contents += std::to_string(value) + ",";
        contents += "|";
    }
    // Only the number of cards to come is written, not which they are, so positions of different
    // deals can have the same text and must then have the same key.
    return contents + std::to_string(position.cardsToCome()) + (position.pairing ? "p" : "-");
}

TEST(QuatroSymmetry, KeysAreAlikeExactlyForPositionsAlike) {
    std::mt19937 random(5);
    // Both maps live across all 60 deals, so a position is compared with those of other deals too.
    std::map<std::uint64_t, std::string> byKey;
    std::map<std::string, std::uint64_t> byContents;
    for (std::time_t number = 100; number < 160; ++number) {
        for (const GameState& state : positionsOfPlay(number, random)) {
            const auto position = solver::quatro::PositionOf(state);
            const std::uint64_t key = solver::quatro::KeyOf(position);
            const std::string contents = classContents(position);
            // An entry already there is left alone and returned, so each later position is
            // compared with the first one seen under that key or text.
            const auto [keyed, newKey] = byKey.emplace(key, contents);
            const auto [listed, newContents] = byContents.emplace(contents, key);
            // This catches unlike positions sharing a key; the next check catches one position
            // with two keys.
            EXPECT_EQ(keyed->second, contents) << "two positions share key " << key;
            EXPECT_EQ(listed->second, key) << "one position has two keys: " << contents;
        }
    }
    EXPECT_GT(byKey.size(), 1000u);
}

}  // namespace
