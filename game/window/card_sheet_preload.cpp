#include "game/window/card_sheet_preload.h"

#include "game/files/settings_file.h"
#include "game/files/card_set_path.h"

namespace game {

CardSheetPreload::CardSheetPreload(StartupFolder folder)
    : loaded_(std::async(std::launch::async, [folder = std::move(folder)] {
          const SettingsRead settings = ReadSettingsQuietly(folder).read;
          if (!settings.cardSetAvailable) return Loaded{};
          std::string path = resolveCardSetPath(settings.record.CardSetName());
          cardset::SheetLoadResult sheet = cardset::LoadCardSheet(path);
          return Loaded{std::move(path), std::move(sheet)};
      })) {}

cardset::SheetLoadResult CardSheetPreload::take(const std::string& path) {
    Loaded loaded = loaded_.get();
    if (loaded.path == path && !path.empty()) return std::move(loaded.sheet);
    return cardset::LoadCardSheet(path);
}

}  // namespace game
