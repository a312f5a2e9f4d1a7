#include "cardset/card_file.h"
#include "cardset/image_cells.h"

#include <algorithm>

namespace cardset {
namespace {

PixelTarget sheetCell(CardSheet& sheet, int cell) { return cellTarget(sheet, cell % kSheetColumns, cell / kSheetColumns); }

}  // namespace

SheetLoadResult LoadCardSheet(const std::string& path) {
    const FileBytes bytes = readForPictures(path);
    const PictureDecoder decoder(bytes);
    SheetLoadResult result = resultHeaderOf(decoder, bytes);
    if (decoder.variant() == Variant::None) return result;

    CardSheet sheet = blackImage(kSheetColumns, kSheetRows);
    if (decoder.variant() == Variant::Pc) {
        // The header's count is not consulted: a PC set always has its 57 pictures.
        for (int cell = kCardBackCell; cell < kCardBackCell + kPcPictureCount; ++cell) {
            decoder.decode(cell - kCardBackCell, sheetCell(sheet, cell));
        }
    } else {
        const int count = std::min(decoder.amiga().storedCardCount, kAmigaPictureCount);
        for (int cell = 0; cell < count; ++cell) decoder.decode(cell, sheetCell(sheet, cell));
        // A short set has no foundation marks of its own: picture 0 stands in for all four.
        if (count < kAmigaPictureCount) {
            const PixelTarget first = sheetCell(sheet, kFirstFoundationMarkCell);
            decoder.decode(0, first);
            for (int cell = kFirstFoundationMarkCell + 1; cell < kAmigaPictureCount; ++cell) {
                copyCell(first, sheetCell(sheet, cell));
            }
        }
    }
    result.sheet = std::move(sheet);
    return result;
}

}  // namespace cardset
