#pragma once
// A position in 24 bytes, exactly: two positions pack alike only when they can be won alike,
// so the search's memory needs no hash to tell them apart. Packing is relative to the position
// a search starts from, because a game only ever takes away from two of its parts: the
// face-down cards of a pile and the talon's order. The packing names how many of the start's
// face-down cards are left in each pile and which of the start's talon cards; a pile's
// face-up run is its first card, its length and, for each card after the first, which of the
// two suits of the other colour it has.
//
// The two suits of a colour play alike: once no card of either lies face down or in the talon,
// swapping them everywhere gives a position won exactly when this one is, and both pack as
// the smaller of their packings.
#include <array>
#include <cstdint>
#include <optional>

#include "game/solver/position.h"

namespace solver {

struct PackedPosition {
    std::array<std::uint64_t, 3> words{};

    // All zero is no position: the packing sets a bit that marks it taken.
    bool taken() const { return words[2] != 0 || words[1] != 0 || words[0] != 0; }
    std::uint64_t hash() const;
    friend auto operator<=>(const PackedPosition&, const PackedPosition&) = default;
};

class PositionPacker {
public:
    // Nothing when a pile of the start holds a face-up card that does not go onto the card
    // under it: no game lays that out, and the packing has no words for it.
    static std::optional<PositionPacker> For(const Position& start, const PlayRules& rules);

    // `position` is the start or a position played from it.
    PackedPosition pack(const Position& position) const;

private:
    PositionPacker(const Position& start, const PlayRules& rules);
    std::uint32_t talonLeft(const Position& position) const;
    PackedPosition packAsIs(const Position& position, std::uint32_t talon) const;
    unsigned swappableColours(const Position& position, std::uint32_t talon) const;

    PlayRules rules_;
    // Where each card lies in the start's talon, or -1.
    std::array<std::int8_t, engine::kCardCount> talonIndex_{};
    // One more than the face-down cards of each pile at the start: what a pile's count may be.
    std::array<std::uint8_t, kPileCount> downChoices_{};
    // The colours (a bit each) among a pile's bottom cards at the start, for each count of them
    // still face down; and which of the start's talon cards are of each colour.
    std::array<std::array<std::uint8_t, kPileCells + 1>, kPileCount> coloursDown_{};
    std::array<std::uint32_t, 2> talonOfColour_{};
};

}  // namespace solver
