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

// Building a sheet or a strip decodes every picture, so each input drives one builder,
// chosen by its length, and the cheap header reader every time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const MemoryFile file(data, size);
    const auto info = cardset::ReadCardSetInfo(file.path());
    require(info.kind >= cardset::kInfoKindNone && info.kind <= cardset::kInfoKindAmigaHam);
    const bool isSet = info.kind != cardset::kInfoKindNone;
    switch (size % 3) {
        case 0: {
            const auto sheet = cardset::LoadCardSheet(file.path());
            require(sheet.sheet.has_value() == isSet);
            if (sheet.sheet) checkImage(*sheet.sheet, 704, 1040);
            break;
        }
        case 1: {
            // The last byte picks a work area, so strips of every shape are tried.
            const int workAreaWidth = size > 0 ? 20 + data[size - 1] * 8 : 1044;
            const auto strip =
                cardset::LoadCardStrip(file.path(), workAreaWidth, 0x804010, size > 1 && (data[size - 2] & 1));
            require(strip.sheet.has_value() == isSet);
            break;
        }
        default: {
            const auto preview = cardset::LoadCardPreview(file.path());
            require(preview.has_value() == isSet);
            if (preview) checkImage(*preview, 88, 130);
            break;
        }
    }
    return 0;
}
