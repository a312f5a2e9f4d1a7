/*
 * Checks the text form of cards and cells in both directions. Each card is written out and read
 * back, then fixed pairs pin the exact spelling, and malformed strings must yield no value at all.
 */
#include <gtest/gtest.h>

#include "game/engine/card_text.h"

namespace {

using engine::CardCode;

TEST(CardText, EveryCardReadsBackAsItselfFaceUpAndFaceDown) {
    for (CardCode card = 0; card < engine::kCardCount; ++card) {
        EXPECT_EQ(engine::CardFromText(engine::CardText(card)), card) << engine::CardText(card);
        EXPECT_EQ(engine::CellFromText(engine::CellText(card)), card) << engine::CellText(card);
        // Only the cell functions are tried with the face-down code, because the bracketed form
        // exists for cells and not for bare cards.
        const CardCode down = engine::faceDown(card);
        EXPECT_EQ(engine::CellFromText(engine::CellText(down)), down) << engine::CellText(down);
    }
}

TEST(CardText, RanksSuitsBracketsAndTheEmptyCell) {
    const struct {
        CardCode cell;
        const char* text;
    } cases[] = {
        {engine::cardOf(9, 2), "10H"},
        {engine::cardOf(0, 0), "AC"},
        {engine::cardOf(12, 3), "KS"},
        {engine::cardOf(10, 1), "JD"},
        {engine::faceDown(engine::cardOf(6, 0)), "[7C]"},
        {engine::kNoCard, "--"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::CellText(c.cell), c.text);
        EXPECT_EQ(engine::CellFromText(c.text), c.cell) << c.text;
    }
    // A bare card is a face-up one: brackets and the empty cell belong to cells.
    EXPECT_EQ(engine::CardText(engine::faceDown(engine::cardOf(6, 0))), "??");
    EXPECT_FALSE(engine::CardFromText("[7C]"));
    EXPECT_FALSE(engine::CardFromText("--"));
}

TEST(CardText, WhatIsNoCardGivesNothing) {
    // The strings break one rule each: a missing rank or suit, an unknown rank or suit, a
    // lower-case suit, an unpaired bracket, or brackets around nothing or around the empty cell.
    for (const char* text : {"", "H", "1H", "11H", "7X", "7h", "[7C", "7C]", "[]", "[--]", "---", "10"}) {
        EXPECT_FALSE(engine::CellFromText(text)) << text;
    }
    EXPECT_EQ(engine::CellText(200), "?200");
}

}  // namespace
