#pragma once
// The classic C run-time generator: 32-bit state, state = state * 22695477 + 1 per draw,
// each draw giving bits 16-30 of the new state (0-32767).
#include <cstdint>

namespace engine {

class RuntimeRandom {
public:
    explicit RuntimeRandom(std::uint32_t seed) : state_(seed) {}
    int draw();

private:
    std::uint32_t state_;
};

}  // namespace engine
