#pragma once
// The harrow back: a white margin around a blue diamond lattice with a rosette medallion.
#include <QPainter>

namespace harrow {

void drawCardBack(QPainter& painter);

}  // namespace harrow
