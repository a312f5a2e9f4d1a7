#include "cardset/image_cells.h"

#include <algorithm>

namespace cardset {

Image blackImage(int columns, int rows) {
    const int width = columns * kCardWidth;
    const int height = rows * kCardHeight;
    return Image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, kBlack)};
}

PixelTarget cellTarget(Image& image, int column, int row) {
    const std::ptrdiff_t offset =
        static_cast<std::ptrdiff_t>(row) * kCardHeight * image.width + static_cast<std::ptrdiff_t>(column) * kCardWidth;
    return PixelTarget{image.pixels.data() + offset, image.width};
}

void copyCell(PixelTarget from, PixelTarget to) {
    for (int y = 0; y < kCardHeight; ++y) {
        std::copy_n(from.origin + y * from.stride, kCardWidth, to.origin + y * to.stride);
    }
}

void fillCells(Image& image, int firstColumn, int firstRow, int lastColumn, int lastRow, std::uint32_t colour) {
    const int columns = image.width / kCardWidth;
    const int rows = image.height / kCardHeight;
    firstColumn = std::max(firstColumn, 0);
    firstRow = std::max(firstRow, 0);
    lastColumn = std::min(lastColumn, columns - 1);
    lastRow = std::min(lastRow, rows - 1);
    if (firstColumn > lastColumn || firstRow > lastRow) return;
    for (int y = firstRow * kCardHeight; y < (lastRow + 1) * kCardHeight; ++y) {
        auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
        std::fill(row + firstColumn * kCardWidth, row + (lastColumn + 1) * kCardWidth, colour);
    }
}

PictureDecoder::PictureDecoder(const FileBytes& bytes) : bytes_(bytes), variant_(variantOf(bytes)) {
    if (variant_ == Variant::Pc) pc_ = pcLayoutOf(bytes);
    if (variant_ == Variant::Amiga) {
        amiga_ = amigaLayoutOf(bytes);
        palette_ = amigaPaletteOf(bytes);
    }
}

void PictureDecoder::decode(int picture, PixelTarget target) const {
    if (variant_ == Variant::Pc) decodePcCardInto(bytes_, picture, pc_, target);
    if (variant_ == Variant::Amiga) decodeAmigaCardInto(bytes_, picture, amiga_, palette_, target);
}

SheetLoadResult resultHeaderOf(const PictureDecoder& decoder, const FileBytes& bytes) {
    SheetLoadResult result;
    if (decoder.variant() == Variant::Pc) result.kind = kKindPc;
    if (decoder.variant() == Variant::Amiga) {
        result.kind = kKindAmiga;
        result.paletteColour0 = amigaPackedPaletteColour(bytes, 0);
        result.paletteColour2 = amigaPackedPaletteColour(bytes, 2);
    }
    return result;
}

}  // namespace cardset
