/*
 * Turns the header facts of a card-set file into the catalog's field texts and two visibility
 * flags, all decided by the kind of set.
 */
#include "viewer/core/catalog_facts.h"

#include "viewer/core/strip_prefs.h"

namespace viewer {
namespace {

constexpr std::uint64_t kHam6PaletteSize = 16;

}  // namespace

CatalogFacts CatalogFactsOf(const cardset::CardSetInfo& info) {
    CatalogFacts facts;
    switch (info.kind) {
        case cardset::InfoKind::Pc: facts.typeOfSet = "PC"; break;
        case cardset::InfoKind::Amiga:
        case cardset::InfoKind::AmigaHam:
            facts.typeOfSet = "Amiga";
            facts.lengthsShown = true;
            // Strictly more than 59: a set of 59 has nothing to cut off, one of 60 does.
            facts.stripOffered = info.cardCount > kStrippedCardCount;
            break;
        // Returns before any number is filled in, and both flags stay false.
        default: facts.typeOfSet = kUnknownType; return facts;
    }
    facts.numberOfCards = std::to_string(info.cardCount);
    if (info.kind == cardset::InfoKind::AmigaHam) {
        // A palette of 16 gives HAM6, any other count HAM8.
        facts.numberOfColours = info.colourCount == kHam6PaletteSize ? "HAM6" : "HAM8";
    } else {
        facts.numberOfColours = std::to_string(info.colourCount);
    }
    facts.cardLength = std::to_string(info.cardLengthLow);
    facts.cardSetLength = std::to_string(info.cardSetLengthLow);
    return facts;
}

}  // namespace viewer
