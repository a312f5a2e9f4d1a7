#include "card_notation.h"

#include <stdexcept>
#include <string_view>

namespace cardnotation {

namespace {

int rankFromText(std::string_view rank) {
    static constexpr std::string_view kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (int i = 0; i < 13; ++i) {
        if (kRanks[i] == rank) return i;
    }
    throw std::invalid_argument("bad rank");
}

int suitFromText(char suit) {
    static constexpr std::string_view kSuits = "CDHS";
    const auto index = kSuits.find(suit);
    if (index == std::string_view::npos) throw std::invalid_argument("bad suit");
    return static_cast<int>(index);
}

}  // namespace

engine::CardCode card(std::string_view text) {
    if (text == "--") return engine::kNoCard;
    if (text.size() > 2 && text.front() == '[' && text.back() == ']') {
        return engine::faceDown(card(text.substr(1, text.size() - 2)));
    }
    return engine::cardOf(rankFromText(text.substr(0, text.size() - 1)), suitFromText(text.back()));
}

}  // namespace cardnotation
