#pragma once
// What every fuzz target asks of the code under test besides not crashing.
#include <cstdlib>

#include "cardset/cardset.h"

namespace fuzz {

inline void require(bool condition) {
    if (!condition) std::abort();
}

inline void requireImage(const cardset::Image& image, int width, int height) {
    require(image.width == width && image.height == height);
    require(image.pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

}  // namespace fuzz
