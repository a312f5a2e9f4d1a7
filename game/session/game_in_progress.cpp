/*
 * Keeps the game on disk as a journal: startAnew writes the whole game, save appends the
 * difference to what the file already holds, and takeUp reads the result back and checks it.
 * written_ mirrors the history entries in the file and is valid only together with journal_.
 * Whenever journal_ is empty, after a failure or before the first start, the next save writes the
 * whole game again.
 */
#include "game/session/game_in_progress.h"

#include <filesystem>

#include "game/engine/table_soundness.h"
#include "game/files/card_set_path.h"
#include "game/files/messages.h"
#include "platform/input_file.h"
#include "platform/message.h"

namespace game {
namespace {

// A long game adds a table or two a gesture; beyond this the file starts anew, whole.
constexpr std::uint64_t kLongestJournal = 8 << 20;
// The longest game there is: its history, its Redo steps and its changes while it grew.
constexpr std::uint64_t kLongestReadable = 64 << 20;

// Oldest entry first, the order in which the file holds the tables. Steps change the far end of
// the list, so the front stays comparable between two saves.
std::deque<std::uint64_t> undoSerials(const engine::UndoHistory& history) {
    std::deque<std::uint64_t> serials;
    for (std::size_t undos = history.size(); undos >= 1; --undos) serials.push_back(history.serialBack(undos));
    return serials;
}

// The farthest Redo step comes first and the nearest last, so that a single Undo or Redo changes
// just the end of this list too.
std::deque<std::uint64_t> redoSerials(const engine::UndoHistory& history) {
    std::deque<std::uint64_t> serials;
    for (std::size_t redos = history.redoSize(); redos >= 1; --redos) serials.push_back(history.serialForward(redos));
    return serials;
}

// How many of the entries written, oldest first, the history still holds as its oldest ones.
std::size_t keptOf(const std::deque<std::uint64_t>& written, const std::deque<std::uint64_t>& now) {
    // Counts the common front: written 4, 5, 6 against now 4, 5, 7 gives 2.
    std::size_t kept = 0;
    while (kept < written.size() && kept < now.size() && written[kept] == now[kept]) ++kept;
    return kept;
}

// Whether every table of the game is one the rules can make, in its own variant.
bool sound(const SavedGame& game) {
    // TableFault gives an empty text for a table without fault. One bad table in the history is
    // enough to refuse the game, since Undo or Redo would bring it onto the table.
    const auto fault = [&](const engine::GameState& table) { return !engine::TableFault(table, game.settings).empty(); };
    if (fault(game.now)) return false;
    for (const auto& table : game.undo) {
        if (fault(table)) return false;
    }
    for (const auto& table : game.redo) {
        if (fault(table)) return false;
    }
    return true;
}

bool cardSetAtHand(const engine::SettingsRecord& settings) {
    const std::string name = settings.CardSetName();
    std::error_code unknown;
    // An empty name needs no file. With the error code, a path that cannot be examined counts as
    // missing instead of throwing.
    return name.empty() || std::filesystem::is_regular_file(resolveCardSetPath(name), unknown);
}

}  // namespace

GameInProgress::GameInProgress(StartupFolder folder) : folder_(std::move(folder)) {}

std::optional<SavedGame> GameInProgress::takeUp() {
    const std::string path = folder_.existingDataFile(kSavedGameFileName);
    const auto file = platform::InputFile::open(path);
    if (!file) return std::nullopt;
    // Checked before the buffer is allocated, so that an oversized file costs no memory.
    if (file->length() > kLongestReadable) {
        putAside(path, messages::kSavedGameDamaged);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->length()));
    if (file->readAt(0, bytes.size(), bytes.data()) != bytes.size()) {
        putAside(path, messages::kSavedGameDamaged);
        return std::nullopt;
    }
    auto read = ReadSavedGame(bytes);
    if (const auto* fault = std::get_if<SavedGameFault>(&read)) {
        putAside(path, *fault == SavedGameFault::Newer ? messages::kSavedGameNewer : messages::kSavedGameDamaged);
        return std::nullopt;
    }
    SavedGame& game = std::get<SavedGame>(read);
    if (!sound(game)) {
        putAside(path, messages::kSavedGameDamaged);
        return std::nullopt;
    }
    if (!cardSetAtHand(game.settings)) {
        putAside(path, messages::savedGameCardSetGone(game.settings.CardSetName()));
        return std::nullopt;
    }
    // game refers into the variant, so without the move the whole history would be copied.
    return std::move(game);
}

void GameInProgress::putAside(const std::string& path, const std::string& why) {
    std::error_code failed;
    // Moved away before the message appears, so the file is no longer under its own name while the
    // player reads. An earlier ".damaged" file is replaced.
    std::filesystem::rename(path, path + ".damaged", failed);
    platform::showMessage(messages::savedGameNotResumed(why, path + ".damaged"), messages::kProgramCaption);
}

void GameInProgress::startAnew(const engine::Table& table, const engine::SettingsRecord& settings, Played played) {
    // The old journal is let go before the same file is started again, and written_ is emptied
    // with it so that it never describes a file no longer held.
    journal_.reset();
    written_ = {};
    if (folder_.refusesSaves() || engine::GameWon(table.state(), settings)) {
        forget();
        return;
    }
    const engine::UndoHistory& history = table.history();
    SavedGame game;
    game.settings = settings;
    game.played = played.played;
    game.secondsPlayed = played.seconds;
    // The tables go in the order of undoSerials and redoSerials; the counts in later changes refer
    // to positions in these lists.
    for (std::size_t undos = history.size(); undos >= 1; --undos) game.undo.push_back(history.stepsBack(undos));
    for (std::size_t redos = history.redoSize(); redos >= 1; --redos) game.redo.push_back(history.stepsForward(redos));
    game.now = table.state();
    journal_ = platform::JournalFile::start(folder_.existingDataFile(kSavedGameFileName), SavedGameStart(game));
    // If the file could not be started, written_ stays empty and the next save tries again with
    // the whole game.
    if (journal_) written_ = {undoSerials(history), redoSerials(history)};
}

void GameInProgress::save(const engine::Table& table, const engine::SettingsRecord& settings, Played played) {
    // A journal past its bound is replaced by one holding just the present game; a won game takes
    // the same way and ends in forget().
    if (!journal_ || journal_->length() > kLongestJournal || engine::GameWon(table.state(), settings)) {
        startAnew(table, settings, played);
        return;
    }
    const engine::UndoHistory& history = table.history();
    Written now{undoSerials(history), redoSerials(history)};
    SavedGameChange change;
    change.played = played.played;
    change.secondsPlayed = played.seconds;
    // The bound drops the oldest steps: the file drops them too.
    while (change.undoDropped < written_.undo.size() && !now.undo.empty() &&
           written_.undo[change.undoDropped] < now.undo.front()) {
        // Relies on serials rising from oldest to newest. With 1, 2, 3 written and 2, 3, 4 now,
        // one entry is dropped, two are kept and one is added. Without this step the fronts would
        // differ and the whole history would be appended again.
        ++change.undoDropped;
    }
    // Dropped entries leave first, because undoKept counts from the front of what remains.
    written_.undo.erase(written_.undo.begin(), written_.undo.begin() + static_cast<std::ptrdiff_t>(change.undoDropped));
    change.undoKept = keptOf(written_.undo, now.undo);
    change.redoKept = keptOf(written_.redo, now.redo);
    for (std::size_t i = change.undoKept; i < now.undo.size(); ++i) {
        // Index i counts from the oldest entry, stepsBack from the newest: of 3 entries, index 2
        // is one step back.
        change.undoAdded.push_back(history.stepsBack(now.undo.size() - i));
    }
    for (std::size_t i = change.redoKept; i < now.redo.size(); ++i) {
        change.redoAdded.push_back(history.stepsForward(now.redo.size() - i));
    }
    change.now = table.state();
    if (journal_->append(SavedGameRecord(change))) {
        // Taken over only once the record is written, so the next difference starts from what the
        // file holds.
        written_ = std::move(now);
    } else {
        // After a failed append the file's end is uncertain; no further change is added to it.
        journal_.reset();
    }
}

void GameInProgress::forget() {
    // The journal is let go before its file is removed. A folder that refuses saves keeps its
    // file.
    journal_.reset();
    written_ = {};
    if (folder_.refusesSaves()) return;
    std::error_code absent;
    std::filesystem::remove(folder_.existingDataFile(kSavedGameFileName), absent);
}

}  // namespace game
