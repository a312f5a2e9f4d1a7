#include "game/engine/variant_commands.h"

#include "game/engine/deal.h"
#include "game/engine/geometry.h"
#include "game/engine/options.h"

namespace engine::rules {

void Restart1Click(GameContext game, std::time_t now) {
    if (isKlondike(game.settings)) {
        DealKlondike(game, now);
    } else {
        DealQuatro(game, now);
    }
    game.surface.invalidateAll();
}

void Klondike1Click(GameContext game, std::time_t now) {
    auto& [state, settings, surface, status, input] = game;
    settings.setVariantSetting(GameVariant::Klondike);
    ApplyGeometry(state, KlondikeGeometry(state.DisplayClass));
    // Choosing Klondike always turns drag 'n drop input on.
    settings.setDragAndDrop(InputMode::DragAndDrop);
    status.variantSwitched(true);
    // The frame of a card-select pick goes with the input mode it was made in.
    surface.hidePick();
    DealKlondike(game, now);
    surface.invalidateAll();
}

bool Quatro1Click(GameContext game, std::time_t now) {
    auto& [state, settings, surface, status, input] = game;
    if (!QuatroOffered(state.DisplayClass)) {
        settings.setVariantSetting(GameVariant::Klondike);
        status.quatroRefused();
        return false;
    }
    settings.setVariantSetting(GameVariant::Quatro);
    ApplyGeometry(state, QuatroGeometry(state.DisplayClass));
    // Quatro is played by card select only.
    settings.setDragAndDrop(InputMode::CardSelect);
    status.variantSwitched(false);
    surface.hidePick();
    DealQuatro(game, now);
    surface.invalidateAll();
    return true;
}

}  // namespace engine::rules
