/*
 * Makes blank white pictures and sets painters up for drawing on them.
 */
#include "card_picture.h"

namespace harrow {

QImage whitePicture() {
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    picture.fill(kCardWhite);
    return picture;
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
}

void turnAboutCentre(QPainter& painter) {
    // Point (x, y) lands on (width - x, height - y).
    painter.translate(kPictureWidth, kPictureHeight);
    painter.rotate(180);
}

}  // namespace harrow
