/*
 * Converts card codes by two index tables: a code's rank and suit select the text, while a text's
 * last character gives the suit and the rest is searched among the ranks.
 */
#include "game/engine/card_text.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, kRankCount> kRankTexts = {"A", "2", "3",  "4", "5", "6", "7",
                                                                 "8", "9", "10", "J", "Q", "K"};
constexpr std::string_view kSuitLetters = "CDHS";
constexpr std::string_view kEmptyCellText = "--";

}  // namespace

std::string CardText(CardCode card) {
    if (!isFaceUp(card)) return "??";
    return std::string(kRankTexts[rankOf(card)]) + kSuitLetters[suitIndexOf(card)];
}

std::optional<CardCode> CardFromText(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    // Taking the suit off the end lets the rank have one or two characters: "10H" leaves "10",
    // rank index 9, with suit index 2.
    const auto suit = kSuitLetters.find(text.back());
    if (suit == std::string_view::npos) return std::nullopt;
    text.remove_suffix(1);
    for (int rank = 0; rank < kRankCount; ++rank) {
        if (kRankTexts[rank] == text) return cardOf(rank, static_cast<int>(suit));
    }
    return std::nullopt;
}

std::string CellText(CardCode cell) {
    if (isEmptyCell(cell)) return std::string(kEmptyCellText);
    if (isFaceUp(cell)) return CardText(cell);
    if (isFaceDown(cell)) return "[" + CardText(turnedUp(cell)) + "]";
    // Code 60, for example, gives "?60", which CellFromText does not read back.
    return "?" + std::to_string(cell);
}

std::optional<CardCode> CellFromText(std::string_view text) {
    if (text == kEmptyCellText) return kNoCard;
    // "[7C]" passes on "7C"; "[]" is too short for this branch and is refused as a plain card.
    if (text.size() > 2 && text.front() == '[' && text.back() == ']') {
        const auto card = CardFromText(text.substr(1, text.size() - 2));
        if (!card) return std::nullopt;
        return faceDown(*card);
    }
    return CardFromText(text);
}

}  // namespace engine
