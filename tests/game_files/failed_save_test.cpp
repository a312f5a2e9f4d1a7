// Each of the game's saves, made to fail at each step of writing: the old file stays whole
// and the player is told with the save's own message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "game/files/high_score_file.h"
#include "game/files/playlist_file.h"
#include "game/files/settings_file.h"
#include "platform/message.h"
#include "platform/save_fault.h"

namespace fs = std::filesystem;

namespace {

// One row of the test's table: the file's name in the folder, the save to run, and the text the
// player should then see. The message takes the full path because two of the three texts quote it;
// the settings text ignores it.
struct GameSave {
    const char* file;
    std::function<bool(const game::StartupFolder&)> save;
    std::function<std::string(const fs::path&)> message;
};

const GameSave kSaves[] = {
    {"Vadi.ini", [](const game::StartupFolder& folder) { return game::SaveSettings(engine::SettingsRecord{}, folder); },
     [](const fs::path&) { return std::string("Error writing VADIVEXA.INI file !!"); }},
    {"Highscore.ini",
     [](const game::StartupFolder& folder) {
         game::HighScoreTable table = game::HighScoreTable::defaults();
         return game::SaveHighScores(table, std::nullopt, folder);
     },
     [](const fs::path& file) { return "Cannot create file " + file.string(); }},
    {"Playlist.ini",
     [](const game::StartupFolder& folder) {
         return game::SavePlaylist({"Waltz.mid", "Evening.mp3"}, folder);
     },
     [](const fs::path& file) { return "Cannot create file " + file.string(); }},
};

// The test tries only the steps listed here, so a step added to SaveStep needs an entry too.
constexpr platform::SaveStep kSteps[] = {platform::SaveStep::ReadPermissions, platform::SaveStep::CreateTemporary,
                                         platform::SaveStep::Write, platform::SaveStep::Sync,
                                         platform::SaveStep::Rename};

// A missing file reads as an empty string, so a lost file fails the comparison with the old text
// as well.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FailedGameSave, KeepsTheOldFileWholeAndSaysSoAtEveryStep) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("vadi_failed_save_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const GameSave& kind : kSaves) {
        const fs::path file = folder / kind.file;
        // The unnamed stream closes at the end of this statement, so the old text is on disk
        // before the first save. It is written once per kind and has to survive all five steps.
        std::ofstream(file, std::ios::binary) << "the player's old file";
        for (const platform::SaveStep step : kSteps) {
            SCOPED_TRACE(std::string(kind.file) + ", step " + std::to_string(static_cast<int>(step)));
            // A new recorder for each step, so the count of one below covers this save alone.
            platform::MessageRecorder messages;
            {
                // The inner block ends the fault before the results are checked.
                platform::SaveFault fault(step);
                EXPECT_FALSE(kind.save(game::StartupFolder(folder.string())));
            }
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_EQ(messages.messages()[0].text, kind.message(file));
            EXPECT_EQ(messages.messages()[0].caption, "System error");
            EXPECT_EQ(contentOf(file), "the player's old file");
        }
    }
    // Three kinds of save leave three files; a temporary left by any step would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3) << "no temporary file left";
    fs::remove_all(folder);
}

}  // namespace
