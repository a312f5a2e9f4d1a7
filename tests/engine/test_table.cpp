/*
 * Builds known tables for the engine tests by writing cards straight into the game state, and
 * turns columns and rows into the pixels a click needs. The layout helpers bypass the rules and
 * expect lists that fit the arrays they fill. The state is a reference into the table, so whatever
 * is written here is what the next click plays on. Pixels are worked out from the current geometry
 * at each call, so a test that changes the geometry must do so before it clicks.
 */
#include "test_table.h"

namespace enginetest {

// Fills the deck from index 51 down, because the Quatro deal takes the last card into hand first.
// For {"QD", "7C"} QD goes to 51, 7C to 50, and the unused codes follow from 49 down in rising
// order. The listed cards must differ: each takes a place, but a repeated one is marked as used
// only once, so the places would run out.
engine::DeckOrder quatroDeckTurning(const std::vector<std::string>& order) {
    engine::DeckOrder deck{};
    std::vector<bool> used(engine::kCardCount, false);
    int next = engine::kCardCount - 1;
    for (const auto& text : order) {
        deck[next--] = card(text);
        used[card(text)] = true;
    }
    for (int code = 0; code < engine::kCardCount; ++code) {
        if (!used[code]) deck[next--] = static_cast<CardCode>(code);
    }
    return deck;
}

TableFixture::TableFixture() {
    // The defaults come first because they set every option changed below; called later they would
    // bring back drag and drop, Hard, no scoring and the clock.
    settings.setOptionDefaults(engine::SettingsRecord::kTableColourNoFile);
    settings.setDragAndDrop(engine::InputMode::CardSelect);
    settings.setLevelSetting(engine::Level::Medium);
    settings.setScoreSetting(engine::ScoreMode::Normal);
    settings.setTimedSetting(engine::Timing::Untimed);
    clearTable();
}

void TableFixture::clearTable() {
    // The reset wipes the display class, and the geometry depends on it, so it is kept aside and
    // put back. The settings and the recorded events are not touched.
    const int displayClass = state.DisplayClass;
    state = engine::GameState();
    state.DisplayClass = displayClass;
    engine::ApplyGeometry(state, engine::KlondikeGeometry(displayClass));
    state.StockCount = 0;
    // WasteTop is the index of the top card, not a count, so -1 is the empty waste.
    state.WasteTop = -1;
}

void TableFixture::setPile(int pile, const std::vector<std::string_view>& cards) {
    int row = 0;
    for (auto text : cards) state.Tableau[pile][row++] = card(text);
    while (row < engine::kPileCells) state.Tableau[pile][row++] = engine::kNoCard;
}

void TableFixture::setStock(const std::vector<std::string_view>& cards) {
    state.StockCount = static_cast<std::int8_t>(cards.size());
    // The first card listed gets the highest index, where turning starts: {"9D", "QS"} gives
    // Stock[1] = 9D and Stock[0] = QS. An empty list sets the count to 0 and writes nothing.
    int index = state.StockCount - 1;
    for (auto text : cards) state.Stock[index--] = card(text);
}

void TableFixture::setWaste(const std::vector<std::string_view>& cards) {
    state.WasteTop = -1;
    for (auto text : cards) state.Waste[++state.WasteTop] = card(text);
}

void TableFixture::setFoundation(int foundation, std::string_view top) {
    state.Foundations[foundation] = card(top);
}

int TableFixture::x(int column) const {
    return engine::SlotX(state, column) + 40;
}
int TableFixture::y(int row) const {
    // Half a row step down is inside the strip a covered card still shows; a full step would
    // already hit the card below it.
    return engine::SlotY(state, row) + state.RowStep / 2;
}

void TableFixture::clickCell(int pile, int row) {
    clickAt(x(pile), y(row));
}
void TableFixture::clickBottom(int column) {
    clickAt(x(column), engine::SlotY(state, state.BaseRow) + 60);
}

void TableFixture::clickGrid(int column, int row) {
    engine::TableTestAccess::quatroClick(table, engine::SlotX(state, column + engine::kGridFirstColumn) + 40,
                                         engine::SlotY(state, row) + 60);
}

}  // namespace enginetest
