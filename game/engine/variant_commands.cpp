#include "game/engine/variant_commands.h"

#include "game/engine/deal.h"
#include "game/engine/geometry.h"
#include "game/engine/options.h"

namespace engine {

void Restart1Click(GameContext game, std::time_t now) {
    if (isKlondike(game.settings)) {
        DealKlondike(game, now);
    } else {
        DealQuatro(game, now);
    }
    game.events.invalidateAll();
}

void Klondike1Click(GameContext game, std::time_t now) {
    auto& [state, settings, events] = game;
    settings.setVariantSetting(GameVariant::Klondike);
    ApplyGeometry(state, KlondikeGeometry(state.DisplayClass));
    // Choosing Klondike always turns drag 'n drop input on.
    settings.setDragAndDrop(InputMode::DragAndDrop);
    events.variantSwitched(true);
    DealKlondike(game, now);
    events.invalidateAll();
}

bool Quatro1Click(GameContext game, std::time_t now) {
    auto& [state, settings, events] = game;
    if (state.DisplayClass <= 1) {
        settings.setVariantSetting(GameVariant::Klondike);
        events.quatroRefused();
        return false;
    }
    settings.setVariantSetting(GameVariant::Quatro);
    ApplyGeometry(state, QuatroGeometry(state.DisplayClass));
    // Quatro is played by card select only.
    settings.setDragAndDrop(InputMode::CardSelect);
    events.variantSwitched(false);
    DealQuatro(game, now);
    events.invalidateAll();
    return true;
}

}  // namespace engine
