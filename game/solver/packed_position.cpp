#include "game/solver/packed_position.h"

#include <algorithm>
#include <utility>

namespace solver {

using engine::CardCode;

namespace {

// How many runs can start on a card: a run ends above the Twos (no Ace goes onto a card), so
// a card of rank r (Ace 0) carries up to r cards with a choice of two suits for each after
// the first.
constexpr std::uint32_t runsFrom(CardCode card) {
    const int rank = engine::rankOf(card);
    return rank == 0 ? 1 : (std::uint32_t{1} << rank) - 1;
}

// A pile's face-up run as one number, 0 for none: runs starting on lower codes come first.
inline constexpr auto kRunsBefore = [] {
    std::array<std::uint32_t, engine::kCardCount + 1> before{};
    for (CardCode card = 0; card < engine::kCardCount; ++card) before[card + 1] = before[card] + runsFrom(card);
    return before;
}();
constexpr int kRunBits = 15;
static_assert(kRunsBefore[engine::kCardCount] < (1u << kRunBits), "a pile's run fits its field");

// Suits 0 and 3 share a colour, as do 1 and 2: of the two suits a card may take on a card of
// the other colour, this bit names one.
constexpr std::uint32_t suitChoice(CardCode card) {
    return engine::suitIndexOf(card) >= 2 ? 1 : 0;
}

// Colour 0 holds suits 0 and 3, colour 1 suits 1 and 2; a suit's partner is 3 - suit.
constexpr unsigned colourBit(CardCode card) {
    const int suit = engine::suitIndexOf(card);
    return suit == 0 || suit == 3 ? 1u : 2u;
}

CardCode swapped(CardCode card, unsigned colours) {
    if ((colourBit(card) & colours) == 0) return card;
    return engine::cardOf(engine::rankOf(card), 3 - engine::suitIndexOf(card));
}

// The same position with the two suits of each colour in `colours` traded.
Position withSuitsSwapped(Position position, unsigned colours) {
    for (Pile& pile : position.piles) {
        for (int i = 0; i < pile.size; ++i) pile.cards[i] = swapped(pile.cards[i], colours);
    }
    for (int i = 0; i < position.talonSize; ++i) position.talon[i] = swapped(position.talon[i], colours);
    if ((colours & 1u) != 0) std::swap(position.foundation[0], position.foundation[3]);
    if ((colours & 2u) != 0) std::swap(position.foundation[1], position.foundation[2]);
    return position;
}

bool faceUpRun(const Pile& pile) {
    for (int i = pile.down + 1; i < pile.size; ++i) {
        if (!GoesOnto(pile.cards[i - 1], pile.cards[i])) return false;
    }
    return true;
}

std::uint32_t runCode(const Pile& pile) {
    if (pile.size == pile.down) return 0;
    const int length = pile.size - pile.down;
    std::uint32_t suits = 0;
    for (int i = pile.down + 1; i < pile.size; ++i) suits = suits << 1 | suitChoice(pile.cards[i]);
    return 1 + kRunsBefore[pile.cards[pile.down]] + (std::uint32_t{1} << (length - 1)) - 1 + suits;
}

// Turning one card, every place comes round; turning three, the places a turn-over starts
// from do, and the others lead into them.
int talonPlace(const Position& position, const PlayRules& rules) {
    if (position.redealsLeft != kUnlimitedRedeals) return position.wasteCount;
    const bool onRound = position.wasteCount % rules.cardsPerTurn() == 0 || position.stockEmpty();
    return onRound ? 0 : position.wasteCount;
}

class BitWriter {
public:
    void put(std::uint64_t value, int bits) {
        const int word = used_ / 64;
        const int shift = used_ % 64;
        packed_.words[word] |= value << shift;
        if (shift + bits > 64) packed_.words[word + 1] |= value >> (64 - shift);
        used_ += bits;
    }
    int used() const { return used_; }
    PackedPosition& packed() { return packed_; }

private:
    PackedPosition packed_;
    int used_ = 0;
};

constexpr int kPlaceBits = 5;
constexpr int kRedealBits = 2;
constexpr int kTalonBits = kTalonSize;
constexpr int kWordBits = 64;
constexpr int kTakenBit = 3 * kWordBits - 1;

std::uint64_t mixed(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

}  // namespace

std::uint64_t PackedPosition::hash() const {
    return mixed(words[0] ^ mixed(words[1] ^ mixed(words[2])));
}

std::optional<PositionPacker> PositionPacker::For(const Position& start, const PlayRules& rules) {
    if (!std::all_of(start.piles.begin(), start.piles.end(), faceUpRun)) return std::nullopt;
    if (start.redealsLeft + 1 >= (1 << kRedealBits)) return std::nullopt;
    return PositionPacker(start, rules);
}

PositionPacker::PositionPacker(const Position& start, const PlayRules& rules) : rules_(rules) {
    talonIndex_.fill(-1);
    for (int i = 0; i < start.talonSize; ++i) talonIndex_[start.talon[i]] = static_cast<std::int8_t>(i);
    for (int p = 0; p < kPileCount; ++p) downChoices_[p] = static_cast<std::uint8_t>(start.piles[p].down + 1);
    for (int p = 0; p < kPileCount; ++p) {
        const Pile& pile = start.piles[p];
        for (int down = 1; down <= pile.down; ++down) {
            coloursDown_[p][down] =
                static_cast<std::uint8_t>(coloursDown_[p][down - 1] | colourBit(pile.cards[down - 1]));
        }
    }
    for (int i = 0; i < start.talonSize; ++i) talonOfColour_[colourBit(start.talon[i]) - 1] |= std::uint32_t{1} << i;
}

// A colour none of whose cards is face down or in the talon.
unsigned PositionPacker::swappableColours(const Position& position, std::uint32_t talon) const {
    unsigned hidden = 0;
    for (int p = 0; p < kPileCount; ++p) hidden |= coloursDown_[p][position.piles[p].down];
    for (unsigned colour = 0; colour < 2; ++colour) {
        if ((talon & talonOfColour_[colour]) != 0) hidden |= 1u << colour;
    }
    return ~hidden & 3u;
}

// Which of the start's talon cards are still in the talon.
std::uint32_t PositionPacker::talonLeft(const Position& position) const {
    std::uint32_t talon = 0;
    for (int i = 0; i < position.talonSize; ++i) talon |= std::uint32_t{1} << talonIndex_[position.talon[i]];
    return talon;
}

// A trade leaves the talon alone: no card of a colour that may trade is in it.
PackedPosition PositionPacker::pack(const Position& position) const {
    const std::uint32_t talon = talonLeft(position);
    PackedPosition packed = packAsIs(position, talon);
    const unsigned colours = swappableColours(position, talon);
    for (unsigned swap = colours; swap != 0; swap = (swap - 1) & colours) {
        packed = std::min(packed, packAsIs(withSuitsSwapped(position, swap), talon));
    }
    return packed;
}

PackedPosition PositionPacker::packAsIs(const Position& position, std::uint32_t talon) const {
    // Piles without face-down cards are alike wherever they stand: their runs go in order.
    std::array<std::uint32_t, kPileCount> runs{};
    std::array<std::uint32_t, kPileCount> bare{};
    int bareCount = 0;
    std::uint64_t downs = 0;
    for (int p = kPileCount - 1; p >= 0; --p) {
        const Pile& pile = position.piles[p];
        downs = downs * downChoices_[p] + pile.down;
        runs[p] = runCode(pile);
        if (pile.down != 0) continue;
        // Highest first, by insertion: seven at most.
        int at = bareCount++;
        for (; at > 0 && bare[at - 1] < runs[p]; --at) bare[at] = bare[at - 1];
        bare[at] = runs[p];
    }
    BitWriter writer;
    for (int p = 0, nextBare = 0; p < kPileCount; ++p) {
        writer.put(position.piles[p].down == 0 ? bare[nextBare++] : runs[p], kRunBits);
    }
    writer.put(talon, kTalonBits);
    writer.put(static_cast<std::uint64_t>(talonPlace(position, rules_)), kPlaceBits);
    writer.put(static_cast<std::uint64_t>(position.redealsLeft + 1), kRedealBits);
    // At most 52 face-down cards in seven piles give fewer than 2^22 counts.
    writer.put(downs, kTakenBit - writer.used());
    writer.packed().words[2] |= std::uint64_t{1} << (kTakenBit - 2 * kWordBits);
    return writer.packed();
}

}  // namespace solver
