#include "game/engine/deal.h"
#include "game/engine/geometry.h"
#include "game/engine/options.h"

namespace engine {

void Restart1Click(GameState& state, SettingsRecord& settings, TableEvents& events, std::time_t now) {
    if (isKlondike(settings)) {
        DealKlondike(state, settings, events, now);
    } else {
        DealQuatro(state, settings, events, now);
    }
    events.invalidateAll();
}

void Klondike1Click(GameState& state, SettingsRecord& settings, TableEvents& events, std::time_t now) {
    settings.setVariantSetting(underlying(GameVariant::Klondike));
    ApplyGeometry(state, KlondikeGeometry(state.DisplayClass));
    // Choosing Klondike always turns drag 'n drop input on.
    settings.setDragAndDrop(underlying(InputMode::DragAndDrop));
    events.variantSwitched(true);
    DealKlondike(state, settings, events, now);
    events.invalidateAll();
}

void Quatro1Click(GameState& state, SettingsRecord& settings, TableEvents& events, std::time_t now) {
    if (state.DisplayClass <= 1) {
        settings.setVariantSetting(underlying(GameVariant::Klondike));
        events.quatroRefused();
        return;
    }
    settings.setVariantSetting(underlying(GameVariant::Quatro));
    ApplyGeometry(state, QuatroGeometry(state.DisplayClass));
    // Quatro is played by card select only.
    settings.setDragAndDrop(underlying(InputMode::CardSelect));
    events.variantSwitched(false);
    DealQuatro(state, settings, events, now);
    events.invalidateAll();
}

}  // namespace engine
