#pragma once
// The ten best results of qualifying games, kept as the text lines of "Highscore.ini":
// names of ranks 1-10, then their scores, then their times in seconds. Values stay text as
// the status bar showed them; they are read as numbers only to compare while ranking.
#include <optional>
#include <string>
#include <vector>

namespace game {

// A won game's score and time as the status bar showed them.
struct GameResult {
    std::string score;
    std::string time;
};

// What Enter in a name box asks of the file: the latest ranked result with its name, or,
// when no result waits for one, a new name for the row.
struct NameConfirmation {
    int row = 0;
    std::string name;
    std::optional<GameResult> result;
};

class HighScoreTable {
public:
    static constexpr int kRows = 10;
    static constexpr int kLines = 3 * kRows;
    // EntryRow when the latest result did not reach the table.
    static constexpr int kNoEntry = kRows;

    // The table of a new installation.
    static HighScoreTable defaults();
    // The table a file's lines make. A short file keeps its lines and gets the ones it lacks:
    // empty names, empty scores (which rank below every result) and times of "10", so the
    // older 20-line layout gains ten times of "10". A file without lines gives the defaults.
    static HighScoreTable fromLines(std::vector<std::string> lines);

    // Every line in order, including any after the 30th.
    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& name(int row) const { return lines_.at(static_cast<std::size_t>(row)); }
    const std::string& score(int row) const { return lines_.at(static_cast<std::size_t>(kRows + row)); }
    const std::string& time(int row) const { return lines_.at(static_cast<std::size_t>(2 * kRows + row)); }
    // The row of the latest ranked result; 0 until the first result is ranked.
    int EntryRow() const { return entryRow_; }

    // Places a won game's score and time, given as the status bar's texts, above every
    // entry with a lower score and above equal scores with an equal or greater time. The
    // rows below move down and the old rank 10 drops out; the row shows its old name until
    // one is confirmed. Returns the row, or none when the result does not reach the table
    // (the table is then unchanged).
    std::optional<int> RankGameResult(const std::string& scoreText, const std::string& timeText);

    // Enter in a name box: the typed name becomes the name of the latest ranked row, and the
    // confirmation says what the file must take. None when the latest result did not rank.
    // An earlier result that never got its name is not part of it: it is never written.
    std::optional<NameConfirmation> ConfirmName(std::string typed);

    // The confirmation made in another copy of the table, as when the file has changed since
    // this game read it: its result is ranked here afresh and named, or the row renamed.
    void take(const NameConfirmation& confirmation);

private:
    explicit HighScoreTable(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    std::string& line(int index) { return lines_[static_cast<std::size_t>(index)]; }
    std::optional<int> place(const GameResult& result);

    std::vector<std::string> lines_;
    int entryRow_ = 0;
    // The latest ranked result until its name is confirmed.
    std::optional<GameResult> unnamed_;
};

}  // namespace game
