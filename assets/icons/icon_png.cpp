/*
 * Paints an icon's shapes in list order, so that later ones cover earlier ones, onto a transparent
 * square image.
 */
#include "icon_png.h"

#include <QPainter>
#include <QPen>

namespace icons {

QImage renderIcon(const Icon& icon, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes keep their 256-unit coordinates; at size 48 the factor is 0.1875, which thins the
    // edges as well.
    painter.scale(size / kIconUnits, size / kIconUnits);
    for (const Shape& shape : icon) {
        painter.setPen(shape.edge.isValid()
                           ? QPen(shape.edge, shape.edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                           : QPen(Qt::NoPen));
        painter.setBrush(shape.fill);
        painter.drawPath(shape.outline);
    }
    return image;
}

}  // namespace icons
