#pragma once
// The shortened copy of an Amiga set that carries more than 59 pictures: the file cut
// after its 59th picture, with a header that says so. Sets were shortened in a block of
// 900,000 bytes; a copy that would not fit in it, or that needs more bytes than the file
// holds, is refused rather than filled up with zeros.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace viewer {

inline constexpr std::size_t kStripBlockSize = 900000;
inline constexpr int kStrippedCardCount = 59;

enum class StripRefusal { None, NotAmigaSet, LargerThanBlock, LargerThanFile };

struct StrippedSet {
    StripRefusal refusal = StripRefusal::None;
    std::vector<std::uint8_t> bytes;  // the copy, empty when refused
};

// `file` is the set's file from its start, at least kStripBlockSize bytes of it when it
// is that long.
StrippedSet StripPrefs(std::span<const std::uint8_t> file);

}  // namespace viewer
