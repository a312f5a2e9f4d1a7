#pragma once
// The picture an empty foundation shows: a soft green field with a faded capital A. Any Ace
// may start any foundation, so all four show the same mark and none names a suit.
#include <QPainter>

namespace harrow {

void drawFoundationMark(QPainter& painter);

}  // namespace harrow
