// vadi-solve: whether a numbered Klondike deal can be won, and how; or, with --moves, a line
// of moves from standard input played through the game's own rules.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "game/engine/piles.h"
#include "game/engine/table_text.h"
#include "game/solver/numbered_deal.h"
#include "game/solver/solve.h"
#include "game/solver/table_moves.h"

namespace {

constexpr int kUsageError = 2;

struct Options {
    engine::Level level = engine::Level::Medium;
    engine::ScoreMode score = engine::ScoreMode::Normal;
    // The shuffle is seeded with 32 bits: a larger number would repeat a smaller one's deal.
    std::optional<std::uint32_t> deal;
    double limitSeconds = 30.0;
    bool replay = false;
};

// The options read, or what is wrong with them.
struct CommandLine {
    Options options;
    std::string fault;
};

int usage(const std::string& fault) {
    std::cerr << "vadi-solve: " << fault << '\n'
              << "usage: vadi-solve --level A|B|C --score normal|vegas|none --deal N [--limit-ms T] [--moves]\n";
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
    if (name == "--level") {
        const auto level = levelFrom(value);
        if (!level) return given + " is not a level (A, B or C)";
        options.level = *level;
    } else if (name == "--score") {
        const auto score = scoreFrom(value);
        if (!score) return given + " is not a score mode (normal, vegas or none)";
        options.score = *score;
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
    return name == "--level" || name == "--score" || name == "--deal" || name == "--limit-ms";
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
    if (read.fault.empty() && !read.options.deal) read.fault = "--deal N is missing";
    return read;
}

int solve(solver::NumberedDeal& deal, const Options& options) {
    const auto rules = deal.rules();
    const auto answer = solver::Solve(deal.position(), rules, solver::Limits{.cpuSeconds = options.limitSeconds});
    switch (answer.verdict) {
        case solver::Verdict::Winnable:
            std::cout << "winnable\n";
            for (const auto& move : answer.line) std::cout << solver::MoveText(move) << '\n';
            break;
        case solver::Verdict::NotWinnable: std::cout << "not winnable\n"; break;
        case solver::Verdict::Unknown: std::cout << "unknown\n"; break;
    }
    return 0;
}

// The longest move, "t1:10H>t2", is 9 characters; the rest is room for the spaces a line
// written by hand may have around it. A longer line is refused before it is read whole.
constexpr std::size_t kLongestLine = 64;
// A won game takes each card to its foundation once (52 moves) and turns each face-down card
// once (21); the rest are moves between piles and stock clicks, at most 25 for a pass through
// the stock. The lines this tool finds run to a few hundred moves, and the game's own undo
// keeps 2000 steps for a long game by hand: ten thousand lines is room for any game a player
// plays, and still ends an endless input soon.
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

// Stops at the first line that is no move, that the game refuses or that is past the bounds
// above.
int replay(solver::NumberedDeal& deal) {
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
        const auto move = solver::MoveFromText(line);
        if (!move) {
            std::cout << "line " << number << " is no move: " << line << '\n';
            return 1;
        }
        if (!solver::PlayOnTable(deal.table(), *move)) {
            std::cout << "line " << number << " refused: " << line << '\n';
            std::cout << engine::KlondikeTableText(deal.table().state(), engine::TableTextDetail::Play);
            return 1;
        }
    }
    std::cout << engine::KlondikeTableText(deal.table().state(), engine::TableTextDetail::Play);
    const bool won = engine::AllFoundationsComplete(deal.table().state());
    std::cout << (won ? "won\n" : "not won\n");
    return won ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine read = commandLineFrom(argc, argv);
    if (!read.fault.empty()) return usage(read.fault);
    const Options& options = read.options;
    solver::NumberedDeal deal(options.level, options.score, static_cast<std::time_t>(*options.deal));
    return options.replay ? replay(deal) : solve(deal, options);
}
