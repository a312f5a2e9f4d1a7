#pragma once
// Picture k of the harrow series: 0 the back, 1-52 the faces (rank by rank, clubs,
// diamonds, hearts, spades), 53-56 the foundation marks in suit order.
#include <QImage>
#include <QPainter>

namespace harrow {

QImage drawHarrowPicture(int k);

// The same on a prepared painter, in the picture's own pixels whatever the painter's scale.
void paintHarrowPicture(QPainter& painter, int k);

}  // namespace harrow
