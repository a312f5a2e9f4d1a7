#pragma once
// One picture decoder on arbitrary bytes, with the layout the header gives: the first
// picture, and the last of a full set, which lies past the end of most inputs and so reads
// zeros.
#include <cstddef>
#include <cstdint>

namespace fuzz {

enum class CardDecoder { PcPaletted, PcDirect, AmigaPlanar, AmigaHoldAndModify };

void decodeCards(const std::uint8_t* data, std::size_t size, CardDecoder decoder);

}  // namespace fuzz
