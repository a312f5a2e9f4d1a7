/*
 * Ranks results in a table held as one flat list of text lines: row r has its name at r, its score
 * at 10 + r and its time at 20 + r. Ranking and naming are two steps. RankGameResult places a
 * result and remembers it, ConfirmName names its row and hands out what was remembered, and take
 * repeats both on another copy of the table. entryRow_ links the steps; at kNoEntry there is no
 * row to name.
 */
#include "game/files/high_score_table.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace game {
namespace {

constexpr const char* kDefaultName = "VEXA";
constexpr const char* kOldLayoutTime = "10";

// A whole decimal integer, blanks around it allowed; none for anything else.
std::optional<std::int64_t> integerOf(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    // The search from the back stops at first, so a text of blanks alone gives an empty range and
    // not a reversed one.
    auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), blank).base();
    // from_chars takes a minus sign but no plus.
    if (first != last && *first == '+') ++first;
    if (first == last) return std::nullopt;
    std::int64_t value = 0;
    const char* begin = &*first;
    const char* end = begin + (last - first);
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Text left over, as in "12a", or a value beyond 64 bits makes the whole text no number.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// A score or time line that is not a number never outranks a real result.
bool storedScoreAbove(const std::string& stored, std::int64_t score) {
    const auto value = integerOf(stored);
    return value && *value > score;
}

bool storedScoreEquals(const std::string& stored, std::int64_t score) {
    const auto value = integerOf(stored);
    return value && *value == score;
}

bool storedTimeBelow(const std::string& stored, std::int64_t time) {
    const auto value = integerOf(stored);
    return value && *value < time;
}

}  // namespace

HighScoreTable HighScoreTable::defaults() {
    std::vector<std::string> lines(kRows, kDefaultName);
    for (int score : {350, 300, 250, 200, 150, 100, 50, 40, 30, 20}) lines.push_back(std::to_string(score));
    for (int row = 0; row < kRows; ++row) lines.push_back(std::to_string(10 * (row + 1)));
    return HighScoreTable(std::move(lines));
}

HighScoreTable HighScoreTable::fromLines(std::vector<std::string> lines) {
    if (lines.empty()) return defaults();
    while (lines.size() < kLines) lines.emplace_back(lines.size() < 2 * kRows ? "" : kOldLayoutTime);
    return HighScoreTable(std::move(lines));
}

std::optional<int> HighScoreTable::RankGameResult(const std::string& scoreText, const std::string& timeText) {
    const auto row = place({scoreText, timeText});
    unnamed_.reset();
    if (row) unnamed_ = GameResult{scoreText, timeText};
    return row;
}

std::optional<int> HighScoreTable::place(const GameResult& result) {
    const auto newScore = integerOf(result.score);
    const auto newTime = integerOf(result.time);
    if (!newScore || !newTime) {
        // Otherwise the next ConfirmName would rename the row of an earlier result.
        entryRow_ = kNoEntry;
        return std::nullopt;
    }
    // Higher scores are passed first, then equal scores with a shorter time. With scores 350, 300,
    // 300, 250 and times 10, 20, 30, 40, a 300 in 25 seconds passes rows 0 and 1 and takes row 2.
    int k = 0;
    while (k < kRows && storedScoreAbove(score(k), *newScore)) ++k;
    while (k < kRows && storedScoreEquals(score(k), *newScore) && storedTimeBelow(time(k), *newTime)) ++k;
    entryRow_ = k;
    if (k == kNoEntry) return std::nullopt;

    // From the bottom up, so that each row is copied before it is overwritten; downwards, row k
    // would be repeated in every row below.
    for (int row = kRows - 1; row > k; --row) {
        line(row) = name(row - 1);
        line(kRows + row) = score(row - 1);
        line(2 * kRows + row) = time(row - 1);
    }
    line(kRows + k) = result.score;
    line(2 * kRows + k) = result.time;
    return k;
}

std::optional<NameConfirmation> HighScoreTable::ConfirmName(std::string typed) {
    if (entryRow_ == kNoEntry) return std::nullopt;
    // A line break in a name would shift every later line of the file.
    std::replace_if(
        typed.begin(), typed.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    line(entryRow_) = typed;
    NameConfirmation confirmation{entryRow_, std::move(typed), std::move(unnamed_)};
    // A moved-from optional still counts as filled. Without the reset, a second Enter would send
    // an emptied result instead of a plain rename.
    unnamed_.reset();
    return confirmation;
}

void HighScoreTable::take(const NameConfirmation& confirmation) {
    if (confirmation.result) {
        // The result may land on another row here than confirmation.row, so place sets entryRow_
        // anew. When better results have filled this copy meanwhile, the name is dropped with the
        // result.
        if (!place(*confirmation.result)) return;
    } else {
        entryRow_ = confirmation.row;
    }
    line(entryRow_) = confirmation.name;
}

}  // namespace game
