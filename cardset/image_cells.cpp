/*
 * Draws card pictures into one image that is divided into card-sized cells. The decoder settles
 * variant and layout once, when it is built, and afterwards only picks the matching card decoder.
 * The canvas turns a cell number into a pointer and stride within its own pixel buffer and notes
 * that cell as written. Finishing paints the cells not noted black and moves the image out, so it
 * has to be the last call.
 */
#include "cardset/image_cells.h"

#include <algorithm>
#include <utility>

namespace cardset {

// Holds a reference to the bytes, so they must outlive the decoder. For a file of neither variant
// no layout is read, and decode() then draws nothing.
PictureDecoder::PictureDecoder(const FileBytes& bytes) : bytes_(bytes), variant_(variantOf(bytes)) {
    if (variant_ == Variant::Pc) pc_ = pcLayoutOf(bytes);
    if (variant_ == Variant::Amiga) {
        amiga_ = amigaLayoutOf(bytes);
        colours_ = amigaColoursOf(bytes, amiga_);
    }
}

void PictureDecoder::decode(int picture, PixelTarget target) const {
    if (variant_ == Variant::Pc) decodePcCardInto(bytes_, picture, pc_, target);
    if (variant_ == Variant::Amiga) decodeAmigaCardInto(bytes_, picture, amiga_, colours_, target);
}

CellCanvas::CellCanvas(int columns, int rows, Image reuse)
    : columns_(columns),
      rows_(rows),
      image_(std::move(reuse)),
      written_(static_cast<std::size_t>(columns) * rows, false) {
    const std::size_t size = static_cast<std::size_t>(columns) * rows * kCardPixels;
    // A buffer of the right size keeps its old pixels, which finish() blackens in cells that
    // nothing was written to. Only the pixel count is compared, so width and height are set again
    // below.
    if (image_.pixels.size() != size) image_.pixels = std::vector<std::uint32_t>(size);
    image_.width = columns * kCardWidth;
    image_.height = rows * kCardHeight;
}

PixelTarget CellCanvas::target(int cell) {
    // Whole rows of cells first, then whole cards to the right. With 10 columns of 88 x 130 cards,
    // cell 23 is row 2, column 3: 2 * 130 * 880 + 3 * 88 = 229064.
    const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(cell / columns_) * kCardHeight * image_.width +
                                  static_cast<std::ptrdiff_t>(cell % columns_) * kCardWidth;
    written_[cell] = true;
    return PixelTarget{image_.pixels.data() + offset, image_.width};
}

void CellCanvas::decode(const PictureDecoder& decoder, int picture, int cell) {
    decoder.decode(picture, target(cell));
}

void CellCanvas::copy(int fromCell, int toCell) {
    // target() marks the source as written too, so a source must be drawn before it is copied;
    // otherwise finish() would leave its old pixels standing.
    const PixelTarget from = target(fromCell);
    const PixelTarget to = target(toCell);
    for (int y = 0; y < kCardHeight; ++y)
        std::copy_n(from.origin + y * from.stride, kCardWidth, to.origin + y * to.stride);
}

void CellCanvas::fill(int firstColumn, int firstRow, int lastColumn, int lastRow, std::uint32_t colour) {
    // Clipping can leave the last row or column below the first, and then the loops draw nothing.
    firstColumn = std::max(firstColumn, 0);
    firstRow = std::max(firstRow, 0);
    lastColumn = std::min(lastColumn, columns_ - 1);
    lastRow = std::min(lastRow, rows_ - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const PixelTarget cell = target(row * columns_ + column);
            for (int y = 0; y < kCardHeight; ++y) std::fill_n(cell.origin + y * cell.stride, kCardWidth, colour);
        }
    }
}

Image CellCanvas::finish() {
    for (int cell = 0; cell < columns_ * rows_; ++cell) {
        if (!written_[cell]) fill(cell % columns_, cell / columns_, cell % columns_, cell / columns_, kBlack);
    }
    return std::move(image_);
}

SheetLoadResult resultHeaderOf(const PictureDecoder& decoder, const FileBytes& bytes) {
    SheetLoadResult result;
    if (decoder.variant() == Variant::Pc) result.kind = Variant::Pc;
    if (decoder.variant() == Variant::Amiga) {
        result.kind = Variant::Amiga;
        result.paletteColour0 = amigaPackedPaletteColour(bytes, 0);
        result.paletteColour2 = amigaPackedPaletteColour(bytes, 2);
    }
    return result;
}

}  // namespace cardset
