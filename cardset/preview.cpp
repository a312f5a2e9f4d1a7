/*
 * Reads a limited prefix of the file and draws its first face into a canvas of a single cell,
 * whose finished image is the card; neither variant gives no value.
 */
#include "cardset/card_file.h"
#include "cardset/image_cells.h"

namespace cardset {

std::optional<CardImage> LoadCardPreview(const std::string& path) {
    const FileBytes bytes = readFilePrefix(path, kPreviewReadLimit);
    const PictureDecoder decoder(bytes);
    if (decoder.variant() == Variant::None) return std::nullopt;
    // Both variants preview the first face, sheet cell 3.
    const int picture = decoder.variant() == Variant::Pc ? kPcFirstFacePicture : kFirstFaceCell;
    CellCanvas card(1, 1);
    card.decode(decoder, picture, 0);
    return card.finish();
}

}  // namespace cardset
