#include <algorithm>

#include "cardset/card_file.h"
#include "cardset/image_cells.h"

namespace cardset {

SheetLoadResult LoadCardSheet(const std::string& path, CardSheet reuse) {
    const FileBytes bytes = readForPictures(path);
    const PictureDecoder decoder(bytes);
    SheetLoadResult result = resultHeaderOf(decoder, bytes);
    if (decoder.variant() == Variant::None) return result;

    CellCanvas sheet(kSheetColumns, kSheetRows, std::move(reuse));
    if (decoder.variant() == Variant::Pc) {
        // The header's count is not consulted: a PC set always has its 57 pictures.
        for (int cell = kCardBackCell; cell < kCardBackCell + kPcPictureCount; ++cell) {
            sheet.decode(decoder, cell - kCardBackCell, cell);
        }
    } else {
        const int count = std::min(decoder.amiga().storedCardCount, kAmigaPictureCount);
        for (int cell = 0; cell < count; ++cell) sheet.decode(decoder, cell, cell);
        // A short set has no foundation marks of its own: picture 0 stands in for all four.
        if (count < kAmigaPictureCount) {
            sheet.decode(decoder, 0, kFirstFoundationMarkCell);
            for (int cell = kFirstFoundationMarkCell + 1; cell < kAmigaPictureCount; ++cell) {
                sheet.copy(kFirstFoundationMarkCell, cell);
            }
        }
    }
    result.sheet = sheet.finish();
    return result;
}

}  // namespace cardset
