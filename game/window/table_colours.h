#pragma once
// Which colour serves each use: the player's own colours, or those of an Amiga card set
// when "Amiga colors" is on. Lighter shades are plain additions to the packed value, carries
// included, as the colours have always been made.
#include <QColor>
#include <cstdint>

#include "cardset/cardset.h"
#include "game/engine/options.h"
#include "game/engine/settings_record.h"

namespace game {

// The loaded set's variant and its own colours (kept from the last Amiga set loaded).
struct CardSetColours {
    cardset::Variant kind = cardset::Variant::None;
    std::uint32_t tableColour = 0;
    std::uint32_t selectColour = 0;
};

inline constexpr std::uint32_t kEmptyPileLightening = 0x101010;
inline constexpr std::uint32_t kFreeSlotLightening = 0x202020;

inline bool setColoursActive(const engine::SettingsRecord& settings, const CardSetColours& set) {
    return engine::amigaColoursOn(settings) && set.kind == cardset::Variant::Amiga;
}

inline std::uint32_t windowColour(const engine::SettingsRecord& settings, const CardSetColours& set) {
    return setColoursActive(settings, set) ? set.tableColour : settings.TableColour();
}

inline std::uint32_t pickColour(const engine::SettingsRecord& settings, const CardSetColours& set) {
    return setColoursActive(settings, set) ? set.selectColour : settings.SelectColour();
}

// A packed colour (red + 256 green + 65536 blue) on screen; bits above 24 are dropped.
inline QColor colourOfPacked(std::uint32_t packed) {
    return QColor(static_cast<int>(packed & 0xFF), static_cast<int>(packed >> 8 & 0xFF),
                  static_cast<int>(packed >> 16 & 0xFF));
}

inline std::uint32_t packedOf(const QColor& colour) {
    return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
           static_cast<std::uint32_t>(colour.blue()) << 16;
}

}  // namespace game
