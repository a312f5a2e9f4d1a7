/*
 * Builds the deck in three phases that must run in this order: a random order in ShuffleScratch, a
 * random draw from it into Deck, then a cut of Deck. The seed is kept as DealNumber.
 */
#include "game/engine/shuffle.h"

#include <algorithm>

#include "game/engine/random.h"

namespace engine {

namespace {

// Only the low eight bits of a draw are used.
int drawByte(RuntimeRandom& random) {
    return random.draw() % 256;
}

std::uint32_t seedOf(std::time_t now) {
    return static_cast<std::uint32_t>(now);
}

// A random order of the 52 codes, by rejecting repeats.
void orderByRejection(GameState& state, std::uint32_t seed) {
    RuntimeRandom random(seed);
    auto* scratch = state.ShuffleScratch;
    int count = 0;
    while (count < kCardCount) {
        // A byte divided by 4 gives 0 to 63; 52 to 63 and codes already taken are drawn again.
        const int value = drawByte(random) / 4;
        if (value < kCardCount && std::find(scratch, scratch + count, value) == scratch + count) {
            scratch[count++] = static_cast<std::uint8_t>(value);
        }
    }
}

// Deals the scratch order into the deck, drawing without replacement.
void drawWithoutReplacement(GameState& state, std::uint32_t seed) {
    RuntimeRandom random(seed);
    auto* scratch = state.ShuffleScratch;
    int count = 0;
    while (count < kCardCount) {
        const int live = kCardCount - count;
        // Scales the byte to the cards left. With 52 left, 254 gives 51, the last card, while 255
        // gives 52, which is out of range and drawn again.
        const int index = drawByte(random) * live / 255;
        if (index < live) {
            state.Deck[count++] = scratch[index];
            // Closes the gap, so the undrawn cards stay packed at the front.
            std::copy(scratch + index + 1, scratch + live, scratch + index);
        }
    }
}

void cut(GameState& state, std::uint32_t seed) {
    RuntimeRandom random(seed);
    const int position = drawByte(random) / 4;
    // Positions 52 to 63 leave the deck uncut, as does 0; otherwise the card at the position
    // becomes the first.
    if (position < kCardCount) std::rotate(state.Deck, state.Deck + position, state.Deck + kCardCount);
}

}  // namespace

void ShuffleDeck(GameState& state, std::time_t now) {
    orderByRejection(state, seedOf(now));
    drawWithoutReplacement(state, seedOf(now));
    cut(state, seedOf(now));
    state.DealNumber = seedOf(now);
}

}  // namespace engine
