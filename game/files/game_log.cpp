#include "game/files/game_log.h"

#include <array>
#include <charconv>
#include <string_view>

namespace game {

namespace {

constexpr std::array<const char*, 2> kVariants = {"Klondike", "Quatro"};
constexpr std::array<const char*, 4> kLevels = {"Easy", "Medium", "Hard", "-"};
constexpr std::array<const char*, 4> kScorings = {"Normal", "Vegas", "None", "-"};
constexpr std::array<const char*, 4> kWinnable = {"yes", "no", "unknown", "pending"};
constexpr std::size_t kFields = 10;

template <typename Enum, std::size_t N>
std::optional<Enum> named(std::string_view text, const std::array<const char*, N>& names) {
    for (std::size_t i = 0; i < N; ++i) {
        if (text == names[i]) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

template <typename Number>
std::optional<Number> number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

bool digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "YYYY-MM-DD HH:MM:SS" with digits where digits go.
bool dateAndTime(std::string_view text) {
    constexpr std::string_view shape = "0000-00-00 00:00:00";
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == '0' ? !digits(text.substr(i, 1)) : text[i] != shape[i]) return false;
    }
    return true;
}

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        parts.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos || parts.size() > kFields) return parts;
        start = comma + 1;
    }
}

std::string helpText(const LoggedGame& game) {
    std::string text;
    for (const auto& [used, name] : {std::pair{game.undo, "undo"}, {game.hint, "hint"}, {game.verdict, "verdict"}}) {
        if (!used) continue;
        if (!text.empty()) text += ' ';
        text += name;
    }
    return text;
}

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

std::string LogLine(const LoggedGame& game) {
    return std::to_string(game.deal) + ',' + game.finished + ',' + kVariants[static_cast<std::size_t>(game.variant)] +
           ',' + kLevels[static_cast<std::size_t>(game.level)] + ',' +
           kScorings[static_cast<std::size_t>(game.scoring)] + ',' + (game.won ? "won" : "lost") + ',' +
           std::to_string(game.seconds) + ',' + std::to_string(game.score) + ',' + helpText(game) + ',' +
           kWinnable[static_cast<std::size_t>(game.winnable)];
}

std::optional<LoggedGame> GameOfLine(const std::string& line) {
    const auto parts = fields(line);
    if (parts.size() != kFields) return std::nullopt;
    LoggedGame game;
    const auto deal = digits(parts[0]) ? number<std::uint32_t>(parts[0]) : std::nullopt;
    const auto variant = named<LoggedVariant>(parts[2], kVariants);
    const auto level = named<LoggedLevel>(parts[3], kLevels);
    const auto scoring = named<LoggedScoring>(parts[4], kScorings);
    const auto seconds = digits(parts[6]) ? number<int>(parts[6]) : std::nullopt;
    const auto score = number<int>(parts[7]);
    const auto winnable = named<Winnable>(parts[9], kWinnable);
    const bool won = parts[5] == "won";
    if (!deal || !dateAndTime(parts[1]) || !variant || !level || !scoring || (!won && parts[5] != "lost") || !seconds ||
        !score || !winnable || !readHelp(parts[8], game)) {
        return std::nullopt;
    }
    // Quatro has no level and no score mode; Klondike always has both.
    const bool quatro = *variant == LoggedVariant::Quatro;
    if (quatro != (*level == LoggedLevel::None) || quatro != (*scoring == LoggedScoring::None)) return std::nullopt;
    game.deal = *deal;
    game.finished = std::string(parts[1]);
    game.variant = *variant;
    game.level = *level;
    game.scoring = *scoring;
    game.won = won;
    game.seconds = *seconds;
    game.score = *score;
    game.winnable = *winnable;
    return game;
}

std::vector<LoggedGame> GamesOfLines(const std::vector<std::string>& lines) {
    std::vector<LoggedGame> games;
    for (const std::string& line : lines) {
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
