// Every load operation on arbitrary bytes: no crash, no read outside a buffer, and
// images of exactly the promised size.
#include <cstdlib>

#include "cardset/cardset.h"
#include "memory_file.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

void checkImage(const cardset::Image& image, int width, int height) {
    require(image.width == width && image.height == height);
    require(image.pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const MemoryFile file(data, size);
    const auto sheet = cardset::LoadCardSheet(file.path());
    if (sheet.sheet) checkImage(*sheet.sheet, 704, 1040);
    // The last input byte picks a work area, so strips of every shape are tried.
    const int workAreaWidth = size > 0 ? 20 + data[size - 1] * 8 : 1044;
    const auto strip = cardset::LoadCardStrip(file.path(), workAreaWidth, 0x804010, size > 1 && (data[size - 2] & 1));
    require(strip.kind == sheet.kind);
    if (const auto preview = cardset::LoadCardPreview(file.path())) checkImage(*preview, 88, 130);
    const auto info = cardset::ReadCardSetInfo(file.path());
    require(info.kind >= cardset::kInfoKindNone && info.kind <= cardset::kInfoKindAmigaHam);
    return 0;
}
