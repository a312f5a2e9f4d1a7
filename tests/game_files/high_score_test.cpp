/*
 * Checks the high score table in memory, the splitting of its text into lines, and its loading and
 * saving in a real folder. A result goes through a fixed order: load, RankGameResult, ConfirmName,
 * then SaveHighScores with what the confirmation returned. The save merges that entry into the
 * file as it then stands and updates the caller's table, which the later tests show with several
 * tables on one folder. Expected tables mostly come from a helper that shifts plain lines by
 * itself, so the ranking is not checked against its own code.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/files/high_score_file.h"
#include "game/files/high_score_table.h"
#include "game/files/text_lines.h"
#include "platform/message.h"
#include "tests/support/processes_at_once.h"

namespace fs = std::filesystem;
using game::HighScoreTable;
using Lines = std::vector<std::string>;

namespace {

const Lines kDefaultLines = {"VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA",
                             "350",  "300",  "250",  "200",  "150",  "100",  "50",   "40",   "30",   "20",
                             "10",   "20",   "30",   "40",   "50",   "60",   "70",   "80",   "90",   "100"};

// A table with a result placed at `row` the way the ranking must do it.
Lines withResultAt(Lines lines, int row, const std::string& score, const std::string& time) {
    for (int block : {0, 10, 20}) {
        // Copied before the erase, because for row 9 the line erased is this very one.
        const std::string moved = lines[static_cast<std::size_t>(block + row)];
        lines.erase(lines.begin() + block + 9);
        lines.insert(lines.begin() + block + row, moved);
    }
    lines[static_cast<std::size_t>(10 + row)] = score;
    lines[static_cast<std::size_t>(20 + row)] = time;
    return lines;
}

Lines defaultsWithResultAt(int row, const std::string& score, const std::string& time) {
    return withResultAt(kDefaultLines, row, score, time);
}

// Each line has a text of its own, so a line lost or out of place shows up in a comparison.
Lines numbered(int count) {
    Lines lines;
    for (int i = 1; i <= count; ++i) lines.push_back("line" + std::to_string(i));
    return lines;
}

TEST(HighScoreTableTest, TheDefaultTableIsTenVexaEntriesFrom350Down) {
    EXPECT_EQ(HighScoreTable::defaults().lines(), kDefaultLines);
    // A new table points at its first row, which is why confirming a name without a result renames
    // rank one.
    EXPECT_EQ(HighScoreTable::defaults().EntryRow(), 0);
}

TEST(HighScoreTableTest, ResultsRankBelowHigherScoresAndAboveEqualScoresWithEqualOrGreaterTimes) {
    struct Case {
        const char* score;
        const char* time;
        // Empty when the result does not reach the table.
        std::optional<int> row;
    };
    // The ties are against rank 10, with 20 points in 100 seconds, and rank 2, with 300 points in
    // 20 seconds. On equal scores the smaller time wins, and on equal times the newer result goes
    // above.
    const Case cases[] = {
        {"320", "95", 1},    // between 350 and 300
        {"20", "100", 9},    // equal to rank 10, equal time: takes its place
        {"20", "99", 9},     // equal to rank 10, smaller time
        {"20", "101", {}},   // equal to rank 10, larger time: below it, out
        {"19", "1", {}},     // below every score
        {"300", "19", 1},    // equal score, smaller time: above
        {"300", "20", 1},    // equal score, equal time: above
        {"300", "21", 2},    // equal score, larger time: below
        {"351", "5000", 0},  // best score, whatever the time
        {"-40", "3", {}},    // negative scores are numbers too
        {"0320", "095", 1},  // the texts are kept as they stand
    };
    for (const Case& c : cases) {
        HighScoreTable table = HighScoreTable::defaults();
        const auto row = table.RankGameResult(c.score, c.time);
        EXPECT_EQ(row, c.row) << c.score << "/" << c.time;
        // EntryRow must agree with the returned row, and a miss must set it to kNoEntry rather
        // than leave the first row selected.
        EXPECT_EQ(table.EntryRow(), c.row.value_or(HighScoreTable::kNoEntry)) << c.score << "/" << c.time;
        EXPECT_EQ(table.lines(), c.row ? defaultsWithResultAt(*c.row, c.score, c.time) : kDefaultLines)
            << c.score << "/" << c.time;
    }
}

TEST(HighScoreTableTest, A320In95SecondsBecomesRankTwoUnderTheOldNameAndTheOldTenthDropsOut) {
    HighScoreTable table = HighScoreTable::defaults();
    ASSERT_EQ(table.RankGameResult("320", "95"), 1);
    // Written out in full instead of through withResultAt, so one case does not depend on the
    // helper. The 320 falls between 350 and 300, and the old tenth score, 20, and time, 100, are
    // gone.
    const Lines expected = {"VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA",
                            "350",  "320",  "300",  "250",  "200",  "150",  "100",  "50",   "40",   "30",
                            "10",   "95",   "20",   "30",   "40",   "50",   "60",   "70",   "80",   "90"};
    EXPECT_EQ(table.lines(), expected);
}

TEST(HighScoreTableTest, LinesAfterTheThirtiethAreCarriedAlongThroughRanking) {
    Lines lines = kDefaultLines;
    lines.insert(lines.end(), {"extra one", "", "extra three"});
    HighScoreTable table = HighScoreTable::fromLines(lines);
    // The top row shifts all ten rows of each block, the case most likely to push something into
    // or out of the extra lines.
    ASSERT_EQ(table.RankGameResult("400", "7"), 0);
    ASSERT_EQ(table.lines().size(), 33u);
    EXPECT_EQ(Lines(table.lines().begin() + 30, table.lines().end()), (Lines{"extra one", "", "extra three"}));
}

TEST(HighScoreTableTest, ShortFilesKeepTheirLinesAndGainEmptyNamesEmptyScoresAndTimesOfTen) {
    // Missing times are filled with 10, the default table's best time, while missing names and
    // scores become empty lines.
    const Lines tenTens(10, "10");
    {
        const Lines twenty(kDefaultLines.begin(), kDefaultLines.begin() + 20);
        Lines expected = twenty;
        expected.insert(expected.end(), tenTens.begin(), tenTens.end());
        EXPECT_EQ(HighScoreTable::fromLines(twenty).lines(), expected);
    }
    {
        Lines expected = numbered(25);
        expected.insert(expected.end(), 5, "10");
        EXPECT_EQ(HighScoreTable::fromLines(numbered(25)).lines(), expected);
    }
    {
        // Seven lines are seven names. The 13 empty lines are the three missing names and the ten
        // scores.
        Lines expected = numbered(7);
        expected.insert(expected.end(), 13, "");
        expected.insert(expected.end(), tenTens.begin(), tenTens.end());
        EXPECT_EQ(HighScoreTable::fromLines(numbered(7)).lines(), expected);
    }
    // No lines at all give the default table, not thirty filled-in lines.
    EXPECT_EQ(HighScoreTable::fromLines({}).lines(), kDefaultLines);
}

TEST(HighScoreTableTest, LinesThatAreNotNumbersNeverOutrankAResultAndNoOtherRowIsLost) {
    struct Case {
        int line;  // 0-based line made unreadable
        const char* text;
        const char* score;
        const char* time;
        int row;
    };
    const Case cases[] = {
        {12, "lots", "1", "1", 2},      // rank 3's score: any result goes above it
        {25, "", "100", "999", 5},      // rank 6's time: an equal score goes above it
        {29, "1:40", "20", "5000", 9},  // rank 10's time
    };
    for (const Case& c : cases) {
        Lines lines = kDefaultLines;
        lines[static_cast<std::size_t>(c.line)] = c.text;
        HighScoreTable table = HighScoreTable::fromLines(lines);
        EXPECT_EQ(table.RankGameResult(c.score, c.time), c.row) << c.line;
        // The unreadable text moves down with its row like any other line, unless it was in the
        // tenth row and drops out.
        EXPECT_EQ(table.lines(), withResultAt(lines, c.row, c.score, c.time)) << c.line;
    }
}

TEST(HighScoreTableTest, BlanksAroundAStoredNumberAreAllowed) {
    Lines lines = kDefaultLines;
    // If the blanks made these lines unreadable, the result would go to row 0. Read as 350 in 10
    // seconds, they beat 350 in 11, and the result lands in row 1.
    lines[10] = " 350 ";
    lines[20] = "\t10";
    HighScoreTable table = HighScoreTable::fromLines(lines);
    EXPECT_EQ(table.RankGameResult("350", "11"), 1);
}

TEST(HighScoreTableTest, AResultWhoseTextsAreNotNumbersDoesNotRank) {
    // An empty score, an empty time, a stray letter and a number too large to hold. Each must
    // leave the table as it was.
    for (const auto& [score, time] : {std::pair{"", "10"}, {"320", ""}, {"3x", "10"}, {"99999999999999999999", "1"}}) {
        HighScoreTable table = HighScoreTable::defaults();
        EXPECT_EQ(table.RankGameResult(score, time), std::nullopt) << score << "/" << time;
        EXPECT_EQ(table.EntryRow(), HighScoreTable::kNoEntry);
        EXPECT_EQ(table.lines(), kDefaultLines);
    }
}

TEST(HighScoreTableTest, AConfirmedNameGoesToTheLatestRankedRowOnly) {
    HighScoreTable table = HighScoreTable::defaults();
    ASSERT_EQ(table.RankGameResult("320", "95"), 1);
    // The second result takes the same row and pushes the 320 down to row 2. That row was not
    // named in time, so it keeps the VEXA it was shown with, and the name goes to the 330 alone.
    ASSERT_EQ(table.RankGameResult("330", "50"), 1);
    table.ConfirmName("ANN");
    EXPECT_EQ(table.name(1), "ANN");
    EXPECT_EQ(table.name(2), "VEXA");
    EXPECT_EQ(table.score(1), "330");
    EXPECT_EQ(table.score(2), "320");
}

TEST(HighScoreTableTest, ConfirmingWithoutAResultRenamesRankOneAndAfterAMissNothing) {
    HighScoreTable table = HighScoreTable::defaults();
    table.ConfirmName("FIRST");
    EXPECT_EQ(table.name(0), "FIRST");

    // After a miss no row is selected, so the next name has nowhere to go.
    ASSERT_EQ(table.RankGameResult("1", "1"), std::nullopt);
    const Lines before = table.lines();
    table.ConfirmName("NOBODY");
    EXPECT_EQ(table.lines(), before);
}

TEST(HighScoreTableTest, AnEmptyNameIsStoredAndLineBreaksCannotSplitALine) {
    HighScoreTable table = HighScoreTable::defaults();
    ASSERT_EQ(table.RankGameResult("320", "95"), 1);
    table.ConfirmName("");
    EXPECT_EQ(table.name(1), "");
    // Each CR or LF becomes one blank, so CR LF gives two. A break kept in a name would add a line
    // to the file and shift all scores and times after it.
    table.ConfirmName("A\r\nB\nC");
    EXPECT_EQ(table.name(1), "A  B C");
    EXPECT_EQ(table.lines().size(), 30u);
}

TEST(HighScoreLinesTest, LinesEndAtCrLfOrCrLf) {
    // After d comes a lone CR, which ends that line, and then a CR LF, which ends an empty one.
    // The e has no line end and still counts as a line.
    const std::string text = "a\r\nb\nc\rd\r\r\ne";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(game::textLines(bytes), (Lines{"a", "b", "c", "d", "", "e"}));
    // A line end at the very end of the text does not begin another, empty line.
    const std::string ended = "a\nb\r\n";
    EXPECT_EQ(game::textLines({ended.begin(), ended.end()}), (Lines{"a", "b"}));
    EXPECT_EQ(game::textLines({}), Lines{});
}

// Runs each test inside a start folder of its own.
class HighScoreFileTest : public ::testing::Test {
protected:
    // The process id and the test's name keep tests that run at the same time apart, and anything
    // left by an earlier run under the same name is removed first.
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("vadi_highscore_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    game::StartupFolder startFolder() const { return game::StartupFolder(folder_.string()); }
    void writeText(const std::string& name, const std::string& text) const {
        // The unnamed stream closes at the end of the statement, so the text is complete before a
        // test loads it.
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    // A missing file reads as an empty string, so tests that care about its existence ask for that
    // separately.
    std::string readText(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::string crLfText(const Lines& lines) {
        std::string text;
        for (const auto& line : lines) text += line + "\r\n";
        return text;
    }

    fs::path folder_;
};

TEST_F(HighScoreFileTest, WithoutAFileTheDefaultTableIsUsedAndNoFileIsMade) {
    const HighScoreTable table = game::LoadHighScores(startFolder());
    EXPECT_EQ(table.lines(), kDefaultLines);
    // Loading must not leave a file behind, not even one holding the defaults.
    EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(HighScoreFileTest, ATwentyLineFileGainsTimesOfTenInMemoryOnly) {
    std::string text;
    // Plain LF line ends: a save would turn them into CR LF, so the comparison at the end would
    // also notice a rewrite that kept the same lines.
    for (int i = 0; i < 20; ++i) text += kDefaultLines[static_cast<std::size_t>(i)] + "\n";
    writeText("Highscore.ini", text);
    const HighScoreTable table = game::LoadHighScores(startFolder());
    ASSERT_EQ(table.lines().size(), 30u);
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(table.score(row), kDefaultLines[static_cast<std::size_t>(10 + row)]);
        EXPECT_EQ(table.time(row), "10");
    }
    EXPECT_EQ(readText("Highscore.ini"), text);
}

TEST_F(HighScoreFileTest, TheFileIsFoundWithoutRegardToCaseAndItsLinesAreKeptWhole) {
    Lines lines = kDefaultLines;
    // A letter outside ASCII, whose bytes must come through loading unchanged.
    lines[0] = "José";
    lines.push_back("after the table");
    std::string text = crLfText(lines);
    // Two characters go, the CR and the LF.
    text.pop_back();
    text.pop_back();  // no line end after the last line
    writeText("HIGHSCORE.INI", text);
    EXPECT_EQ(game::LoadHighScores(startFolder()).lines(), lines);
}

TEST_F(HighScoreFileTest, AnEmptyFileGivesTheDefaultTable) {
    writeText("Highscore.ini", "");
    EXPECT_EQ(game::LoadHighScores(startFolder()).lines(), kDefaultLines);
}

// A sparse file of 2 GB, a pipe and a file of binary bytes: the start neither waits nor
// reads what the table cannot use, and ranking still works on what was read.
TEST_F(HighScoreFileTest, HostileFilesCostNoMoreThanTheirFirstBytes) {
    writeText("Highscore.ini", crLfText(kDefaultLines));
    // Growing a file adds zero bytes without a line break, so the whole 2 GB form one last line.
    // The disk need not store them, but a reader without a limit would take them all in.
    fs::resize_file(folder_ / "Highscore.ini", 2ull << 30);
    HighScoreTable huge = game::LoadHighScores(startFolder());
    EXPECT_EQ(huge.lines(), kDefaultLines) << "the endless last line is cut off whole";

    Lines many = kDefaultLines;
    // These 10,030 lines come to about 59,000 bytes and are kept in full, so the limit on reading
    // has to lie above that.
    for (int i = 0; i < 10000; ++i) many.push_back(std::to_string(i));
    writeText("Highscore.ini", crLfText(many));
    EXPECT_EQ(game::LoadHighScores(startFolder()).lines(), many);

    std::string binary;
    // As 37 is odd, each run of 256 bytes holds every byte value once, CR, LF and zero among them.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i * 37 % 256);
    writeText("Highscore.ini", binary);
    HighScoreTable damaged = game::LoadHighScores(startFolder());
    EXPECT_GE(damaged.lines().size(), 30u);
    // What the ranking returns depends on the garbage, so it is not checked; the call only has to
    // get through.
    damaged.RankGameResult("320", "95");

    fs::remove(folder_ / "Highscore.ini");
    // The old file is removed first because mkfifo fails on a name in use. Nothing ever writes to
    // this pipe, so a plain blocking open would wait for good; the load has to give the defaults
    // instead.
    ASSERT_EQ(::mkfifo((folder_ / "Highscore.ini").c_str(), 0600), 0);
    EXPECT_EQ(game::LoadHighScores(startFolder()).lines(), kDefaultLines);
}

TEST_F(HighScoreFileTest, TheFileIsWrittenOnConfirmationOnlyWithCrLfAfterEveryLine) {
    HighScoreTable table = game::LoadHighScores(startFolder());
    ASSERT_EQ(table.RankGameResult("320", "95"), 1);
    // Ranking changes the table in memory only. The file appears with the save that follows the
    // confirmed name.
    EXPECT_FALSE(fs::exists(folder_ / "Highscore.ini"));

    const auto confirmation = table.ConfirmName("");
    ASSERT_TRUE(game::SaveHighScores(table, confirmation, startFolder()));
    Lines expected = defaultsWithResultAt(1, "320", "95");
    expected[1] = "";
    EXPECT_EQ(readText("Highscore.ini"), crLfText(expected));
    // The empty name still takes up a line of its own. Without it the file would have 29 lines and
    // the scores would begin one line early.
    EXPECT_EQ(readText("Highscore.ini").substr(0, 12), "VEXA\r\n\r\nVEXA");
}

TEST_F(HighScoreFileTest, AnExistingFileIsReplacedUnderItsOwnNameWithEveryLine) {
    Lines lines = kDefaultLines;
    lines.push_back("kept");
    writeText("highscore.INI", crLfText(lines));
    HighScoreTable table = game::LoadHighScores(startFolder());
    // Equal to rank 10 in score and time, the result takes that row, the last one that can still
    // be entered.
    ASSERT_EQ(table.RankGameResult("20", "100"), 9);
    const auto confirmation = table.ConfirmName("LAST");
    ASSERT_TRUE(game::SaveHighScores(table, confirmation, startFolder()));

    Lines expected = defaultsWithResultAt(9, "20", "100");
    expected[9] = "LAST";
    expected.push_back("kept");
    EXPECT_EQ(readText("highscore.INI"), crLfText(expected));
    // On a system that tells case apart, saving under the default spelling would have left two
    // files, and the next load could find either.
    EXPECT_FALSE(fs::exists(folder_ / "Highscore.ini"));
}

TEST_F(HighScoreFileTest, AFailedWriteSaysSoAndKeepsTheTableInMemory) {
    // The folder itself does not exist, so the save cannot create its file there.
    const game::StartupFolder missing((folder_ / "gone").string());
    HighScoreTable table = HighScoreTable::defaults();
    ASSERT_EQ(table.RankGameResult("320", "95"), 1);
    const auto confirmation = table.ConfirmName("ANN");
    platform::MessageRecorder messages;
    EXPECT_FALSE(game::SaveHighScores(table, confirmation, missing));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "Cannot create file " + (folder_ / "gone" / "Highscore.ini").string());
    EXPECT_EQ(messages.messages()[0].caption, "System error");
    // The confirmed name stays in the table although nothing reached the disk.
    EXPECT_EQ(table.name(1), "ANN");
}

}  // namespace

namespace {

// The names of the ten rows as the file holds them.
Lines namesOnDisk(const game::StartupFolder& folder) {
    // Loaded anew instead of taken from a table in hand, so it shows what a save really wrote.
    const HighScoreTable table = game::LoadHighScores(folder);
    return Lines(table.lines().begin(), table.lines().begin() + HighScoreTable::kRows);
}

// Plays one whole result through: rank, confirm, save. It also returns false when the score does
// not rank, so a true result means the save was reached and succeeded. The table is passed by
// reference because the save replaces its lines with the merged ones.
bool savesAWin(const game::StartupFolder& folder, HighScoreTable& table, const std::string& score,
               const std::string& name) {
    if (!table.RankGameResult(score, "100")) return false;
    const auto confirmation = table.ConfirmName(name);
    return game::SaveHighScores(table, confirmation, folder);
}

}  // namespace

TEST_F(HighScoreFileTest, TwoGamesInOneFolderKeepEachOthersEntries) {
    HighScoreTable first = game::LoadHighScores(startFolder());
    // Both tables are loaded before either saves, so the second knows nothing of ALICE when its
    // turn comes.
    HighScoreTable second = game::LoadHighScores(startFolder());
    ASSERT_TRUE(savesAWin(startFolder(), first, "684", "ALICE"));
    ASSERT_TRUE(savesAWin(startFolder(), second, "500", "BOB"));

    const Lines expected = {"ALICE", "BOB", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA"};
    EXPECT_EQ(namesOnDisk(startFolder()), expected);
    EXPECT_EQ(Lines(second.lines().begin(), second.lines().begin() + 10), expected) << "the window shows the merge";
    EXPECT_EQ(second.score(1), "500");
    // In its own table 500 beats 350 and ranks first. Merged with ALICE's 684 it is second, and
    // the entry row has to follow it there.
    EXPECT_EQ(second.EntryRow(), 1);
}

// Eight games that save at the same moment: the folder's lock lets each read what the
// others wrote before it.
TEST_F(HighScoreFileTest, GamesSavingAtOnceLoseNoEntry) {
    constexpr int kGames = 8;
    ASSERT_TRUE(fixture::allSucceedAtOnce(kGames, [this](int player) {
        // The load belongs inside the call, so each player starts from whatever the file holds at
        // that moment and may already be out of date when it saves.
        HighScoreTable table = game::LoadHighScores(startFolder());
        return savesAWin(startFolder(), table, std::to_string(1000 + player), "P" + std::to_string(player));
    }));
    const Lines names = namesOnDisk(startFolder());
    for (int player = 0; player < kGames; ++player) {
        // The scores run from 1000 to 1007, so the order is known whoever saves first: P7 is in
        // row 0 and P0 in row 7.
        EXPECT_EQ(names[static_cast<std::size_t>(kGames - 1 - player)], "P" + std::to_string(player));
    }
}

// A result whose window was closed without a name is never written, so it cannot carry
// the name of the player whose row it took.
TEST_F(HighScoreFileTest, AResultLeftWithoutANameIsNotWrittenUnderAnotherName) {
    Lines alice = kDefaultLines;
    alice[0] = "ALICE";
    alice[10] = "684";
    alice[20] = "100";
    writeText("Highscore.ini", crLfText(alice));
    HighScoreTable table = game::LoadHighScores(startFolder());
    // Equal in score and time, the new result goes above the stored one, and until it is named
    // both rows read ALICE.
    ASSERT_EQ(table.RankGameResult("684", "100"), 0);
    EXPECT_EQ(table.name(0), "ALICE") << "shown under the open box, as before";

    ASSERT_TRUE(savesAWin(startFolder(), table, "700", "DAVE"));
    const Lines expected = {"DAVE", "ALICE", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA", "VEXA"};
    EXPECT_EQ(namesOnDisk(startFolder()), expected);
    const HighScoreTable onDisk = game::LoadHighScores(startFolder());
    EXPECT_EQ(onDisk.score(1), "684");
    // The file holds 700, 684, 300 and so on. Had the unnamed 684 been written too, it would stand
    // here and push the 30 out of the last row.
    EXPECT_EQ(onDisk.score(2), "300") << "no genuine row fell off";
    EXPECT_EQ(onDisk.score(9), "30");
    // The save also brings the table in memory to the merged state, so the unnamed row disappears
    // from there as well.
    EXPECT_EQ(table.lines(), onDisk.lines());
}

// Enter with no result waiting renames the row as the file holds it, and a result that no
// longer reaches the merged table is not forced into it.
TEST_F(HighScoreFileTest, ARenameAndALateResultMergeIntoTheFileAsItIsNow) {
    HighScoreTable late = game::LoadHighScores(startFolder());
    // 25 points beat only the tenth score of 20, so any better result saved meanwhile pushes this
    // one out.
    ASSERT_EQ(late.RankGameResult("25", "100"), 9);
    // Ten wins, from 900 to 909 points, fill all ten rows of the file while the late table still
    // shows the defaults.
    for (int other = 0; other < 10; ++other) {
        HighScoreTable table = game::LoadHighScores(startFolder());
        ASSERT_TRUE(savesAWin(startFolder(), table, std::to_string(900 + other), "W"));
    }
    const auto lateName = late.ConfirmName("LATE");
    // The save counts as successful although the result found no place; the missing entry shows
    // only as kNoEntry.
    ASSERT_TRUE(game::SaveHighScores(late, lateName, startFolder()));
    EXPECT_EQ(late.EntryRow(), HighScoreTable::kNoEntry);
    EXPECT_EQ(namesOnDisk(startFolder()), Lines(10, "W"));

    HighScoreTable renaming = game::LoadHighScores(startFolder());
    // No result was ranked, so the confirmation is a plain rename of row 0. Its score must stay
    // 909, the best of the ten wins.
    const auto rename = renaming.ConfirmName("CHAMP");
    ASSERT_TRUE(game::SaveHighScores(renaming, rename, startFolder()));
    EXPECT_EQ(namesOnDisk(startFolder())[0], "CHAMP");
    EXPECT_EQ(game::LoadHighScores(startFolder()).score(0), "909");
}
