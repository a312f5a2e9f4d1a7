/*
 * Checks how the program settles on two folders: the installed one with its first settings, and
 * the player's own under the XDG rules. The first is tried on a small prefix built on disk; the
 * second is a pure choice between two environment values passed in as arguments, so the test does
 * not touch the real environment.
 */
#include "platform/data_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/support/temp_path.h"

namespace fs = std::filesystem;

namespace {

// An installed prefix: the program in bin/ and its data in share/vadi95/.
class InstalledDataFolderTest : public ::testing::Test {
protected:
    // Declared first, because prefix_ and installed_ are initialised from it in this order.
    fixture::TempPath root_{"prefix"};
    fs::path prefix_ = root_.str();
    fs::path installed_ = prefix_ / "share" / "vadi95";

    void SetUp() override {
        fs::create_directories(prefix_ / "bin");
        fs::create_directories(installed_);
        std::ofstream(installed_ / "Vadi.ini") << "first settings";
    }
};

TEST_F(InstalledDataFolderTest, IsFoundBesideTheProgramOnlyWhenItHoldsTheFirstSettings) {
    EXPECT_EQ(platform::installedDataFolder(prefix_ / "bin", "../share/vadi95"), installed_);
    // A build tree: the program's folder has no data installed beside it.
    EXPECT_EQ(platform::installedDataFolder(prefix_ / "share", "../share/nothing"), std::nullopt);
    // The folder still exists, but without Vadi.ini it does not count as installed data.
    fs::remove(installed_ / "Vadi.ini");
    EXPECT_EQ(platform::installedDataFolder(prefix_ / "bin", "../share/vadi95"), std::nullopt);
}

TEST(PlayerDataFolder, FollowsXdgDataHomeAndFallsBackToHome) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::optional<fs::path> expected;
    };
    // XDG_DATA_HOME counts only if it is an absolute path; unset, empty and relative values fall
    // back to .local/share under home. With no usable home either, there is no folder.
    const Case cases[] = {
        {"/data/alice", "/home/alice", fs::path("/data/alice/vadi95")},
        {nullptr, "/home/alice", fs::path("/home/alice/.local/share/vadi95")},
        {"", "/home/alice", fs::path("/home/alice/.local/share/vadi95")},
        {"relative/data", "/home/alice", fs::path("/home/alice/.local/share/vadi95")},
        {"/data/alice", nullptr, fs::path("/data/alice/vadi95")},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::playerDataFolder(c.xdgDataHome, c.home), c.expected)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
