#pragma once
// What the catalog shows of a listed file: the texts of its information fields and which
// of its controls are shown.
#include <string>

#include "cardset/cardset.h"

namespace viewer {

struct CatalogFacts {
    std::string numberOfCards;
    std::string numberOfColours;
    std::string typeOfSet;
    std::string cardLength;
    std::string cardSetLength;
    bool lengthsShown = false;  // Amiga sets only
    bool stripOffered = false;  // Amiga sets with pictures beyond the 59 any program shows
};

// A file that is not a card set (or could not be read) has no facts: its fields are
// empty and its type says so, rather than numbers that describe nothing.
inline constexpr const char* kUnknownType = "Unknown";

CatalogFacts CatalogFactsOf(const cardset::CardSetInfo& info);

}  // namespace viewer
