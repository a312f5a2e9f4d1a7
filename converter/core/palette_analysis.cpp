#include "converter/core/palette_analysis.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "converter/core/colour_word.h"

namespace converter {
namespace {

constexpr int kNone = -1;

int sumOf(std::uint16_t word) {
    return redOf(word) + greenOf(word) + blueOf(word);
}

bool isNearBlack(std::uint16_t word) {
    return redOf(word) < 3 && greenOf(word) < 3 && blueOf(word) < 3;
}
bool isNearWhite(std::uint16_t word) {
    return redOf(word) > 28 && greenOf(word) > 28 && blueOf(word) > 28;
}
bool isReddish(std::uint16_t word) {
    const int r = redOf(word), g = greenOf(word), b = blueOf(word);
    return r >= 23 && r <= 27 && g >= 1 && g <= 4 && b <= 2;
}

// The darkest near-black entry; the first of equals.
int findBlack(const Palette& palette) {
    int found = kNone;
    int bestSum = 7;
    for (int i = 0; i < kPaletteEntries; ++i) {
        if (isNearBlack(palette[i]) && sumOf(palette[i]) < bestSum) {
            bestSum = sumOf(palette[i]);
            found = i;
        }
    }
    return found;
}

// The brightest near-white entry; (29, 29, 29) does not count.
int findWhite(const Palette& palette) {
    int found = kNone;
    int bestSum = 87;
    for (int i = 0; i < kPaletteEntries; ++i) {
        if (isNearWhite(palette[i]) && sumOf(palette[i]) > bestSum) {
            bestSum = sumOf(palette[i]);
            found = i;
        }
    }
    return found;
}

// The reddish entry whose sum is nearest to 28, narrowing a window around 28 as it goes:
// of equal sums the first stays, of equal distances on both sides the later one wins.
int findRed(const Palette& palette) {
    constexpr int kTarget = 28;
    int found = kNone;
    int low = 21;
    int high = 35;
    for (int i = 0; i < kPaletteEntries; ++i) {
        const int sum = sumOf(palette[i]);
        if (!isReddish(palette[i]) || sum <= low || sum >= high) continue;
        if (sum > kTarget) {
            high = sum;
            if (kTarget - low >= sum - kTarget) found = i;
        } else {
            low = sum;
            if (kTarget - sum <= high - kTarget) found = i;
        }
    }
    return found;
}

// Each channel difference taken modulo 256, so -1 counts as 255: a pair is close only
// when the first entry is not darker than the second in any channel.
int distanceOf(std::uint16_t first, std::uint16_t second) {
    const auto channel = [](int a, int b) { return static_cast<int>(static_cast<std::uint8_t>(a - b)); };
    return channel(redOf(first), redOf(second)) + channel(greenOf(first), greenOf(second)) +
           channel(blueOf(first), blueOf(second));
}

void findClosestPairs(const Palette& palette, PairSlots& slots) {
    for (PairSlot& slot : slots) slot.distance = 255;
    for (int i = 0; i < kPaletteEntries; ++i) {
        for (int j = i + 1; j < kPaletteEntries; ++j) {
            const int distance = distanceOf(palette[i], palette[j]);
            if (distance < slots[2].distance) slots[2] = PairSlot{distance, i, j};
            if (slots[2].distance < slots[1].distance) std::swap(slots[1], slots[2]);
            if (slots[1].distance < slots[0].distance) std::swap(slots[0], slots[1]);
        }
    }
}

struct MissingColour {
    int* index;
    std::uint16_t word;
};

}  // namespace

PaletteAnalysis AnalysePalette(Palette& palette, bool borderWhite, PairSlots& pairSlots) {
    PaletteAnalysis analysis;
    std::iota(analysis.Remap.begin(), analysis.Remap.end(), std::uint8_t{0});
    int black = findBlack(palette);
    int white = findWhite(palette);
    int red = findRed(palette);

    if (black == kNone || white == kNone || red == kNone) {
        findClosestPairs(palette, pairSlots);
        const MissingColour order[] = {{&red, kSymbolRedWord}, {&white, kWhiteWord}, {&black, kBlackWord}};
        int slot = 0;
        for (const MissingColour& colour : order) {
            if (*colour.index != kNone) continue;
            const PairSlot& pair = pairSlots[slot++];
            // An entry already holding one of the colours, found or freed, is kept: giving
            // it up again would paint two colours with one entry.
            const bool firstHeld = pair.first == black || pair.first == white || pair.first == red;
            const int freed = firstHeld ? pair.second : pair.first;
            const int kept = firstHeld ? pair.first : pair.second;
            const std::uint8_t target = analysis.Remap[kept];
            for (std::uint8_t& stored : analysis.Remap) {
                if (stored == freed) stored = target;
            }
            *colour.index = freed;
            palette[freed] = colour.word;
        }
    }

    analysis.BlackIndex = black;
    analysis.WhiteIndex = white;
    analysis.RedIndex = red;
    analysis.BorderIndex = borderWhite ? white : black;
    return analysis;
}

}  // namespace converter
