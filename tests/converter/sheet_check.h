#pragma once
// Compares a picture of a decoded card sheet with the source picture it was made from.
#include <cstdint>
#include <functional>

#include "cardset/cardset.h"
#include "converter/core/writer_kind.h"

namespace bmp_fixture {

// Colour of the source picture at (x, y) as 0xRRGGBB.
using SourceColour = std::function<std::uint32_t(int x, int y)>;

// The colour of series picture k at (x, y) of the sheet, as 0xRRGGBB.
std::uint32_t sheetColour(const cardset::Image& sheet, int k, int x, int y);

// Copy writers: every pixel is the source's in five bits a channel. Framed writers: a
// frame of `border`, and the source inside it, except where "Big &Right" symbols lie on
// the faces.
void expectConvertedPicture(const cardset::Image& sheet, int k, converter::WriterKind kind, std::uint32_t border,
                            const SourceColour& source);

}  // namespace bmp_fixture
