// The whole sheet and the strip on arbitrary bytes: no crash, no read outside a buffer,
// and images of exactly the promised size. Each input decodes every picture of a set, so
// this is the slowest target; the cheaper ones explore the decoders.
#include "cardset/cardset.h"
#include "fuzz_checks.h"
#include "memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const MemoryFile file(data, size);
    const bool isSet = cardset::ReadCardSetInfo(file.path()).kind != cardset::InfoKind::None;
    if (size % 2 == 0) {
        const auto sheet = cardset::LoadCardSheet(file.path());
        fuzz::require(sheet.sheet.has_value() == isSet);
        if (sheet.sheet) fuzz::requireImage(*sheet.sheet, 704, 1040);
    } else {
        // The last byte picks a work area, so strips of every shape are tried.
        const int workAreaWidth = 20 + data[size - 1] * 8;
        const auto strip = cardset::LoadCardStrip(file.path(), workAreaWidth, 0x804010, size > 1 && (data[0] & 1));
        fuzz::require(strip.sheet.has_value() == isSet);
    }
    return 0;
}
