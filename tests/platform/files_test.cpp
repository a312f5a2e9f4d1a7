/*
 * Tests reading, saving, finding and locking files against a real folder made anew for each test.
 * Most save tests look at the disk afterwards: the content, the links or permissions, and the
 * number of entries, which reveals a temporary file left behind. Failures come either from the
 * file system itself, such as link loops and names that are too long, or from a SaveFault that
 * makes one chosen step fail while it is in scope.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "platform/find_file.h"
#include "platform/folder_lock.h"
#include "platform/input_file.h"
#include "platform/save_fault.h"
#include "platform/save_file.h"

namespace fs = std::filesystem;

namespace {

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // A parameterised test's name ends in "/N", which would leave a folder behind per run.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A slash in the name would be read as a folder of its own, so "Test/0" becomes "Test_0".
        // The process id keeps test programs that run side by side apart.
        std::replace(name.begin(), name.end(), '/', '_');
        folder_ = fs::temp_directory_path() / ("vadi_platform_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    // Gives the folder its permissions back first, since entries cannot be removed from a folder
    // that is not writable.
    void TearDown() override {
        ::chmod(folder_.c_str(), 0755);
        fs::remove_all(folder_);
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder_;
};

using InputFileTest = TempFolder;

TEST_F(InputFileTest, ReadsAtOffsetsAndStopsAtTheEnd) {
    write("a.bin", "0123456789");
    auto file = platform::InputFile::open(path("a.bin"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->length(), 10u);
    std::vector<std::uint8_t> buffer(8, 0xAA);
    // Asking for 8 bytes from offset 6 of a 10-byte file gives the 4 that are left. An offset past
    // the end gives 0 bytes rather than an error.
    EXPECT_EQ(file->readAt(6, 8, buffer.data()), 4u);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 4), "6789");
    EXPECT_EQ(file->readAt(20, 8, buffer.data()), 0u);
}

TEST_F(InputFileTest, RefusesMissingFilesAndFolders) {
    EXPECT_FALSE(platform::InputFile::open(path("missing")));
    fs::create_directory(path("folder"));
    EXPECT_FALSE(platform::InputFile::open(path("folder")));
    EXPECT_FALSE(platform::readFileStart(path("folder"), 100));
}

// A named pipe would wait for a writer; a device may wait for its medium.
TEST_F(InputFileTest, RefusesWhatIsNotARegularFileWithoutWaiting) {
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(platform::InputFile::open(path("pipe")));
    EXPECT_FALSE(platform::readFileStart(path("pipe"), 100));
    EXPECT_FALSE(platform::InputFile::open("/dev/null"));
}

TEST_F(InputFileTest, ReadFileStartTakesAtMostTheLimit) {
    write("a.bin", "0123456789");
    EXPECT_EQ(platform::readFileStart(path("a.bin"), 4)->size(), 4u);
    EXPECT_EQ(platform::readFileStart(path("a.bin"), 400)->size(), 10u);
}

using SaveFileTest = TempFolder;

TEST_F(SaveFileTest, ReplacesTheOldFileWholeAndLeavesNoTemporaryFile) {
    write("Vadi.ini", "old contents that are longer");
    const std::string text = "new";
    ASSERT_TRUE(platform::saveFileAtomically(path("Vadi.ini"),
                                             {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
    EXPECT_EQ(read("Vadi.ini"), "new");
    // Exactly one entry, the file itself, means that no temporary file remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(SaveFileTest, KeepsThePermissionsOfTheFileItReplaces) {
    write("a.txt", "x");
    ::chmod(path("a.txt").c_str(), 0640);
    const std::uint8_t byte = 'y';
    ASSERT_TRUE(platform::saveFileAtomically(path("a.txt"), {&byte, 1}));
    struct stat status {};
    ASSERT_EQ(::stat(path("a.txt").c_str(), &status), 0);
    // The mask keeps the permission bits and drops the file type, which st_mode also holds.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

class SaveStepTest : public TempFolder, public ::testing::WithParamInterface<platform::SaveStep> {};

TEST_P(SaveStepTest, AFailureAtAnyStepKeepsTheOldFileAndLeavesNothingBehind) {
    write("a.txt", "old");
    const std::string text = "new and longer";
    {
        // The fault lasts only as long as this block, so the second save below runs without it and
        // shows that the failed one left nothing in the way.
        platform::SaveFault fault(GetParam());
        EXPECT_FALSE(platform::saveFileAtomically(path("a.txt"),
                                                  {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
    }
    EXPECT_EQ(read("a.txt"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
    ASSERT_TRUE(
        platform::saveFileAtomically(path("a.txt"), {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
    EXPECT_EQ(read("a.txt"), text) << "the fault ends with its scope";
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SaveStepTest,
                         ::testing::Values(platform::SaveStep::ReadPermissions, platform::SaveStep::CreateTemporary,
                                           platform::SaveStep::Write, platform::SaveStep::Sync,
                                           platform::SaveStep::Rename));

TEST_F(SaveFileTest, WritesThroughLinksAndKeepsThem) {
    fs::create_directory(path("elsewhere"));
    write("elsewhere/real.ini", "old");
    // A relative target is resolved from the folder that holds the link, not from the current one.
    // The chain runs from chained.ini through relative.ini to elsewhere/real.ini, and only that
    // last file may be replaced.
    fs::create_symlink("elsewhere/real.ini", path("relative.ini"));
    fs::create_symlink(path("relative.ini"), path("chained.ini"));
    const std::uint8_t byte = 'y';
    ASSERT_TRUE(platform::saveFileAtomically(path("chained.ini"), {&byte, 1}));
    EXPECT_EQ(read("elsewhere/real.ini"), "y");
    EXPECT_TRUE(fs::is_symlink(path("relative.ini")));
    EXPECT_TRUE(fs::is_symlink(path("chained.ini")));
    EXPECT_EQ(std::distance(fs::directory_iterator(path("elsewhere")), fs::directory_iterator()), 1);

    // The two links point at each other, so there is no file at the end. The save has to give up
    // instead of following them for ever.
    fs::create_symlink("loop.b", path("loop.a"));
    fs::create_symlink("loop.a", path("loop.b"));
    EXPECT_FALSE(platform::saveFileAtomically(path("loop.a"), {&byte, 1}));
    EXPECT_TRUE(fs::is_symlink(path("loop.a")));
}

TEST_F(SaveFileTest, TellsWhetherTheNewFileCouldNotBeMadeOrNotPutInPlace) {
    const std::uint8_t byte = 'y';
    // A name with no room left for the temporary file's suffix: the old file is all there is.
    const std::string longName = std::string(250, 'a') + ".vxc";
    // The name has 250 + 4 = 254 characters, just under the usual limit of 255, so the file itself
    // can exist but a longer name beside it cannot.
    write(longName, "old");
    EXPECT_EQ(platform::saveFileAtomicallyTelling(path(longName), {&byte, 1}), platform::SaveOutcome::NotCreated);
    EXPECT_EQ(read(longName), "old");
    // A folder in the way of the name is written beside but never replaced.
    fs::create_directories(folder_ / "taken.vxc" / "inside");
    EXPECT_EQ(platform::saveFileAtomicallyTelling(path("taken.vxc"), {&byte, 1}), platform::SaveOutcome::NotWritten);
    EXPECT_TRUE(fs::is_directory(folder_ / "taken.vxc"));
    // The two entries are the long-named file and the folder taken.vxc; the failed save has
    // removed its temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

using FindFileTest = TempFolder;

TEST_F(FindFileTest, MatchesNamesWithoutRegardToCase) {
    write("Vadi.ini", "x");
    write("HARROW.VXC", "y");
    EXPECT_EQ(platform::findFileIgnoringCase(folder_.string(), "vadi.ini"), path("Vadi.ini"));
    EXPECT_EQ(platform::findFileIgnoringCase(folder_.string(), "harrow.vxc"), path("HARROW.VXC"));
    EXPECT_FALSE(platform::findFileIgnoringCase(folder_.string(), "other.vxc"));
    EXPECT_FALSE(platform::findFileIgnoringCase(folder_.string(), ""));
}

TEST_F(FindFileTest, PrefersTheExactNameAndIsStableOtherwise) {
    write("vadi.ini", "a");
    write("VADI.INI", "b");
    write("Vadi.ini", "c");
    EXPECT_EQ(platform::findFileIgnoringCase(folder_.string(), "Vadi.ini"), path("Vadi.ini"));
    // None of the three names matches exactly. The choice falls on VADI.INI, the first in byte
    // order, so it does not depend on the order in which the folder lists its entries.
    EXPECT_EQ(platform::findFileIgnoringCase(folder_.string(), "vADI.INI"), path("VADI.INI"));
}

}  // namespace

namespace {

// Only a view: the string must outlive the span. A temporary passed within a call lasts until the
// full expression ends, which is long enough for a save.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// A save killed before its rename leaves its temporary file; the next save of that file
// removes it, but not the temporary file of a save still going on in another game, nor a
// file of the player's that only looks alike.
TEST_F(SaveFileTest, RemovesWhatAKilledSaveLeftButNoSaveInProgress) {
    write("Vadi.ini", "old");
    write("Vadi.ini.saving-Ab12Cd", "left by a killed save");
    write("Vadi.ini.saving-InWork", "a save going on now");
    const int inWork = ::open(path("Vadi.ini.saving-InWork").c_str(), O_RDONLY);
    ASSERT_GE(inWork, 0);
    // The lock marks the save as still running. It belongs to the open file, so inWork must stay
    // open until the save below has returned.
    ASSERT_EQ(::flock(inWork, LOCK_EX), 0);
    write("Vadi.ini.backup", "the player's own");
    // The suffix has seven characters where the two names above have six, so it does not count as
    // a temporary file.
    write("Vadi.ini.saving-toolong", "the player's own");

    ASSERT_TRUE(platform::saveFileAtomically(path("Vadi.ini"), bytesOf("new")));
    ::close(inWork);
    EXPECT_EQ(read("Vadi.ini"), "new");
    EXPECT_FALSE(fs::exists(path("Vadi.ini.saving-Ab12Cd")));
    EXPECT_TRUE(fs::exists(path("Vadi.ini.saving-InWork")));
    EXPECT_TRUE(fs::exists(path("Vadi.ini.backup")));
    EXPECT_TRUE(fs::exists(path("Vadi.ini.saving-toolong")));
}

// The file is in place, but a folder that could not be synced may lose the rename to a
// power cut: the save is not reported done.
TEST_F(SaveFileTest, AFolderThatCannotBeSyncedFailsTheSave) {
    write("a.txt", "old");
    platform::SaveFault fault(platform::SaveStep::SyncFolder);
    EXPECT_EQ(platform::saveFileAtomicallyTelling(path("a.txt"), bytesOf("new")), platform::SaveOutcome::NotWritten);
}

// Uses two processes: the child asks for the lock while the parent holds it, and reports through a
// pipe once it has it.
TEST_F(SaveFileTest, AFolderLockWaitsForTheOtherHolder) {
    std::optional<platform::FolderLock> first(std::in_place, folder_.string());
    ASSERT_TRUE(first->held());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        first.reset();  // the inherited copy; the parent's still holds the lock
        const platform::FolderLock second(folder_.string());
        // _exit ends the child without running the test program's own clean-up, which belongs to
        // the parent.
        const char done = second.held() ? 'y' : 'n';
        ::_exit(::write(ready[1], &done, 1) == 1 ? 0 : 1);
    }
    ::close(ready[1]);
    pollfd waiting{ready[0], POLLIN, 0};
    // A poll result of 0 means that 300 ms passed without a byte, so the child is still waiting.
    EXPECT_EQ(::poll(&waiting, 1, 300), 0) << "the second holder must wait";
    first.reset();
    char done = 0;
    // Blocks until the child reports. The parent has closed its own writing end, so if the child
    // dies first the read returns 0 and the test fails instead of hanging.
    EXPECT_EQ(::read(ready[0], &done, 1), 1);
    EXPECT_EQ(done, 'y');
    ::close(ready[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}
