/*
 * Turns a Move into its one-line text and back again. MoveText picks the form from the kind, and
 * MoveFromText trims the line, splits it at the first '>' and lets fromWaste or fromPile read the
 * two halves. Pile numbers shift by one on the way, 0-6 in the struct and 1-7 in the text. Parsing
 * checks the form alone; whether the move is legal depends on a position, which this code never
 * sees.
 */
#include "game/solver/move.h"

#include "game/engine/card_text.h"

namespace solver {

namespace {

std::string pileText(int pile) {
    return "t" + std::to_string(pile + 1);
}

// A carriage return is dropped at the end only, where a line read from a CRLF file carries one.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// "t1" .. "t7" as 0 .. 6.
std::optional<int> pileFromText(std::string_view text) {
    // The length is tested first, so the two index reads stay in range even for empty text.
    if (text.size() != 2 || text[0] != 't' || text[1] < '1' || text[1] > '7') return std::nullopt;
    return text[1] - '1';
}

std::optional<Move> fromWaste(std::string_view target) {
    if (target == "f") return Move{.kind = MoveKind::WasteToFoundation};
    const auto pile = pileFromText(target);
    if (!pile) return std::nullopt;
    return Move{.kind = MoveKind::WasteToPile, .to = static_cast<std::int8_t>(*pile)};
}

std::optional<Move> fromPile(std::string_view source, std::string_view target) {
    // With no colon, find gives npos and substr(0, npos) is the whole source, so the next line
    // reads both "t2" and "t4:7H".
    const auto colon = source.find(':');
    const auto pile = pileFromText(source.substr(0, colon));
    if (!pile) return std::nullopt;
    const auto from = static_cast<std::int8_t>(*pile);
    if (colon == std::string_view::npos) {
        // Without a card the only target is the foundation: "t2>f" passes, "t4>t6" gives nothing.
        if (target != "f") return std::nullopt;
        return Move{.kind = MoveKind::PileToFoundation, .from = from};
    }
    const auto card = engine::CardFromText(source.substr(colon + 1));
    const auto to = pileFromText(target);
    if (!card || !to) return std::nullopt;
    return Move{.kind = MoveKind::PileToPile, .from = from, .to = static_cast<std::int8_t>(*to), .card = *card};
}

}  // namespace

std::string MoveText(const Move& move) {
    switch (move.kind) {
        case MoveKind::Stock: return "stock";
        case MoveKind::WasteToPile: return "waste>" + pileText(move.to);
        case MoveKind::WasteToFoundation: return "waste>f";
        case MoveKind::PileToFoundation: return pileText(move.from) + ">f";
        case MoveKind::PileToPile:
            return pileText(move.from) + ":" + engine::CardText(move.card) + ">" + pileText(move.to);
        case MoveKind::TurnPile: return pileText(move.from);
    }
    return {};
}

std::optional<Move> MoveFromText(std::string_view text) {
    text = trimmed(text);
    if (text == "stock") return Move{.kind = MoveKind::Stock};
    const auto arrow = text.find('>');
    // Text without an arrow can now only be a pile to turn: "t5" gives from = 4.
    if (arrow == std::string_view::npos) {
        const auto pile = pileFromText(text);
        if (!pile) return std::nullopt;
        return Move{.kind = MoveKind::TurnPile, .from = static_cast<std::int8_t>(*pile)};
    }
    const auto source = text.substr(0, arrow);
    const auto target = text.substr(arrow + 1);
    if (source == "waste") return fromWaste(target);
    return fromPile(source, target);
}

}  // namespace solver
