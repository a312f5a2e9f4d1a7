/*
 * Stores the Klondike options in the settings first, then deals the table from the number, which
 * picks the cards.
 */
#include "game/solver/numbered_deal.h"

namespace solver {

NumberedDeal::NumberedDeal(engine::Level level, engine::ScoreMode score, std::time_t number) {
    settings_.setVariantSetting(engine::GameVariant::Klondike);
    settings_.setLevelSetting(level);
    settings_.setScoreSetting(score);
    settings_.setDragAndDrop(engine::InputMode::CardSelect);
    table_.DealKlondike(number);
}

}  // namespace solver
