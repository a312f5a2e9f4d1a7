// What the open dialogs and the catalog read of a file: its header facts and its preview.
#include "cardset/cardset.h"
#include "fuzz_checks.h"
#include "memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const MemoryFile file(data, size);
    const auto info = cardset::ReadCardSetInfo(file.path());
    const auto preview = cardset::LoadCardPreview(file.path());
    fuzz::require(preview.has_value() == (info.kind != cardset::InfoKind::None));
    if (preview) fuzz::requireImage(*preview, 88, 130);
    return 0;
}
