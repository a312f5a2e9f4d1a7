#pragma once
// The programs' menu icons as filled outlines on a 256-unit square, so one drawing gives
// both the PNG sizes and the scalable SVG.
#include <QColor>
#include <QPainterPath>
#include <vector>

namespace icons {

inline constexpr double kIconUnits = 256;

struct Shape {
    QPainterPath outline;
    QColor fill;
    QColor edge;  // invalid: no edge
    double edgeWidth = 0;
};
using Icon = std::vector<Shape>;

Icon gameIcon();
Icon converterIcon();
Icon viewerIcon();

}  // namespace icons
