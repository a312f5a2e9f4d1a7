/*
 * Reads a limited prefix of a card-set file and reports its kind, card count and colour count,
 * plus two lengths for the Amiga kinds. A file of neither variant yields the info as constructed.
 */
#include <cstdint>

#include "cardset/card_file.h"
#include "cardset/cardset.h"
#include "cardset/format.h"

namespace cardset {

CardSetInfo ReadCardSetInfo(const std::string& path) {
    const FileBytes bytes = readFilePrefix(path, kInfoReadLimit);
    CardSetInfo info;
    switch (variantOf(bytes)) {
        case Variant::Pc: {
            const int pixelFormat = bytes.at(kPcPixelFormatOffset);
            info.kind = InfoKind::Pc;
            info.cardCount = bytes.at(kCardCountOffset);
            // Shifting a 64-bit value by 64 or more is undefined, so such formats report the
            // largest count instead; 8 gives 256.
            info.colourCount = pixelFormat < 64 ? std::uint64_t{1} << pixelFormat : UINT64_MAX;
            break;
        }
        case Variant::Amiga: {
            const AmigaLayout layout = amigaLayoutOf(bytes);
            info.kind = layout.ham ? InfoKind::AmigaHam : InfoKind::Amiga;
            info.cardCount = layout.storedCardCount;
            info.colourCount = static_cast<std::uint64_t>(layout.paletteSize);
            info.cardLengthLow = bytes.u32be(kAmigaCardLengthOffset) & 0xFFFFu;
            // One byte more is kept here than of the card length: 0x12345678 gives 0x345678,
            // against 0x5678 above.
            info.cardSetLengthLow = bytes.u32be(kAmigaCardSetLengthOffset) & 0xFFFFFFu;
            break;
        }
        case Variant::None: break;
    }
    return info;
}

}  // namespace cardset
