#pragma once
// Quatro games for the tests: laid out by hand or taken from play, on a table of their own.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "game/engine/game_status.h"
#include "game/engine/settings_record.h"
#include "game/engine/table.h"
#include "game/solver/quatro/move.h"
#include "game/solver/solve.h"

namespace quatrotest {

// Searches bounded by positions, not time, so that slow builds answer as fast ones do.
inline constexpr solver::Limits kTestLimits{
    .cpuSeconds = 600.0, .memoryBytes = std::size_t{32} << 20, .positions = 200'000};

// The grid row by row ("--" an empty cell), the card in hand ("--" none), the cards to turn
// after it in the order they turn, and whether cards are being paired.
struct Layout {
    std::array<std::array<std::string_view, 4>, 4> rows;
    std::string_view hand;
    std::vector<std::string_view> coming;
    bool pairing = false;
};

// The game's own state for the layout, as its rules would have left it.
engine::GameState LaidOut(const Layout& layout);

// A Quatro table in card select holding `state`.
class QuatroTable {
public:
    explicit QuatroTable(const engine::GameState& state);
    QuatroTable(const QuatroTable&) = delete;
    QuatroTable& operator=(const QuatroTable&) = delete;

    engine::Table& table() { return table_; }

private:
    engine::SettingsRecord settings_;
    engine::NoStatus status_;
    engine::Table table_{settings_, status_};
};

// The grid's cells in reading order.
std::vector<solver::quatro::Cell> AllCells();

// Every move a player could try: each kind on every cell, pairs both ways round.
std::vector<solver::quatro::Move> MovesToTry();

// The game after the move's clicks on a table of its own, or nothing when it does not make it.
std::optional<engine::GameState> GameAfter(const engine::GameState& state, const solver::quatro::Move& move);

}  // namespace quatrotest
