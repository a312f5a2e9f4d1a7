/*
 * Steps a linear congruential generator, relying on unsigned wraparound, so equal seeds give equal
 * sequences.
 */
#include "game/engine/random.h"

namespace engine {

namespace {
constexpr std::uint32_t kMultiplier = 22695477;
constexpr std::uint32_t kIncrement = 1;
}  // namespace

int RuntimeRandom::draw() {
    state_ = state_ * kMultiplier + kIncrement;
    return static_cast<int>(state_ >> 16 & 32767);
}

}  // namespace engine
