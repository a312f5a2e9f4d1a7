#include "pip_layouts.h"

#include <array>

#include "cardset/card_identity.h"

namespace harrow {
namespace {

// Rows in twelfths of the pip field: the sides of the nine and ten use thirds (0, 4, 8,
// 12), the middle column of the seven and eight sits halfway between top and middle (3, 9),
// that of the ten a sixth in (2, 10).
constexpr PipSpot kAce[] = {{0, 6}};
constexpr PipSpot kTwo[] = {{0, 0}, {0, 12}};
constexpr PipSpot kThree[] = {{0, 0}, {0, 6}, {0, 12}};
constexpr PipSpot kFour[] = {{-1, 0}, {1, 0}, {-1, 12}, {1, 12}};
constexpr PipSpot kFive[] = {{-1, 0}, {1, 0}, {0, 6}, {-1, 12}, {1, 12}};
constexpr PipSpot kSix[] = {{-1, 0}, {1, 0}, {-1, 6}, {1, 6}, {-1, 12}, {1, 12}};
constexpr PipSpot kSeven[] = {{-1, 0}, {1, 0}, {0, 3}, {-1, 6}, {1, 6}, {-1, 12}, {1, 12}};
constexpr PipSpot kEight[] = {{-1, 0}, {1, 0}, {0, 3}, {-1, 6}, {1, 6}, {0, 9}, {-1, 12}, {1, 12}};
constexpr PipSpot kNine[] = {{-1, 0}, {1, 0}, {-1, 4}, {1, 4}, {0, 6}, {-1, 8}, {1, 8}, {-1, 12}, {1, 12}};
constexpr PipSpot kTen[] = {{-1, 0}, {1, 0}, {0, 2}, {-1, 4}, {1, 4}, {-1, 8}, {1, 8}, {0, 10}, {-1, 12}, {1, 12}};

constexpr std::array<std::span<const PipSpot>, cardset::kTenRank + 1> kLayouts = {kAce, kTwo,   kThree, kFour, kFive,
                                                                                  kSix, kSeven, kEight, kNine, kTen};

}  // namespace

std::span<const PipSpot> pipLayout(int rank) {
    return kLayouts.at(static_cast<std::size_t>(rank));
}

}  // namespace harrow
