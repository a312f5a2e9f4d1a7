/*
 * Reads the settings' card set on the worker and leaves it in a locked slot for take(), which
 * waits until the slot is filled. The task fills it even when no set is available, as take() would
 * otherwise wait forever.
 */
#include "game/window/card_sheet_preload.h"

#include "game/files/card_set_path.h"
#include "game/files/settings_file.h"

namespace game {

CardSheetPreload::CardSheetPreload(StartupFolder folder, platform::PostToWindowThread post)
    : worker_(std::move(post)) {
    worker_.request([folder = std::move(folder), handover = handover_](const std::atomic<bool>&) {
        Loaded loaded;
        const SettingsRead settings = ReadSettingsQuietly(folder).read;
        if (settings.cardSetAvailable) {
            loaded.path = resolveCardSetPath(settings.record.CardSetName());
            loaded.sheet = cardset::LoadCardSheet(loaded.path);
        }
        const std::lock_guard hold(handover->lock);
        handover->loaded = std::move(loaded);
        handover->ready.notify_one();
        return platform::BackgroundWorker::Delivery{};
    });
}

cardset::SheetLoadResult CardSheetPreload::take(const std::string& path) {
    std::unique_lock hold(handover_->lock);
    handover_->ready.wait(hold, [this] { return handover_->loaded.has_value(); });
    Loaded loaded = std::move(*handover_->loaded);
    // Two empty paths are no match: the sheet read ahead may then never have been filled.
    if (loaded.path == path && !path.empty()) return std::move(loaded.sheet);
    return cardset::LoadCardSheet(path);
}

}  // namespace game
