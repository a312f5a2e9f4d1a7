/*
 * Turns a key press into a play or a move of the keyboard's place, and reports whether the key was
 * used and the place changed. The focus and the mark flag persist between presses. The focus is
 * settled before a key is judged and again after it acts, because a play can change the cards
 * beneath it.
 */
#include "game/session/table_keys.h"

#include "game/engine/keyboard_play.h"

namespace game {
namespace {

bool isArrow(TableKey key) {
    return key == TableKey::Left || key == TableKey::Right || key == TableKey::Up || key == TableKey::Down;
}

bool isPile(TableKey key) {
    // Relies on Pile1 to Pile7 standing next to each other, in order, in the enum.
    return key >= TableKey::Pile1 && key <= TableKey::Pile7;
}

engine::FocusStep stepOf(TableKey arrow) {
    switch (arrow) {
        case TableKey::Left: return engine::FocusStep::Left;
        case TableKey::Right: return engine::FocusStep::Right;
        case TableKey::Up: return engine::FocusStep::Up;
        // Down is also the fallback, so callers check isArrow or rule out other keys first.
        default: return engine::FocusStep::Down;
    }
}

}  // namespace

TableKeys::Outcome TableKeys::key(engine::Table& table, bool klondike, TableKey key) {
    const engine::GameState& state = table.state();
    // Settling also places a keyboard that never moved: on the first pile, or the Quatro grid.
    focus_.settle(state, klondike);
    const bool wasShown = markShown_;
    // Read after settling, so a place corrected by that alone does not count as moved by this key.
    const engine::TableSlot before = focus_.slot();
    const bool klondikeOnly = key == TableKey::ToFoundation || key == TableKey::TurnStock || isPile(key);
    if ((!klondike && klondikeOnly) || (!wasShown && !isArrow(key) && !isPile(key))) return {};
    switch (key) {
        case TableKey::Act: engine::PlayKey(table, focus_, klondike, engine::TableKey::Act); break;
        case TableKey::ToFoundation: engine::PlayKey(table, focus_, klondike, engine::TableKey::ToFoundation); break;
        case TableKey::TurnStock: engine::PlayKey(table, focus_, klondike, engine::TableKey::TurnStock); break;
        case TableKey::DropPick: engine::PlayKey(table, focus_, klondike, engine::TableKey::DropPick); break;
        default:
            if (isPile(key)) {
                // Piles count from zero here: Pile3 gives 2.
                focus_.toPile(state, static_cast<int>(key) - static_cast<int>(TableKey::Pile1));
            } else if (wasShown) {
                // The first arrow only shows where the keyboard stands.
                focus_.step(state, klondike, stepOf(key));
            }
            break;
    }
    focus_.settle(state, klondike);
    // The mark does not outlive the game it won: the next game starts without it.
    markShown_ = !table.won();
    const engine::TableSlot after = focus_.slot();
    return {true, !wasShown || after.column != before.column || after.row != before.row};
}

engine::TableSlot TableKeys::place(const engine::GameState& state, bool klondike) const {
    engine::KeyboardFocus settled = focus_;
    // Settles a copy, so asking for the place leaves the stored focus as it was.
    settled.settle(state, klondike);
    return settled.slot();
}

void TableKeys::follow(const engine::GameState& state, bool klondike, engine::TableSlot slot) {
    if (markShown_) focus_.moveTo(state, klondike, slot);
}

}  // namespace game
