#include "game/solver/quatro/numbered_deal.h"

namespace solver::quatro {

namespace {
// Any class that offers Quatro: moves are clicked by slot, wherever the slots lie.
constexpr int kDisplayClass = 3;
}  // namespace

NumberedDeal::NumberedDeal(std::time_t number) {
    settings_.setVariantSetting(engine::GameVariant::Quatro);
    settings_.setDragAndDrop(engine::InputMode::CardSelect);
    table_.setDisplayClass(kDisplayClass);
    table_.DealQuatro(number);
}

}  // namespace solver::quatro
