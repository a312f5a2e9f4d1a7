#pragma once
// The harrow sheet at a larger scale: every picture drawn again by the same code with the
// painter scaled, inside the converter's frame and corner labels, which are pixel art and so
// are enlarged pixel by pixel from the converted set itself.
#include <QImage>

#include "cardset/cardset.h"

namespace harrow {

// `sheet` is the game's sheet of the converted set; the result is laid out cell for cell
// like it, `scale` times its pixels, in the set's colours of five bits a channel.
QImage drawHidpiSheet(const cardset::CardSheet& sheet, double scale);

}  // namespace harrow
