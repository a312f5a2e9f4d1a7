#include "viewer/core/strip_prefs.h"

#include <algorithm>

#include "cardset/file_bytes.h"
#include "cardset/format.h"
#include "platform/byte_order.h"

namespace viewer {

StrippedSet StripPrefs(std::span<const std::uint8_t> file) {
    const std::span<const std::uint8_t> start = file.first(std::min<std::size_t>(file.size(), cardset::kHeaderSize));
    const cardset::FileBytes header(std::vector<std::uint8_t>(start.begin(), start.end()), file.size());
    if (cardset::variantOf(header) != cardset::Variant::Amiga) return {StripRefusal::NotAmigaSet, {}};

    const cardset::AmigaLayout layout = cardset::amigaLayoutOf(header);
    // The palette and 59 pictures; cardLength is the full 32-bit field, the distance the
    // decoders step by, so a header whose high bytes are set cannot slip through.
    const std::uint64_t kept = 3ull * static_cast<std::uint64_t>(layout.paletteSize) +
                               static_cast<std::uint64_t>(kStrippedCardCount) * layout.cardLength;
    const std::uint64_t strippedLength = cardset::kHeaderSize + kept;
    if (strippedLength > kStripBlockSize) return {StripRefusal::LargerThanBlock, {}};
    if (strippedLength > file.size()) return {StripRefusal::LargerThanFile, {}};

    StrippedSet stripped;
    stripped.bytes.assign(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(strippedLength));
    stripped.bytes[cardset::kCardCountOffset] = kStrippedCardCount;
    // The length field's high byte is zeroed; the 24 bits after it hold the length.
    platform::writeU32BE(stripped.bytes, cardset::kAmigaCardSetLengthOffset,
                         static_cast<std::uint32_t>(kept) & 0xFFFFFF);
    return stripped;
}

}  // namespace viewer
