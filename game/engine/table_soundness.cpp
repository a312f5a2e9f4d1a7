/*
 * Checks a table against the layout rules of its variant and returns the first fault found as
 * text, without changing the state. Both checks tally cards by code in an array of 52. Klondike
 * wants each card exactly once across piles, stock, waste and foundations, while Quatro only
 * rejects a second copy in grid, stock and hand. Checks of the counters and of the pick or mark
 * follow the tally.
 */
#include "game/engine/table_soundness.h"

#include <array>

#include "game/engine/card_text.h"
#include "game/engine/cards.h"
#include "game/engine/options.h"
#include "game/engine/piles.h"
#include "game/engine/quatro.h"

namespace engine {
namespace {

std::string klondikeFault(const GameState& s, const SettingsRecord& settings) {
    std::array<int, 52> seen{};
    // A face-down card is tallied under its face-up code, so both forms count as the same card.
    // Only face-up codes may index the array.
    auto count = [&](CardCode c) {
        if (isFaceDown(c)) c = turnedUp(c);
        if (isFaceUp(c)) ++seen[c];
    };
    for (int pile = 0; pile < kPileCount; ++pile) {
        bool ended = false;
        bool faceUpSeen = false;
        for (int row = 0; row < kPileCells; ++row) {
            const CardCode c = s.Tableau[pile][row];
            if (isEmptyCell(c)) {
                ended = true;
                continue;
            }
            if (ended) return "gap in pile " + std::to_string(pile);
            if (!isFaceUp(c) && !isFaceDown(c)) return "bad code in pile " + std::to_string(pile);
            if (isFaceDown(c) && faceUpSeen) return "face-down card above a face-up card";
            if (isFaceUp(c) && faceUpSeen) {
                // The row before exists and is face up, because a gap or a face-down card after
                // the first face-up one has already returned. A red six on a black seven passes; a
                // black six or a red five there does not.
                const CardCode under = s.Tableau[pile][row - 1];
                if (!haveOtherColours(under, c) || rankOf(under) != rankOf(c) + 1) {
                    return "face-up cards of pile " + std::to_string(pile) + " are not a run";
                }
            }
            faceUpSeen = faceUpSeen || isFaceUp(c);
            count(c);
        }
    }
    // The seven piles are dealt 28 of the 52 cards, which leaves 24 for stock and waste together.
    // With 20 in the stock, WasteTop may be 3 at most, since 20 + 3 + 1 = 24. Both numbers are
    // checked before they bound the loops below.
    if (s.StockCount < 0 || s.StockCount > 24) return "StockCount out of range";
    if (s.WasteTop < -1 || s.StockCount + s.WasteTop + 1 > 24) return "WasteTop out of range";
    for (int i = 0; i < s.StockCount; ++i) count(s.Stock[i]);
    for (int i = 0; i <= s.WasteTop; ++i) count(s.Waste[i]);
    std::array<bool, 4> suits{};
    for (CardCode top : s.Foundations) {
        if (isEmptyCell(top)) continue;
        // Two foundations may not hold the same suit.
        if (!isFaceUp(top) || suits[suitIndexOf(top)]) return "bad foundation";
        suits[suitIndexOf(top)] = true;
        // Only the top card is stored, and it stands for those beneath it. Codes of one suit lie
        // four apart, so a top of 9 tallies 9, 5 and 1.
        for (int c = top; c >= 0; c -= 4) ++seen[c];
    }
    for (int c = 0; c < 52; ++c) {
        if (seen[c] != 1)
            return "card " + CellText(static_cast<CardCode>(c)) + " seen " + std::to_string(seen[c]) + " times";
    }
    if (s.SelectState > 1 || s.RunSelected > 1 ||
        (s.HardMoveAllowed != HardMoveAllowed::No && s.HardMoveAllowed != HardMoveAllowed::Yes))
        return "bad pick fields";
    // Where the pick lies is checked in card select input only. The pile and row are bounded
    // before they index the tableau.
    if (s.SelectState == 1 && !dragAndDropInput(settings)) {
        const bool fromWaste = PickFromWaste(s);
        const bool inPile = s.SourcePile >= 0 && s.SourcePile < 7 && s.SourceRow >= 0 && s.SourceRow < 19 &&
                            s.Tableau[s.SourcePile][s.SourceRow] == s.SelectedCard;
        if (!fromWaste && !inPile) return "the pick is not where it says";
    }
    if (s.DragActive != 0) return "a drag outlived its release";
    if (s.PenaltyTick < 0 || s.PenaltyTick > 9) return "PenaltyTick out of range";
    if (s.HighScoreEligible > 1 || s.VegasPasses < 0 || s.ElapsedSeconds < 0) return "bad counters";
    return {};
}

std::string quatroFault(const GameState& s) {
    std::array<int, 52> seen{};
    int placed = 0;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            const CardCode c = GridCell(s, column, row);
            if (isEmptyCell(c)) continue;
            if (!isFaceUp(c)) return "bad grid code";
            if (isFaceCard(c) && !MayPlaceAt(c, column, row)) return "face card in a wrong cell";
            ++seen[c];
            ++placed;
        }
    }
    if (placed != s.PlacedCount) return "PlacedCount does not match the grid";
    // In Quatro StockCount is the index of the last stock card, not a count: -1 is an empty stock,
    // and 50 means 51 cards with the last of the 52 in hand.
    if (s.StockCount < -1 || s.StockCount > 50) return "StockCount out of range";
    for (int i = 0; i <= s.StockCount; ++i) ++seen[s.Stock[i]];
    const CardCode inHand = CurrentCard(s);
    if (isEmptyCell(inHand) && s.StockCount != -1) return "no card in hand while the stock has cards";
    if (!isEmptyCell(inHand)) ++seen[inHand];
    for (int c = 0; c < 52; ++c) {
        if (seen[c] > 1) return "card " + CellText(static_cast<CardCode>(c)) + " twice";
    }
    // A full grid must already be in phase 1, but phase 1 is also accepted with fewer cards
    // placed.
    if (s.QuatroPhase > 1 || (s.PlacedCount == 16 && s.QuatroPhase != 1)) return "bad phase";
    // A mark survives an illegal click on an empty cell until the next placement drops it.
    if (s.HardMoveAllowed == HardMoveAllowed::Yes && isEmptyCell(GridCell(s, s.SourcePile, s.SourceRow))) {
        return "mark on nothing";
    }
    return {};
}

}  // namespace

std::string TableFault(const GameState& state, const SettingsRecord& settings) {
    return isKlondike(settings) ? klondikeFault(state, settings) : quatroFault(state);
}

}  // namespace engine
