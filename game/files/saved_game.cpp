/*
 * Turns a game into the bytes of its journal and back. SavedGameStart writes the header and a
 * whole record, SavedGameRecord writes a change record to go after it, and both frame their
 * payload through appendRecord. ReadSavedGame walks the records in file order and lets readWhole
 * or readChange bring one SavedGame up to date, so a change record has a meaning only on top of
 * the records before it. The offsets below serve the readers; the writers append field after
 * field, so the two sides must be changed together.
 */
#include "game/files/saved_game.h"

#include <algorithm>
#include <cstring>

#include "game/engine/undo_history.h"
#include "game/files/saved_table.h"
#include "platform/byte_order.h"
#include "platform/crc32.h"

namespace game {
namespace {

constexpr char kMagic[8] = {'V', 'A', 'D', 'I', 'G', 'A', 'M', 'E'};
constexpr std::size_t kVersionOffset = 8;
constexpr std::size_t kHeaderBytes = 10;

constexpr std::uint8_t kWholeRecord = 1;
constexpr std::uint8_t kChangeRecord = 2;
constexpr std::size_t kRecordKindOffset = 0;
constexpr std::size_t kRecordLengthOffset = 1;
constexpr std::size_t kRecordPayloadOffset = 5;
constexpr std::size_t kRecordCheckBytes = 4;

constexpr std::size_t kWholeSettingsOffset = 0;
// Chained from the size of the settings record: if that grows, the later fields move with it, and
// files already written no longer fit the layout under the same version number.
constexpr std::size_t kWholePlayedOffset = engine::SettingsRecord::kSize;
constexpr std::size_t kWholeSecondsOffset = kWholePlayedOffset + 1;
constexpr std::size_t kWholeUndoCountOffset = kWholeSecondsOffset + 4;
constexpr std::size_t kWholeRedoCountOffset = kWholeUndoCountOffset + 2;
constexpr std::size_t kWholeTablesOffset = kWholeRedoCountOffset + 2;

constexpr std::size_t kChangePlayedOffset = 0;
constexpr std::size_t kChangeSecondsOffset = 1;
constexpr std::size_t kChangeUndoDroppedOffset = 5;
constexpr std::size_t kChangeUndoKeptOffset = 7;
constexpr std::size_t kChangeUndoAddedOffset = 9;
constexpr std::size_t kChangeRedoKeptOffset = 11;
constexpr std::size_t kChangeRedoAddedOffset = 13;
constexpr std::size_t kChangeTablesOffset = 15;

// A history beyond the engine's bound is no history the game wrote.
constexpr std::size_t kMostSteps = engine::UndoHistory::kStepLimit;

// The CRC covers the payload but neither the kind nor the length. The frame adds nine bytes, so a
// change record with one added table has a payload of 15 + 2 * 373 = 761 bytes and takes 770.
void appendRecord(std::vector<std::uint8_t>& bytes, std::uint8_t kind, const std::vector<std::uint8_t>& payload) {
    bytes.push_back(kind);
    platform::appendU32LE(bytes, static_cast<std::uint32_t>(payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    platform::appendU32LE(bytes, platform::crc32(payload));
}

// Caps before it narrows: a count above kMostSteps is written as kMostSteps instead of losing its
// high bits in the cast.
std::uint16_t count16(std::size_t count) {
    return static_cast<std::uint16_t>(std::min(count, kMostSteps));
}

// Reads `count` tables from `offset` on; false when one is no table the game makes.
template <typename Tables>
bool readTables(std::span<const std::uint8_t> payload, std::size_t& offset, std::size_t count, Tables& into) {
    for (std::size_t i = 0; i < count; ++i) {
        // first() does not test that kTableBytes bytes are left, so the callers compare the
        // payload's exact size with their counts before they come here.
        const auto table = ReadSavedTable(payload.subspan(offset).first<kTableBytes>());
        if (!table) return false;
        into.push_back(*table);
        // The offset is the caller's, so the next call goes on where this one stopped.
        offset += kTableBytes;
    }
    return true;
}

// Builds the game in a local and moves it out as the last step, so false leaves `game` as it was.
bool readWhole(std::span<const std::uint8_t> payload, SavedGame& game) {
    if (payload.size() < kWholeTablesOffset) return false;
    std::array<std::uint8_t, engine::SettingsRecord::kSize> settings{};
    std::copy_n(payload.begin() + kWholeSettingsOffset, settings.size(), settings.begin());
    SavedGame read;
    read.settings = engine::SettingsRecord(settings);
    read.played = payload[kWholePlayedOffset] != 0;
    read.secondsPlayed = platform::readU32LE(payload, kWholeSecondsOffset);
    const std::size_t undo = platform::readU16LE(payload, kWholeUndoCountOffset);
    const std::size_t redo = platform::readU16LE(payload, kWholeRedoCountOffset);
    if (undo > kMostSteps || redo > kMostSteps) return false;
    // The counts must account for the size to the byte, the 1 being the table now. Two Undo steps
    // and one Redo step need 283 + 4 * 373 = 1775 bytes; one byte more or less is refused.
    if (payload.size() != kWholeTablesOffset + (undo + redo + 1) * kTableBytes) return false;
    std::size_t offset = kWholeTablesOffset;
    std::vector<engine::GameState> now;
    // The calls share `offset`, so their order is the order of the tables in the payload.
    if (!readTables(payload, offset, undo, read.undo) || !readTables(payload, offset, redo, read.redo) ||
        !readTables(payload, offset, 1, now)) {
        return false;
    }
    read.now = now.front();
    game = std::move(read);
    return true;
}

// Applies a change to the game the earlier records left. The new histories are built beside the
// old ones, and `game` is touched only once every table has been read.
bool readChange(std::span<const std::uint8_t> payload, SavedGame& game) {
    if (payload.size() < kChangeTablesOffset) return false;
    const std::size_t undoDropped = platform::readU16LE(payload, kChangeUndoDroppedOffset);
    const std::size_t undoKept = platform::readU16LE(payload, kChangeUndoKeptOffset);
    const std::size_t undoAdded = platform::readU16LE(payload, kChangeUndoAddedOffset);
    const std::size_t redoKept = platform::readU16LE(payload, kChangeRedoKeptOffset);
    const std::size_t redoAdded = platform::readU16LE(payload, kChangeRedoAddedOffset);
    // The order of the tests matters: undoDropped is known to be within the history before it is
    // subtracted, so the unsigned difference cannot wrap.
    if (undoDropped > game.undo.size() || undoKept > game.undo.size() - undoDropped || redoKept > game.redo.size()) {
        return false;
    }
    if (undoKept + undoAdded > kMostSteps || redoKept + redoAdded > kMostSteps) return false;
    if (payload.size() != kChangeTablesOffset + (undoAdded + redoAdded + 1) * kTableBytes) return false;
    // The kept steps are a run that starts after the dropped ones. With five Undo steps, one
    // dropped and three kept, steps 1 to 3 are copied, step 4 is forgotten, and the added tables
    // follow.
    const auto firstKept = game.undo.begin() + static_cast<std::ptrdiff_t>(undoDropped);
    std::deque<engine::GameState> undo(firstKept, firstKept + static_cast<std::ptrdiff_t>(undoKept));
    std::deque<engine::GameState> redo(game.redo.begin(), game.redo.begin() + static_cast<std::ptrdiff_t>(redoKept));
    std::size_t offset = kChangeTablesOffset;
    std::vector<engine::GameState> now;
    if (!readTables(payload, offset, undoAdded, undo) || !readTables(payload, offset, redoAdded, redo) ||
        !readTables(payload, offset, 1, now)) {
        return false;
    }
    // The settings are not among the fields replaced: they stay those of the last whole record.
    game.played = payload[kChangePlayedOffset] != 0;
    game.secondsPlayed = platform::readU32LE(payload, kChangeSecondsOffset);
    game.undo = std::move(undo);
    game.redo = std::move(redo);
    game.now = now.front();
    return true;
}

}  // namespace

std::vector<std::uint8_t> SavedGameStart(const SavedGame& game) {
    std::vector<std::uint8_t> bytes(std::begin(kMagic), std::end(kMagic));
    platform::appendU16LE(bytes, kSavedGameVersion);
    std::vector<std::uint8_t> payload(game.settings.bytes().begin(), game.settings.bytes().end());
    payload.push_back(game.played ? 1 : 0);
    platform::appendU32LE(payload, game.secondsPlayed);
    const std::size_t undo = std::min(game.undo.size(), kMostSteps);
    const std::size_t redo = std::min(game.redo.size(), kMostSteps);
    platform::appendU16LE(payload, count16(undo));
    platform::appendU16LE(payload, count16(redo));
    // Starts at the size less the count, so that a history over the bound loses its front. With a
    // bound of 100, a deque of 103 would be written from index 3 on.
    for (std::size_t i = game.undo.size() - undo; i < game.undo.size(); ++i) AppendSavedTable(payload, game.undo[i]);
    for (std::size_t i = game.redo.size() - redo; i < game.redo.size(); ++i) AppendSavedTable(payload, game.redo[i]);
    AppendSavedTable(payload, game.now);
    appendRecord(bytes, kWholeRecord, payload);
    return bytes;
}

// Carries neither magic nor version: the bytes are one bare record, to be put at the end of a file
// that SavedGameStart began.
std::vector<std::uint8_t> SavedGameRecord(const SavedGameChange& change) {
    std::vector<std::uint8_t> payload;
    payload.push_back(change.played ? 1 : 0);
    platform::appendU32LE(payload, change.secondsPlayed);
    platform::appendU16LE(payload, count16(change.undoDropped));
    platform::appendU16LE(payload, count16(change.undoKept));
    platform::appendU16LE(payload, count16(change.undoAdded.size()));
    platform::appendU16LE(payload, count16(change.redoKept));
    platform::appendU16LE(payload, count16(change.redoAdded.size()));
    for (const auto& table : change.undoAdded) AppendSavedTable(payload, table);
    for (const auto& table : change.redoAdded) AppendSavedTable(payload, table);
    AppendSavedTable(payload, change.now);
    std::vector<std::uint8_t> bytes;
    appendRecord(bytes, kChangeRecord, payload);
    return bytes;
}

std::variant<SavedGame, SavedGameFault> ReadSavedGame(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderBytes || !std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
        return SavedGameFault::Damaged;
    }
    // Told apart before anything behind the header is read, since a later version may lay out its
    // records differently. A version below the current one counts as damage.
    if (platform::readU16LE(bytes, kVersionOffset) > kSavedGameVersion) return SavedGameFault::Newer;
    if (platform::readU16LE(bytes, kVersionOffset) != kSavedGameVersion) return SavedGameFault::Damaged;
    SavedGame game;
    // Set once a record has been applied. Until then a change record is refused, as it would have
    // no game to build on.
    bool whole = false;
    std::size_t at = kHeaderBytes;
    while (at < bytes.size()) {
        const std::span<const std::uint8_t> rest = bytes.subspan(at);
        // Kept in 64 bits so that adding the check bytes cannot wrap, whatever length the file
        // claims. With 20 bytes left, 15 follow the kind and the length: a payload of 11 with its
        // 4 check bytes just fits, one of 12 counts as cut short.
        const std::uint64_t length = platform::readU32LE(rest, kRecordLengthOffset);
        // The save the game was killed in: the record before it counts.
        if (rest.size() < kRecordPayloadOffset || rest.size() - kRecordPayloadOffset < length + kRecordCheckBytes) {
            break;
        }
        const auto payload = rest.subspan(kRecordPayloadOffset, static_cast<std::size_t>(length));
        // A record that is all there but fails its check condemns the whole file, even when good
        // records stand before it.
        if (platform::readU32LE(rest, kRecordPayloadOffset + payload.size()) != platform::crc32(payload)) {
            return SavedGameFault::Damaged;
        }
        const std::uint8_t kind = rest[kRecordKindOffset];
        // A whole record may come at any place and replaces all that was read so far. An unknown
        // kind matches neither side and ends as damage.
        const bool read = (kind == kWholeRecord && readWhole(payload, game)) ||
                          (kind == kChangeRecord && whole && readChange(payload, game));
        if (!read) return SavedGameFault::Damaged;
        whole = true;
        at += kRecordPayloadOffset + payload.size() + kRecordCheckBytes;
    }
    // Reached with nothing but a header, or with a first record cut short: there is no earlier
    // record to fall back on.
    if (!whole) return SavedGameFault::Damaged;
    return game;
}

}  // namespace game
