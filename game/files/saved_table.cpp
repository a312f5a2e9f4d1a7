/*
 * Copies one GameState to and from a block of kTableBytes bytes at fixed offsets. Card arrays go
 * over as raw bytes, while the wider numbers pass through the little-endian helpers, so the block
 * does not depend on the machine's byte order. AppendSavedTable and ReadSavedTable name the same
 * fields in the same order and must stay mirror images. Only the reader judges what it finds, and
 * it gives back either a full table or none.
 */
#include "game/files/saved_table.h"

#include <algorithm>

#include "game/engine/cards.h"
#include "platform/byte_order.h"

namespace game {
namespace {

constexpr std::size_t kPilesOffset = 0;
constexpr std::size_t kStockOffset = 133;
constexpr std::size_t kStockCountOffset = 185;
constexpr std::size_t kWasteOffset = 186;
constexpr std::size_t kWasteTopOffset = 238;
constexpr std::size_t kFoundationsOffset = 239;
constexpr std::size_t kDeckOffset = 243;
constexpr std::size_t kScratchOffset = 295;
constexpr std::size_t kScoreOffset = 348;
constexpr std::size_t kElapsedOffset = 352;
constexpr std::size_t kPenaltyTickOffset = 356;
constexpr std::size_t kVegasPassesOffset = 360;
constexpr std::size_t kEligibleOffset = 364;
constexpr std::size_t kDealNumberOffset = 365;
constexpr std::size_t kHelpUsedOffset = 369;
constexpr std::size_t kPlacedCountOffset = 370;
constexpr std::size_t kQuatroPhaseOffset = 371;
constexpr std::size_t kQuatroOverOffset = 372;
// The last field must end exactly where the block does: 372 + 1 = 373.
static_assert(kQuatroOverOffset + 1 == kTableBytes);
// Ties the room between two offsets to the engine's array: 133 bytes here and 348 - 295 = 53 for
// the scratch below. If either array changes its size, the build stops instead of one field
// running into the next.
static_assert(kStockOffset - kPilesOffset == sizeof(engine::GameState::Tableau));
static_assert(kScoreOffset - kScratchOffset == sizeof(engine::GameState::ShuffleScratch));

// Takes the array itself by reference, not a pointer, since sizeof has to give the bytes of all
// its cells. The cells must be plain data, because they are copied as bytes.
template <typename Cells>
void putCells(std::span<std::uint8_t> bytes, std::size_t offset, const Cells& cells) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&cells);
    std::copy(first, first + sizeof cells, bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

template <typename Cells>
void takeCells(std::span<const std::uint8_t> bytes, std::size_t offset, Cells& cells) {
    auto* first = reinterpret_cast<std::uint8_t*>(&cells);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), sizeof cells, first);
}

// An empty cell is as good as a card here, because piles, stock and waste are stored at their full
// length whatever they hold.
bool cardCodeMade(engine::CardCode code) {
    return engine::isEmptyCell(code) || engine::isFaceUp(code) || engine::isFaceDown(code);
}

// Walks an array of any shape as one flat run, so the seven piles need no nested loop. The byte
// count serves as the number of cells, which holds only while a card code is one byte.
template <typename Cells>
bool cardsMade(const Cells& cells) {
    const auto* first = reinterpret_cast<const engine::CardCode*>(&cells);
    return std::all_of(first, first + sizeof cells, cardCodeMade);
}

}  // namespace

void AppendSavedTable(std::vector<std::uint8_t>& bytes, const engine::GameState& s) {
    const std::size_t start = bytes.size();
    // The span is taken after the resize, which may move the vector's storage.
    bytes.resize(start + kTableBytes);
    const std::span<std::uint8_t> table(bytes.data() + start, kTableBytes);
    putCells(table, kPilesOffset, s.Tableau);
    putCells(table, kStockOffset, s.Stock);
    // A negative count goes through the unsigned byte and comes back through int8_t in the reader:
    // -1 is stored as 255 and read as -1 again.
    table[kStockCountOffset] = static_cast<std::uint8_t>(s.StockCount);
    putCells(table, kWasteOffset, s.Waste);
    table[kWasteTopOffset] = static_cast<std::uint8_t>(s.WasteTop);
    putCells(table, kFoundationsOffset, s.Foundations);
    putCells(table, kDeckOffset, s.Deck);
    putCells(table, kScratchOffset, s.ShuffleScratch);
    platform::writeU32LE(table, kScoreOffset, static_cast<std::uint32_t>(s.Score));
    platform::writeU32LE(table, kElapsedOffset, static_cast<std::uint32_t>(s.ElapsedSeconds));
    platform::writeU32LE(table, kPenaltyTickOffset, static_cast<std::uint32_t>(s.PenaltyTick));
    platform::writeU32LE(table, kVegasPassesOffset, static_cast<std::uint32_t>(s.VegasPasses));
    table[kEligibleOffset] = s.HighScoreEligible;
    platform::writeU32LE(table, kDealNumberOffset, s.DealNumber);
    table[kHelpUsedOffset] = s.HelpUsed;
    table[kPlacedCountOffset] = static_cast<std::uint8_t>(s.PlacedCount);
    table[kQuatroPhaseOffset] = s.QuatroPhase;
    table[kQuatroOverOffset] = s.QuatroOver;
}

std::optional<engine::GameState> ReadSavedTable(std::span<const std::uint8_t, kTableBytes> bytes) {
    // Fields that the block has no room for keep the values a new GameState starts with.
    engine::GameState s;
    takeCells(bytes, kPilesOffset, s.Tableau);
    takeCells(bytes, kStockOffset, s.Stock);
    s.StockCount = static_cast<std::int8_t>(bytes[kStockCountOffset]);
    takeCells(bytes, kWasteOffset, s.Waste);
    s.WasteTop = static_cast<std::int8_t>(bytes[kWasteTopOffset]);
    takeCells(bytes, kFoundationsOffset, s.Foundations);
    takeCells(bytes, kDeckOffset, s.Deck);
    takeCells(bytes, kScratchOffset, s.ShuffleScratch);
    s.Score = platform::readI32LE(bytes, kScoreOffset);
    s.ElapsedSeconds = platform::readI32LE(bytes, kElapsedOffset);
    s.PenaltyTick = platform::readI32LE(bytes, kPenaltyTickOffset);
    s.VegasPasses = platform::readI32LE(bytes, kVegasPassesOffset);
    s.HighScoreEligible = bytes[kEligibleOffset];
    s.DealNumber = platform::readU32LE(bytes, kDealNumberOffset);
    s.HelpUsed = bytes[kHelpUsedOffset];
    s.PlacedCount = static_cast<std::int8_t>(bytes[kPlacedCountOffset]);
    s.QuatroPhase = bytes[kQuatroPhaseOffset];
    s.QuatroOver = bytes[kQuatroOverOffset];
    // Tests every cell, also those beyond StockCount and WasteTop. The shuffle's scratch is left
    // out and taken over as it stands.
    const bool cardsAreCards = cardsMade(s.Tableau) && cardsMade(s.Stock) && cardsMade(s.Waste) &&
                               cardsMade(s.Foundations) && cardsMade(s.Deck);
    // Apart from the cards, only HelpUsed from 0 to 7 and QuatroOver as 0 or 1 are insisted on.
    // The other counters may hold any value, so a caller must check them before it relies on them.
    if (!cardsAreCards || s.HelpUsed > 7 || s.QuatroOver > 1) return std::nullopt;
    return s;
}

}  // namespace game
