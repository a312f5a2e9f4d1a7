/*
 * Writes moves as text and reads them back, with the same one-based, row-first numbering both
 * ways, so a written move reads back as itself. Reading splits the text into words, picks the form
 * by their number and the first word, then converts the cells; a failure at any step gives
 * nothing. Only the form is checked here, not whether a position allows the move.
 */
#include "game/solver/quatro/move.h"

#include <vector>

#include "game/engine/game_state.h"

namespace solver::quatro {

namespace {

// Column 2, row 0 gives "1 3". Adding 1 also widens the small integers to int, so they print as
// numbers.
std::string cellText(Cell cell) {
    return std::to_string(cell.row + 1) + " " + std::to_string(cell.column + 1);
}

// The carriage return lets lines with Windows endings through. A newline is not blank: it would
// stick to the last word and make the move unreadable.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The words are views into `text` and must not outlive its characters.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isBlank(text[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < text.size() && !isBlank(text[i])) ++i;
        words.push_back(text.substr(begin, i - begin));
    }
    return words;
}

// "1" .. "4" as 0 .. 3.
std::optional<std::int8_t> lineFromText(std::string_view word) {
    // Exactly one character, so "01" and "+1" are refused.
    if (word.size() != 1 || word[0] < '1' || word[0] >= '1' + engine::kQuatroGridSize) return std::nullopt;
    return static_cast<std::int8_t>(word[0] - '1');
}

std::optional<Cell> cellFromWords(std::string_view rowWord, std::string_view columnWord) {
    const auto row = lineFromText(rowWord);
    const auto column = lineFromText(columnWord);
    if (!row || !column) return std::nullopt;
    return Cell{.column = *column, .row = *row};
}

}  // namespace

std::string MoveText(const Move& move) {
    switch (move.kind) {
        case MoveKind::Place: return "place " + cellText(move.first);
        case MoveKind::Pair: return "pair " + cellText(move.first) + " " + cellText(move.second);
        case MoveKind::Ten: return "ten " + cellText(move.first);
    }
    return {};
}

std::optional<Move> MoveFromText(std::string_view text) {
    const auto words = wordsOf(text);
    if (words.size() == 3 && (words[0] == "place" || words[0] == "ten")) {
        const auto cell = cellFromWords(words[1], words[2]);
        if (!cell) return std::nullopt;
        return Move{.kind = words[0] == "place" ? MoveKind::Place : MoveKind::Ten, .first = *cell, .second = {}};
    }
    if (words.size() == 5 && words[0] == "pair") {
        const auto first = cellFromWords(words[1], words[2]);
        const auto second = cellFromWords(words[3], words[4]);
        // Naming one cell twice still parses; IsLegal turns such a pair down.
        if (!first || !second) return std::nullopt;
        return Move{.kind = MoveKind::Pair, .first = *first, .second = *second};
    }
    return std::nullopt;
}

}  // namespace solver::quatro
