// "Game.sav": the game in progress read back as it was written, whole record and changes; a
// save cut short by a kill gives the one before; every other fault is a damaged file.
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "game/engine/engine.h"
#include "game/files/saved_game.h"
#include "game/files/saved_table.h"

namespace {

using game::SavedGame;
using game::SavedGameChange;
using game::SavedGameFault;

// The tests call this again with the same number to build the state they expect, so a number must
// give the same deal each time. The state is returned by value, since the table it comes from ends
// with the function.
engine::GameState dealt(std::time_t number) {
    engine::SettingsRecord settings;
    engine::NoStatus status;
    engine::Table table(settings, status);
    table.DealKlondike(number);
    return table.state();
}

// States are compared through their saved form, so a difference that the saved bytes do not hold
// goes unnoticed.
std::vector<std::uint8_t> bytesOf(const engine::GameState& state) {
    std::vector<std::uint8_t> bytes;
    game::AppendSavedTable(bytes, state);
    return bytes;
}

// Each state has a deal number of its own, so one that lands in the wrong list or the wrong order
// shows up as a difference.
SavedGame aGame() {
    SavedGame game;
    game.settings.setOptionDefaults(0x104020);
    game.settings.setCardSetName("harrow.vxc");
    game.played = true;
    game.secondsPlayed = 75;
    game.undo = {dealt(1), dealt(2)};
    game.redo = {dealt(3)};
    game.now = dealt(4);
    // A dealt table would not show whether these fields are kept, so they get values of their own,
    // among them a score below zero.
    game.now.Score = -52;
    game.now.VegasPasses = 2;
    game.now.HelpUsed = engine::HelpUndo | engine::HelpHint;
    return game;
}

// The sizes are asserted before the loops because these index both lists by the same number. A
// failed assertion leaves only this helper, and the calling test goes on.
void expectSame(const SavedGame& read, const SavedGame& written) {
    EXPECT_EQ(read.settings.bytes(), written.settings.bytes());
    EXPECT_EQ(read.played, written.played);
    EXPECT_EQ(read.secondsPlayed, written.secondsPlayed);
    ASSERT_EQ(read.undo.size(), written.undo.size());
    for (std::size_t i = 0; i < read.undo.size(); ++i) EXPECT_EQ(bytesOf(read.undo[i]), bytesOf(written.undo[i]));
    ASSERT_EQ(read.redo.size(), written.redo.size());
    for (std::size_t i = 0; i < read.redo.size(); ++i) EXPECT_EQ(bytesOf(read.redo[i]), bytesOf(written.redo[i]));
    EXPECT_EQ(bytesOf(read.now), bytesOf(written.now));
}

TEST(SavedGame, ChangesReadBackAsTheGameTheyMake) {
    const SavedGame start = aGame();
    std::vector<std::uint8_t> file = game::SavedGameStart(start);
    // The bound dropped the oldest step, a step was added, Redo forgot its entry.
    SavedGameChange change;
    // Traced through: undo is deals 1 and 2, dropping one leaves 2, keeping one keeps it, and
    // adding 4 gives 2 and 4. Redo held deal 3 and keeps nothing.
    change.played = true;
    change.secondsPlayed = 80;
    change.undoDropped = 1;
    change.undoKept = 1;
    change.undoAdded = {dealt(4)};
    change.redoKept = 0;
    change.now = dealt(5);
    const auto record = game::SavedGameRecord(change);
    // A change is simply added behind the whole game, whose own bytes stay as they were.
    file.insert(file.end(), record.begin(), record.end());

    // The settings come from the start of the file, as the change sets none.
    SavedGame expected = start;
    expected.secondsPlayed = 80;
    expected.undo = {dealt(2), dealt(4)};
    expected.redo = {};
    expected.now = dealt(5);
    const auto read = game::ReadSavedGame(file);
    ASSERT_TRUE(std::holds_alternative<SavedGame>(read));
    expectSame(std::get<SavedGame>(read), expected);

    // Killed while the next change was written: any part of it leaves the game before it.
    SavedGameChange next = change;
    // Read whole, this change would keep both undo steps and put deal 6 on the table. A reader
    // that took a cut record for a complete one would therefore not match the expected game.
    next.undoDropped = 0;
    next.undoKept = 2;
    next.undoAdded = {};
    next.now = dealt(6);
    const auto cut = game::SavedGameRecord(next);
    // The cuts run from the first byte alone to all but the last byte of the record.
    for (const std::size_t written : {std::size_t{1}, std::size_t{4}, std::size_t{20}, cut.size() - 1}) {
        std::vector<std::uint8_t> killed = file;
        killed.insert(killed.end(), cut.begin(), cut.begin() + static_cast<std::ptrdiff_t>(written));
        const auto readKilled = game::ReadSavedGame(killed);
        ASSERT_TRUE(std::holds_alternative<SavedGame>(readKilled)) << written;
        expectSame(std::get<SavedGame>(readKilled), expected);
    }
}

TEST(SavedGame, AnyOtherFaultIsADamagedOrNewerFile) {
    const std::vector<std::uint8_t> whole = game::SavedGameStart(aGame());
    // The game has two undo steps, so this record is well formed but cannot be applied. It is
    // caught only when it is set against the game before it.
    SavedGameChange change;
    change.undoKept = 3;  // more than the game has
    change.now = dealt(5);
    const auto tooManyKept = game::SavedGameRecord(change);
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
        SavedGameFault fault;
    };
    // Byte 8 decides the version: 2 is reported as newer, while 0 counts as damage. The header
    // takes ten bytes, so byte 10 is the first of the record behind it. Cutting one byte off the
    // end is damage here, unlike in the test above, because the file holds no earlier game to fall
    // back on.
    const Case cases[] = {
        {"empty", [](auto& bytes) { bytes.clear(); }, SavedGameFault::Damaged},
        {"another file", [](auto& bytes) { bytes[0] = 'W'; }, SavedGameFault::Damaged},
        {"a newer version", [](auto& bytes) { bytes[8] = 2; }, SavedGameFault::Newer},
        {"version 0", [](auto& bytes) { bytes[8] = 0; }, SavedGameFault::Damaged},
        {"the header alone", [](auto& bytes) { bytes.resize(10); }, SavedGameFault::Damaged},
        {"the whole game cut short", [](auto& bytes) { bytes.resize(bytes.size() - 1); }, SavedGameFault::Damaged},
        {"a flipped bit", [](auto& bytes) { bytes[400] ^= 0x10; }, SavedGameFault::Damaged},
        {"an unknown record", [](auto& bytes) { bytes[10] = 7; }, SavedGameFault::Damaged},
        {"a change kept more than there was",
         [&](auto& bytes) { bytes.insert(bytes.end(), tooManyKept.begin(), tooManyKept.end()); },
         SavedGameFault::Damaged},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so the faults do not add up.
        std::vector<std::uint8_t> bytes = whole;
        c.spoil(bytes);
        const auto read = game::ReadSavedGame(bytes);
        ASSERT_TRUE(std::holds_alternative<SavedGameFault>(read)) << c.what;
        EXPECT_EQ(std::get<SavedGameFault>(read), c.fault) << c.what;
    }
}

// A card code the game never makes, with a sound record around it, is refused with its table.
TEST(SavedGame, ATableWithACardNoGameMakesIsNoTable) {
    // The spans below have a fixed length, so these bytes must number exactly kTableBytes.
    std::vector<std::uint8_t> table = bytesOf(dealt(1));
    // The same bytes are accepted first, so the refusal below can only come from the one byte
    // changed in between.
    EXPECT_TRUE(game::ReadSavedTable(std::span<const std::uint8_t, game::kTableBytes>(table.data(), game::kTableBytes)));
    table[3] = 130;
    EXPECT_FALSE(game::ReadSavedTable(std::span<const std::uint8_t, game::kTableBytes>(table.data(), game::kTableBytes)));
}

}  // namespace
