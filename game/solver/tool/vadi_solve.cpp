// vadi-solve: whether a numbered Klondike or Quatro deal can be won, and how; or, with --moves,
// a line of moves from standard input played through the game's own rules.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "game/engine/piles.h"
#include "game/engine/table_text.h"
#include "game/solver/numbered_deal.h"
#include "game/solver/quatro/numbered_deal.h"
#include "game/solver/quatro/solve.h"
#include "game/solver/quatro/table_moves.h"
#include "game/solver/solve.h"
#include "game/solver/table_moves.h"

namespace {

constexpr int kUsageError = 2;

enum class Game { Klondike, Quatro };

struct Options {
    Game game = Game::Klondike;
    // Klondike's only; given for Quatro, they are refused.
    std::optional<engine::Level> level;
    std::optional<engine::ScoreMode> score;
    // The shuffle is seeded with 32 bits: a larger number would repeat a smaller one's deal.
    std::optional<std::uint32_t> deal;
    // Each game's own search limit unless given.
    std::optional<double> limitSeconds;
    bool replay = false;
};

constexpr double kKlondikeLimitSeconds = 30.0;

// The options read, or what is wrong with them.
struct CommandLine {
    Options options;
    std::string fault;
};

int usage(const std::string& fault) {
    std::cerr << "vadi-solve: " << fault << '\n'
              << "usage: vadi-solve [--game klondike] --level A|B|C --score normal|vegas|none --deal N [--limit-ms T] "
                 "[--moves]\n"
              << "       vadi-solve --game quatro --deal N [--limit-ms T] [--moves]\n";
    return kUsageError;
}

template <typename Number>
std::optional<Number> numberFrom(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<engine::Level> levelFrom(std::string_view text) {
    if (text == "A") return engine::Level::Easy;
    if (text == "B") return engine::Level::Medium;
    if (text == "C") return engine::Level::Hard;
    return std::nullopt;
}

std::optional<engine::ScoreMode> scoreFrom(std::string_view text) {
    if (text == "normal") return engine::ScoreMode::Normal;
    if (text == "vegas") return engine::ScoreMode::Vegas;
    if (text == "none") return engine::ScoreMode::None;
    return std::nullopt;
}

// What is wrong with the option `name` given `value`, or nothing.
std::string readOption(std::string_view name, std::string_view value, Options& options) {
    const std::string given = std::string(name) + " " + std::string(value);
    if (name == "--game") {
        if (value == "klondike") {
            options.game = Game::Klondike;
        } else if (value == "quatro") {
            options.game = Game::Quatro;
        } else {
            return given + " is not a game (klondike or quatro)";
        }
    } else if (name == "--level") {
        options.level = levelFrom(value);
        if (!options.level) return given + " is not a level (A, B or C)";
    } else if (name == "--score") {
        options.score = scoreFrom(value);
        if (!options.score) return given + " is not a score mode (normal, vegas or none)";
    } else if (name == "--deal") {
        options.deal = numberFrom<std::uint32_t>(value);
        if (!options.deal) return given + " is not a deal number (0-4294967295)";
    } else if (name == "--limit-ms") {
        const auto milliseconds = numberFrom<long long>(value);
        if (!milliseconds || *milliseconds <= 0) return given + " is not a time in milliseconds (1 or more)";
        options.limitSeconds = static_cast<double>(*milliseconds) / 1000.0;
    }
    return {};
}

bool takesValue(std::string_view name) {
    return name == "--game" || name == "--level" || name == "--score" || name == "--deal" || name == "--limit-ms";
}

CommandLine commandLineFrom(int argc, char** argv) {
    CommandLine read;
    for (int i = 1; i < argc && read.fault.empty(); ++i) {
        const std::string_view name = argv[i];
        if (name == "--moves") {
            read.options.replay = true;
        } else if (!takesValue(name)) {
            read.fault = "unknown option " + std::string(name);
        } else if (i + 1 == argc) {
            read.fault = std::string(name) + " needs a value";
        } else {
            read.fault = readOption(name, argv[++i], read.options);
        }
    }
    if (!read.fault.empty()) return read;
    const Options& options = read.options;
    if (!options.deal) {
        read.fault = "--deal N is missing";
    } else if (options.game == Game::Quatro && (options.level || options.score)) {
        read.fault = std::string(options.level ? "--level" : "--score") + " is no Quatro option";
    }
    return read;
}

// The verdict, then for a winnable deal its line, one move a line.
template <typename Answer>
int printAnswer(const Answer& answer) {
    switch (answer.verdict) {
        case solver::Verdict::Winnable:
            std::cout << "winnable\n";
            for (const auto& move : answer.line) std::cout << MoveText(move) << '\n';
            break;
        case solver::Verdict::NotWinnable: std::cout << "not winnable\n"; break;
        case solver::Verdict::Unknown: std::cout << "unknown\n"; break;
    }
    return 0;
}

int solve(solver::NumberedDeal& deal, const Options& options) {
    const auto rules = deal.rules();
    const solver::Limits limits{.cpuSeconds = options.limitSeconds.value_or(kKlondikeLimitSeconds)};
    return printAnswer(solver::Solve(deal.position(), rules, limits));
}

int solve(solver::quatro::NumberedDeal& deal, const Options& options) {
    solver::Limits limits = solver::quatro::kDefaultLimits;
    limits.cpuSeconds = options.limitSeconds.value_or(limits.cpuSeconds);
    return printAnswer(solver::quatro::Solve(deal.position(), limits));
}

// The longest move, Quatro's "pair 1 1 4 4", is 12 characters; the rest is room for the
// spaces a line written by hand may have around it. A longer line is refused before it is
// read whole.
constexpr std::size_t kLongestLine = 64;
// A won Klondike game takes each card to its foundation once (52 moves) and turns each
// face-down card once (21); the rest are moves between piles and stock clicks, at most 25 for
// a pass through the stock. The lines this tool finds run to a few hundred moves, and the
// game's own undo keeps 2000 steps for a long game by hand; a Quatro game places each card
// once and takes each number card off once at most. Ten thousand lines is room for any game a
// player plays, and still ends an endless input soon.
constexpr int kMostLines = 10'000;

enum class LineRead { Line, End, TooLong };

LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    for (auto c = in.get(); c != '\n'; c = in.get()) {
        if (c == std::istream::traits_type::eof()) return line.empty() ? LineRead::End : LineRead::Line;
        if (line.size() == kLongestLine) return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
    return LineRead::Line;
}

// A game's side of a replay: a line played on its table, the table as text, whether it is won.
struct KlondikeReplay {
    solver::NumberedDeal& deal;
    // Nothing when the line is no move; else whether the game made it.
    std::optional<bool> play(std::string_view line) {
        const auto move = solver::MoveFromText(line);
        if (!move) return std::nullopt;
        return solver::PlayOnTable(deal.table(), *move);
    }
    std::string text() { return engine::KlondikeTableText(deal.table().state(), engine::TableTextDetail::Play); }
    bool won() { return engine::AllFoundationsComplete(deal.table().state()); }
};

struct QuatroReplay {
    solver::quatro::NumberedDeal& deal;
    std::optional<bool> play(std::string_view line) {
        const auto move = solver::quatro::MoveFromText(line);
        if (!move) return std::nullopt;
        return solver::quatro::PlayOnTable(deal.table(), *move);
    }
    std::string text() { return engine::QuatroTableText(deal.table().state()); }
    bool won() { return deal.table().won(); }
};

// Stops at the first line that is no move, that the game refuses or that is past the bounds
// above.
template <typename Replay>
int replay(Replay game) {
    std::string line;
    for (int number = 1;; ++number) {
        const LineRead read = readLine(std::cin, line);
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong) {
            std::cout << "line " << number << " is longer than any move (" << kLongestLine << " characters at most)\n";
            return 1;
        }
        if (number > kMostLines) {
            std::cout << "line " << number << " is more than any game needs (" << kMostLines << " lines at most)\n";
            return 1;
        }
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const auto played = game.play(line);
        if (!played) {
            std::cout << "line " << number << " is no move: " << line << '\n';
            return 1;
        }
        if (!*played) {
            std::cout << "line " << number << " refused: " << line << '\n';
            std::cout << game.text();
            return 1;
        }
    }
    std::cout << game.text();
    const bool won = game.won();
    std::cout << (won ? "won\n" : "not won\n");
    return won ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine read = commandLineFrom(argc, argv);
    if (!read.fault.empty()) return usage(read.fault);
    const Options& options = read.options;
    const auto number = static_cast<std::time_t>(*options.deal);
    if (options.game == Game::Quatro) {
        solver::quatro::NumberedDeal deal(number);
        return options.replay ? replay(QuatroReplay{deal}) : solve(deal, options);
    }
    solver::NumberedDeal deal(options.level.value_or(engine::Level::Medium),
                              options.score.value_or(engine::ScoreMode::Normal), number);
    return options.replay ? replay(KlondikeReplay{deal}) : solve(deal, options);
}
