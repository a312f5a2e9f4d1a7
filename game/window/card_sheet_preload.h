#pragma once
// The card set that start-up loads, read and decoded on a thread of its own while Qt builds
// the window, so that the window waits for neither. It is the set the settings name, found
// as start-up finds it; start-up still makes its own choice and takes this one only when it
// is the same file.
#include <future>
#include <string>

#include "cardset/cardset.h"
#include "game/files/startup_folder.h"

namespace game {

class CardSheetPreload {
public:
    // Going waits for the load still running.
    explicit CardSheetPreload(StartupFolder folder);

    // The sheet of the set at `path`: the one read ahead when it is that file, else read now.
    // Once only.
    cardset::SheetLoadResult take(const std::string& path);

private:
    struct Loaded {
        std::string path;  // empty when start-up loads no set
        cardset::SheetLoadResult sheet;
    };
    std::future<Loaded> loaded_;
};

}  // namespace game
