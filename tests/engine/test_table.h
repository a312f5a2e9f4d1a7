#pragma once
// A game on a class-3 table with its options and recorded effects, and helpers that click
// slots by column and row the way a player would.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/engine/engine.h"
#include "tests/support/card_notation.h"
#include "tests/support/recording_events.h"
#include "tests/support/table_test_access.h"

namespace enginetest {

using cardnotation::card;
using engine::CardCode;

// A deck whose Quatro stock turns `order` first (the first listed comes into hand first),
// then every other card.
engine::DeckOrder quatroDeckTurning(const std::vector<std::string>& order);

class TableFixture {
    // On the heap, so that a helper can lay out a table and return it: the engine's table holds
    // on to the options and the recorder.
    struct Parts {
        Parts() { table.showOn(events); }
        engine::SettingsRecord settings;
        engine::RecordingEvents events;
        engine::Table table{settings, events};
    };
    std::unique_ptr<Parts> parts_ = std::make_unique<Parts>();

public:
    engine::SettingsRecord& settings = parts_->settings;
    engine::RecordingEvents& events = parts_->events;
    engine::Table& table = parts_->table;
    // Where the cards are laid out; play goes through `table`.
    engine::GameState& state = engine::TableTestAccess::state(table);

    // Klondike, class 3, card select, Medium, Normal, not timed; empty piles.
    TableFixture();

    void setLevel(engine::Level level) { settings.setLevelSetting(level); }
    void setScore(engine::ScoreMode mode) { settings.setScoreSetting(mode); }
    void setDragAndDrop(bool on) {
        settings.setDragAndDrop(on ? engine::InputMode::DragAndDrop : engine::InputMode::CardSelect);
    }

    // Empties every pile, the stock, the waste and the foundations, and clears the pick.
    void clearTable();
    void setPile(int pile, const std::vector<std::string_view>& cards);
    // Stock cards in turning order: the first listed turns first.
    void setStock(const std::vector<std::string_view>& cards);
    // Waste cards bottom to top: the last listed is on top.
    void setWaste(const std::vector<std::string_view>& cards);
    void setFoundation(int foundation, std::string_view top);

    int x(int column) const;
    int y(int row) const;
    // Clicks the visible strip of a tableau cell (the whole card for the last card).
    void clickCell(int pile, int row);
    void clickStock() { clickBottom(0); }
    void clickWaste() { clickBottom(1); }
    void clickFoundation(int foundation) { clickBottom(foundation + 3); }
    void clickBottom(int column);
    void clickAt(int px, int py) { table.KlondikeClick(px, py); }

    // Clicks a Quatro grid cell (column, row) or the card in hand.
    void clickGrid(int column, int row);

    std::string dump() const {
        return engine::KlondikeTableText(state, engine::TableTextDetail::Everything) + "effects:\n" + events.text();
    }
};

}  // namespace enginetest
