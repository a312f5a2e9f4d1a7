/*
 * Turns a finished game into a line of ten comma-separated fields and back. Reading splits the
 * line into views, strips spaces and quotes, and checks every field before a game is returned, so
 * a bad field rejects the whole line. Because the fields are views into the line, WithVerdict can
 * find the verdict's place and replace just those bytes. Whole logs are handled line by line with
 * the same two conversions.
 */
#include "game/files/game_log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace game {

namespace {

constexpr const char* kKlondike = "Klondike";
constexpr const char* kQuatro = "Quatro";
template <typename Enum>
using Names = std::array<std::pair<Enum, const char*>, 3>;
// Each value stands beside its word, so these lookups do not depend on how the enum is numbered.
constexpr Names<engine::Level> kLevels = {
    {{engine::Level::Easy, "Easy"}, {engine::Level::Medium, "Medium"}, {engine::Level::Hard, "Hard"}}};
constexpr Names<engine::ScoreMode> kScoreModes = {
    {{engine::ScoreMode::Normal, "Normal"}, {engine::ScoreMode::Vegas, "Vegas"}, {engine::ScoreMode::None, "None"}}};
// Quatro's level and score mode.
constexpr const char* kNoRule = "-";
// Indexed by the value of Winnable, so the words must stay in the order of that enum.
constexpr std::array<const char*, 4> kWinnable = {"yes", "no", "unknown", "pending"};
constexpr std::size_t kFields = 10;

template <typename Enum, std::size_t N>
std::optional<Enum> named(std::string_view text, const std::array<const char*, N>& names) {
    for (std::size_t i = 0; i < N; ++i) {
        if (text == names[i]) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

template <typename Enum>
const char* nameOf(Enum value, const Names<Enum>& names) {
    // A value not in the table gets the first name, so callers always have a word to print.
    for (const auto& [named, name] : names) {
        if (named == value) return name;
    }
    return names[0].second;
}

template <typename Enum>
std::optional<Enum> valueOf(std::string_view text, const Names<Enum>& names) {
    for (const auto& [value, name] : names) {
        if (text == name) return value;
    }
    return std::nullopt;
}

template <typename Number>
std::optional<Number> number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits the type: "12x" and an overflowing value both
    // give nothing. A minus sign is accepted for signed types.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Used ahead of number() where a sign is not allowed: "-5" would read as an int but is no count of
// seconds.
bool digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Ours is "YYYY-MM-DD HH:MM:SS"; a spreadsheet that saved the log may have written the date
// its own way, and the game only shows it.
bool dateAndTime(std::string_view text) {
    constexpr std::size_t kLongest = 32;
    constexpr std::size_t kFewestDigits = 6;
    const auto digitCount = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    }));
    // "1/2/24 9:05" passes with seven digits. Letters other than T do not, so a time with AM or PM
    // is refused.
    return text.size() <= kLongest && digitCount >= kFewestDigits &&
           text.find_first_not_of("0123456789-/.: T") == std::string_view::npos;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A field as a spreadsheet may write it: within spaces, within quotes.
std::string_view fieldText(std::string_view raw) {
    std::string_view text = trimmed(raw);
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    // The inside is trimmed again, so a quoted " won " reads as won.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = trimmed(text.substr(1, text.size() - 2));
    return text;
}

// The first ten fields, each a view into the line; fields after them are not the game's.
std::optional<std::array<std::string_view, kFields>> fields(std::string_view line) {
    std::array<std::string_view, kFields> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < kFields; ++i) {
        // After a last field without a comma, start is one past the line's size, so a further
        // field is missing. In "a,b" it reaches 4 with a size of 3. A comma at the very end gives
        // start equal to the size, which is still a valid empty field.
        if (start > line.size()) return std::nullopt;
        const std::size_t comma = line.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
        parts[i] = fieldText(line.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Gives "undo verdict" for a game with those two, and an empty field for one without help.
std::string helpText(const LoggedGame& game) {
    std::string text;
    for (const auto& [used, name] : {std::pair{game.undo, "undo"}, {game.hint, "hint"}, {game.verdict, "verdict"}}) {
        if (!used) continue;
        if (!text.empty()) text += ' ';
        text += name;
    }
    return text;
}

// Takes the words in any order. Two spaces in a row make an empty word, which is refused like an
// unknown one. Flags may already be set by then, so the caller must drop the game on false.
bool readHelp(std::string_view text, LoggedGame& game) {
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        if (word == "undo") {
            game.undo = true;
        } else if (word == "hint") {
            game.hint = true;
        } else if (word == "verdict") {
            game.verdict = true;
        } else {
            return false;
        }
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    return true;
}

}  // namespace

const char* LevelName(engine::Level level) {
    return nameOf(level, kLevels);
}

const char* ScoreModeName(engine::ScoreMode score) {
    return nameOf(score, kScoreModes);
}

std::string LogLine(const LoggedGame& game) {
    const auto& klondike = game.kind;
    return std::to_string(game.deal) + ',' + game.finished + ',' + (klondike ? kKlondike : kQuatro) + ',' +
           (klondike ? LevelName(klondike->level) : kNoRule) + ',' +
           (klondike ? ScoreModeName(klondike->score) : kNoRule) + ',' + (game.won ? "won" : "lost") + ',' +
           std::to_string(game.seconds) + ',' + std::to_string(game.score) + ',' + helpText(game) + ',' +
           kWinnable[static_cast<std::size_t>(game.winnable)];
}

std::optional<LoggedGame> GameOfLine(std::string_view line) {
    const auto parts = fields(line);
    if (!parts) return std::nullopt;
    const auto& field = *parts;
    LoggedGame game;
    // 4294967295 is the largest deal number that reads; one more overflows and the line is
    // refused.
    const auto deal = digits(field[0]) ? number<std::uint32_t>(field[0]) : std::nullopt;
    const bool klondike = field[2] == kKlondike;
    const auto level = valueOf(field[3], kLevels);
    const auto score = valueOf(field[4], kScoreModes);
    const auto seconds = digits(field[6]) ? number<int>(field[6]) : std::nullopt;
    const auto winnable = named<Winnable>(field[9], kWinnable);
    const bool won = field[5] == "won";
    // No digits() test here, because a score may be negative.
    const auto points = number<int>(field[7]);
    // Klondike always has both rules; Quatro has neither.
    const bool rulesFit = klondike ? level && score
                                   : field[2] == kQuatro && field[3] == kNoRule && field[4] == kNoRule;
    // readHelp comes last, as it alone writes into the game while the line is still being judged.
    if (!deal || !dateAndTime(field[1]) || !rulesFit || (!won && field[5] != "lost") || !seconds || !points ||
        !winnable || !readHelp(field[8], game)) {
        return std::nullopt;
    }
    game.deal = *deal;
    game.finished = std::string(field[1]);
    game.kind = klondike ? GameKind(KlondikeRules{*level, *score}) : std::nullopt;
    game.won = won;
    game.seconds = *seconds;
    game.score = *points;
    game.winnable = *winnable;
    return game;
}

std::optional<std::string> WithVerdict(std::string_view line, Winnable winnable) {
    // Once this passes, the line has all its fields and the verdict is one of the four words. The
    // view therefore points into the line, and the subtraction below gives a real offset.
    if (!GameOfLine(line)) return std::nullopt;
    const std::string_view verdict = (*fields(line))[kFields - 1];
    const auto at = static_cast<std::size_t>(verdict.data() - line.data());
    std::string changed(line);
    // Only the word inside any quotes or spaces is replaced, so a quoted pending becomes a quoted
    // yes with its quotes kept.
    changed.replace(at, verdict.size(), kWinnable[static_cast<std::size_t>(winnable)]);
    return changed;
}

// Score and help are left out as well as the verdict. Two Quatro games have equal kinds, since
// both are empty.
bool SameGame(const LoggedGame& a, const LoggedGame& b) {
    return a.deal == b.deal && a.finished == b.finished && a.kind == b.kind && a.won == b.won &&
           a.seconds == b.seconds;
}

std::vector<LoggedGame> GamesOfLines(const std::vector<std::string>& lines) {
    std::vector<LoggedGame> games;
    for (const std::string& line : lines) {
        // The header drops out here by itself, because "deal" is not a number.
        if (auto game = GameOfLine(line)) games.push_back(std::move(*game));
    }
    return games;
}

std::vector<std::string> LinesOfGames(const std::vector<LoggedGame>& games) {
    std::vector<std::string> lines{kGameLogHeader};
    for (const LoggedGame& game : games) lines.push_back(LogLine(game));
    return lines;
}

}  // namespace game
