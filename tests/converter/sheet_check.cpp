/*
 * Looks up pixels of a decoded sheet and compares a whole 88 x 130 cell with its source picture.
 * What is expected at a pixel depends on the writer and on whether the pixel lies on the frame,
 * inside it or under a symbol.
 */
#include "sheet_check.h"

#include <gtest/gtest.h>

namespace bmp_fixture {
namespace {

// Two boxes of 13 x 23 pixels, one at the upper right and one at the lower left; each is the other
// turned by 180 degrees.
bool inBigRightBox(int x, int y) {
    return (x >= 75 && y <= 22) || (x <= 12 && y >= 107);
}

// The frame is the outer ring plus the four pixels diagonally inside its corners, which gives the
// picture rounded corners.
bool onFrame(int x, int y) {
    const bool corner = (x == 1 || x == 86) && (y == 1 || y == 128);
    return x == 0 || x == 87 || y == 0 || y == 129 || corner;
}

}  // namespace

std::uint32_t sheetColour(const cardset::Image& sheet, int k, int x, int y) {
    // Series picture 0 sits in the card back's cell and the others follow it, row by row across
    // the sheet.
    const int cell = k + cardset::kCardBackCell;
    const int left = (cell % cardset::kSheetColumns) * 88;
    const int top = (cell / cardset::kSheetColumns) * 130;
    return sheet.pixels.at(static_cast<std::size_t>((top + y) * sheet.width + left + x)) & 0xFFFFFF;
}

void expectConvertedPicture(const cardset::Image& sheet, int k, converter::WriterKind kind, std::uint32_t border,
                            const SourceColour& source) {
    const bool framed = converter::isFramed(kind);
    const bool face = k >= 1 && k <= 52;
    for (int y = 0; y < 130; ++y) {
        for (int x = 0; x < 88; ++x) {
            const std::uint32_t actual = sheetColour(sheet, k, x, y);
            if (!framed) {
                ASSERT_EQ(actual, source(x, y) & 0xF8F8F8) << "picture " << k << " at " << x << "," << y;
            } else if (onFrame(x, y)) {
                // Symbols may cover the frame as well as the picture, so their boxes are left
                // unchecked on faces.
                if (!(face && inBigRightBox(x, y))) {
                    ASSERT_EQ(actual, border) << "frame of picture " << k << " at " << x << "," << y;
                }
            } else if (!(face && inBigRightBox(x, y))) {
                // The source starts one pixel in from the left and top, hence the shift by one.
                ASSERT_EQ(actual, source(x - 1, y - 1) & 0xF8F8F8) << "picture " << k << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace bmp_fixture
