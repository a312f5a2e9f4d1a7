#pragma once
// The card set that start-up loads, read and decoded on the background worker while Qt builds
// the window, so that the window waits for neither. It is the set the settings name, found
// as start-up finds it; start-up still makes its own choice and takes this one only when it
// is the same file.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "cardset/cardset.h"
#include "game/files/startup_folder.h"
#include "platform/background_worker.h"

namespace game {

class CardSheetPreload {
public:
    // Going waits for the load still running.
    CardSheetPreload(StartupFolder folder, platform::PostToWindowThread post);

    // The sheet of the set at `path`: the one read ahead when it is that file, else read now.
    // Once only.
    cardset::SheetLoadResult take(const std::string& path);

private:
    struct Loaded {
        std::string path;  // empty when start-up loads no set
        cardset::SheetLoadResult sheet;
    };
    // Start-up needs the sheet before the window's event loop runs: the worker hands it over
    // here rather than through the window thread.
    struct Handover {
        std::mutex lock;
        std::condition_variable ready;
        std::optional<Loaded> loaded;
    };
    std::shared_ptr<Handover> handover_ = std::make_shared<Handover>();
    platform::BackgroundWorker worker_;
};

}  // namespace game
