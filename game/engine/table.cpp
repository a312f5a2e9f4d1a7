#include "game/engine/table.h"

#include "game/engine/auto_finish.h"
#include "game/engine/clock.h"
#include "game/engine/input.h"
#include "game/engine/klondike.h"
#include "game/engine/options.h"
#include "game/engine/quatro.h"
#include "game/engine/score_commands.h"
#include "game/engine/variant_commands.h"

namespace engine {

Table::Table(SettingsRecord& settings, TableEvents& events) : game_{state_, settings, events} {}

void Table::LeftButtonPress(int x, int y) {
    history_.beginAction(state_);
    engine::LeftButtonPress(game_, x, y);
    if (!dragging()) history_.finishAction(state_);
}

void Table::RightButtonPress(int x, int y) {
    engine::RightButtonPress(game_, x, y);
}

void Table::MouseMove(int x, int y) {
    engine::MouseMove(state_, x, y);
}

bool Table::LeftButtonRelease(int x, int y) {
    const bool endsDrag = state_.DragActive != 0;
    engine::LeftButtonRelease(game_, x, y);
    if (endsDrag) history_.finishAction(state_);
    return endsDrag;
}

void Table::KlondikeClick(int x, int y) {
    engine::KlondikeClick(game_, x, y);
}

void Table::QuatroClick(int x, int y) {
    engine::QuatroClick(game_, x, y);
}

void Table::Timer2Timer() {
    engine::Timer2Timer(game_);
}

void Table::DealKlondike(std::time_t now) {
    engine::DealKlondike(game_, now);
    history_.clear();
}

void Table::DealQuatro(std::time_t now) {
    engine::DealQuatro(game_, now);
    history_.clear();
}

void Table::DealKlondikeFrom(const DeckOrder& deck) {
    engine::DealKlondikeFrom(game_, deck);
    history_.clear();
}

void Table::DealQuatroFrom(const DeckOrder& deck) {
    engine::DealQuatroFrom(game_, deck);
    history_.clear();
}

void Table::Restart1Click(std::time_t now) {
    engine::Restart1Click(game_, now);
    history_.clear();
}

void Table::Klondike1Click(std::time_t now) {
    engine::Klondike1Click(game_, now);
    history_.clear();
}

void Table::Quatro1Click(std::time_t now) {
    if (engine::Quatro1Click(game_, now)) history_.clear();
}

void Table::AutoFinish1Click() {
    engine::AutoFinish1Click(game_, &history_);
}

void Table::Undo1Click() {
    history_.Undo1Click(game_);
}

bool Table::canUndo() const {
    return history_.canUndo(state_, game_.settings);
}

void Table::Normal1Click() {
    engine::Normal1Click(game_);
}
void Table::Vegas1Click() {
    engine::Vegas1Click(game_);
}
void Table::None1Click() {
    engine::None1Click(game_);
}
void Table::Timed1Click() {
    engine::Timed1Click(game_);
}
void Table::Easy1Click() {
    engine::Easy1Click(game_);
}
void Table::Medium1Click() {
    engine::Medium1Click(game_);
}
void Table::Hard1Click() {
    engine::Hard1Click(game_);
}
void Table::Dragndrop1Click() {
    engine::Dragndrop1Click(game_);
}

void Table::setDisplayClass(int displayClass) {
    state_.DisplayClass = displayClass;
    ApplyGeometry(state_, isKlondike(game_.settings) ? KlondikeGeometry(displayClass) : QuatroGeometry(displayClass));
}

std::vector<SlotPicture> Table::slotPictures() const {
    return SlotPictures(state_, game_.settings);
}

std::vector<TableSlot> Table::freeSlots() const {
    if (isKlondike(game_.settings)) return {};
    return FreeSlotsForCardInHand(state_);
}

bool Table::dragging() const {
    return state_.DragActive != 0 && isKlondike(game_.settings) && dragAndDropInput(game_.settings);
}

std::vector<CardCode> Table::liftedCards() const {
    return LiftedCards(state_);
}

}  // namespace engine
