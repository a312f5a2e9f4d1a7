/*
 * Feeds each input to the shared card decoder check in hold-and-modify mode.
 */
#include "card_decoder_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::decodeCards(data, size, fuzz::CardDecoder::AmigaHoldAndModify);
    return 0;
}
