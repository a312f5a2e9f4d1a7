/*
 * Checks which folder the viewer starts in by calling enterStartFolder against real folders and
 * then reading the process's current folder. All cases share one temporary root and differ in
 * which folders exist and whether a player's folder is given at all.
 */
#include "viewer/core/start_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "tests/support/current_folder.h"
#include "tests/support/temp_path.h"

namespace fs = std::filesystem;

namespace {

TEST(StartFolder, IsThePlayersFolderWhenThereElseTheInstalledDataElseUnchanged) {
    const fixture::TempPath root("start");
    // The temporary path is only a name until creating "installed" below makes this folder too.
    const fs::path home = root.str();
    const fs::path installed = home / "installed";
    const fs::path player = home / "player";
    fs::create_directories(installed);
    struct Case {
        const char* what;
        bool playerMade;
        std::optional<fs::path> player;
        fs::path installed;
        bool entered;
        fs::path expected;
    };
    const Case cases[] = {
        {"the player's folder", true, player, installed, true, player},
        {"not made yet", false, player, installed, true, installed},
        {"no home", false, std::nullopt, installed, true, installed},
        {"nothing to enter", false, player, home / "gone", false, home},
    };
    for (const Case& c : cases) {
        // An earlier case may have made the player's folder, and "not made yet" relies on its
        // absence.
        fs::remove_all(player);
        if (c.playerMade) fs::create_directories(player);
        const fixture::CurrentFolder current(home);
        EXPECT_EQ(viewer::enterStartFolder(c.installed, c.player), c.entered) << c.what;
        // The current folder is reported with symbolic links resolved, so the expected path has to
        // be resolved too. For "nothing to enter" it is still the folder the case began in.
        EXPECT_EQ(fs::current_path(), fs::canonical(c.expected)) << c.what;
    }
}

}  // namespace
