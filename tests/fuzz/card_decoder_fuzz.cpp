/*
 * Decodes two pictures from the input with the chosen decoder and requires each to measure 88 by
 * 130.
 */
#include "card_decoder_fuzz.h"

#include <vector>

#include "cardset/cardset.h"
#include "cardset/format.h"
#include "fuzz_checks.h"

namespace fuzz {

void decodeCards(const std::uint8_t* data, std::size_t size, CardDecoder decoder) {
    const cardset::FileBytes bytes(std::vector<std::uint8_t>(data, data + size), size);
    const bool pc = decoder == CardDecoder::PcPaletted || decoder == CardDecoder::PcDirect;
    const auto variant = cardset::variantOf(bytes);
    // Input of the other variant ends here, so the Amiga layout is read only from bytes recognised
    // as Amiga.
    if (variant != (pc ? cardset::Variant::Pc : cardset::Variant::Amiga)) return;
    // The PC path never uses this layout, so an empty one stands in.
    const cardset::AmigaLayout amiga = pc ? cardset::AmigaLayout{} : cardset::amigaLayoutOf(bytes);
    const int last = pc ? cardset::kPcPictureCount - 1 : cardset::kAmigaPictureCount - 1;
    for (const int picture : {0, last}) {
        const cardset::CardImage card =
            pc ? cardset::DecodePcCard(bytes, picture, decoder == CardDecoder::PcPaletted)
               : cardset::DecodeAmigaCard(bytes, picture, amiga.paletteSize, amiga.planes,
                                          decoder == CardDecoder::AmigaHoldAndModify, amiga.cardLength);
        requireImage(card, 88, 130);
    }
}

}  // namespace fuzz
