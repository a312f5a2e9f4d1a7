#pragma once
// Images made of cells of one card each, as the sheet and the strip are.
#include <cstdint>
#include <vector>

#include "cardset/card_decoders.h"
#include "cardset/cardset.h"

namespace cardset {

inline constexpr std::uint32_t kBlack = 0xFF000000u;

// 0xFFRRGGBB from red + 256 * green + 65536 * blue.
constexpr std::uint32_t pixelOfPacked(std::uint32_t packed) {
    return 0xFF000000u | (packed & 0xFFu) << 16 | (packed & 0xFF00u) | (packed >> 16 & 0xFFu);
}

// Decodes picture n of either variant into a cell.
class PictureDecoder {
public:
    explicit PictureDecoder(const FileBytes& bytes);
    Variant variant() const { return variant_; }
    const PcLayout& pc() const { return pc_; }
    const AmigaLayout& amiga() const { return amiga_; }
    void decode(int picture, PixelTarget target) const;

private:
    const FileBytes& bytes_;
    Variant variant_;
    PcLayout pc_;
    AmigaLayout amiga_;
    AmigaColours colours_;
};

// An image of columns x rows cells that is written cell by cell; every cell that nothing
// was written to comes out black. Each pixel is written once, which matters at this size.
class CellCanvas {
public:
    // Writes into `reuse` when it has the image's size; it may hold anything.
    CellCanvas(int columns, int rows, Image reuse = {});
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    void decode(const PictureDecoder& decoder, int picture, int cell);
    void copy(int fromCell, int toCell);
    // Fills the cells of the rectangle, clipped to the image.
    void fill(int firstColumn, int firstRow, int lastColumn, int lastRow, std::uint32_t colour);
    Image finish();

private:
    PixelTarget target(int cell);
    int columns_;
    int rows_;
    Image image_;
    std::vector<bool> written_;
};

// The kind and palette colours every sheet or strip result carries.
SheetLoadResult resultHeaderOf(const PictureDecoder& decoder, const FileBytes& bytes);

}  // namespace cardset
