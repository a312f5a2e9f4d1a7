// vadi-solve: whether a numbered Klondike deal can be won, and how; or, with --moves, a line
// of moves from standard input played through the game's own rules.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "game/engine/piles.h"
#include "game/solver/numbered_deal.h"
#include "game/solver/solve.h"
#include "game/solver/table_moves.h"
#include "game/solver/tool/table_text.h"

namespace {

constexpr int kUsageError = 2;

struct Options {
    engine::Level level = engine::Level::Medium;
    engine::ScoreMode score = engine::ScoreMode::Normal;
    std::optional<long long> deal;
    double limitSeconds = 30.0;
    bool replay = false;
};

int usage() {
    std::cerr << "usage: vadi-solve --level A|B|C --score normal|vegas|none --deal N [--limit-ms T] [--moves]\n";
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

std::optional<Options> optionsFrom(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--moves") {
            options.replay = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string_view value = argv[++i];
        if (name == "--level") {
            const auto level = levelFrom(value);
            if (!level) return std::nullopt;
            options.level = *level;
        } else if (name == "--score") {
            const auto score = scoreFrom(value);
            if (!score) return std::nullopt;
            options.score = *score;
        } else if (name == "--deal") {
            options.deal = numberFrom<long long>(value);
            if (!options.deal) return std::nullopt;
        } else if (name == "--limit-ms") {
            const auto milliseconds = numberFrom<long long>(value);
            if (!milliseconds || *milliseconds <= 0) return std::nullopt;
            options.limitSeconds = static_cast<double>(*milliseconds) / 1000.0;
        } else {
            return std::nullopt;
        }
    }
    if (!options.deal) return std::nullopt;
    return options;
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

// Stops at the first line that is no move or that the game refuses.
int replay(solver::NumberedDeal& deal) {
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const auto move = solver::MoveFromText(line);
        if (!move) {
            std::cout << "line " << number << " is no move: " << line << '\n';
            return 1;
        }
        if (!solver::PlayOnTable(deal.table(), *move)) {
            std::cout << "line " << number << " refused: " << line << '\n';
            std::cout << solvertool::TableText(deal.table().state());
            return 1;
        }
    }
    std::cout << solvertool::TableText(deal.table().state());
    const bool won = engine::AllFoundationsComplete(deal.table().state());
    std::cout << (won ? "won\n" : "not won\n");
    return won ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = optionsFrom(argc, argv);
    if (!options) return usage();
    solver::NumberedDeal deal(options->level, options->score, static_cast<std::time_t>(*options->deal));
    return options->replay ? replay(deal) : solve(deal, *options);
}
