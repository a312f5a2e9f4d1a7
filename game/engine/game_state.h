#pragma once
// Every pile, counter and pick of a game, in one plain struct owned by its caller.
// Klondike: Tableau piles 0-6 fill cells 0 .. n-1 with every later cell empty; the stock is
// Stock[0 .. StockCount-1] (next card the last); the waste is Waste[0 .. WasteTop] (top the last);
// a foundation stores only its top card. Quatro: the grid is Tableau piles 0-3, cells 0-3;
// Waste[0] is the card in hand; Stock holds all 52 cards and Stock[StockCount] turns next.
#include <cstdint>

#include "game/engine/cards.h"

namespace engine {

inline constexpr int kPileCount = 7;
inline constexpr int kPileCells = 19;
inline constexpr int kFoundationCount = 4;
inline constexpr int kKlondikeStockSize = 24;
inline constexpr int kQuatroGridSize = 4;

struct Point {
    int x = 0;
    int y = 0;
};

// Klondike at Hard: the picked card may move with the cards below it. Quatro: a grid card is
// marked for pairing.
enum class HardMoveAllowed : char { No = '0', Yes = '1' };

// Where the pick is shown: table column and row of its first card, and how many cards it has.
struct PickFrame {
    int column = 0;
    int row = 0;
    int count = 0;
};

inline constexpr std::uint8_t HelpUndo = 1;
inline constexpr std::uint8_t HelpHint = 2;
inline constexpr std::uint8_t HelpVerdict = 4;

struct GameState {
    GameState();

    CardCode Tableau[kPileCount][kPileCells];
    CardCode Stock[kCardCount];
    std::int8_t StockCount = 0;
    CardCode Waste[kCardCount];
    std::int8_t WasteTop = -1;
    CardCode Foundations[kFoundationCount];

    CardCode Deck[kCardCount];
    std::uint8_t ShuffleScratch[kCardCount + 1];

    // The pick: one card or a run, from the waste or a tableau pile.
    std::uint8_t SelectState = 0;
    CardCode SelectedCard = kNoCard;
    int SourcePile = 0;
    int SourceRow = 0;
    std::uint8_t RunSelected = 0;
    engine::HardMoveAllowed HardMoveAllowed = engine::HardMoveAllowed::No;
    PickFrame SelectFrame;

    std::int32_t Score = 0;
    std::int32_t ElapsedSeconds = 0;
    std::int32_t PenaltyTick = 0;
    std::int32_t VegasPasses = 0;
    std::uint8_t HighScoreEligible = 0;
    // The seed of the shuffle that dealt the cards: the calendar time of the deal, or the
    // number a player chose to replay.
    std::uint32_t DealNumber = 0;
    // The help the player had in this game, HelpUndo | HelpHint | HelpVerdict; an undo keeps it.
    std::uint8_t HelpUsed = 0;

    std::int8_t PlacedCount = 0;
    std::uint8_t QuatroPhase = 0;  // 0 placing, 1 pairing
    std::uint8_t QuatroOver = 0;

    int DisplayClass = 3;
    int TableLeft = 5;
    int TableTop = 5;
    int RowStep = 15;
    int BaseRow = 26;

    // Drag 'n drop: the cards of a drag are lifted out of their pile until the release.
    Point MousePoint;
    std::uint8_t DragActive = 0;
    std::uint8_t DragFromTableau = 0;
    CardCode PileBackup[kPileCells];
    Point GrabOffset;
};

}  // namespace engine
