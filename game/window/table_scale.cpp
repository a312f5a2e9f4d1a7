/*
 * Picks the display class and zoom at which the whole table still fits the work area.
 * ChooseTableScale tries scales from the desktop's own downwards. A smaller zoom gives the same
 * work area more table units, so the class is asked for anew at each step and its table measured
 * with TableSizeOfClass. The first scale that fits is taken; if even the smallest does not, the
 * unscaled choice stands.
 */
#include "game/window/table_scale.h"

#include <algorithm>
#include <cmath>

#include "game/engine/geometry.h"
#include "game/engine/quatro.h"

namespace game {
namespace {

// Steps of a quarter of a device pixel per table unit, from the desktop's own scale down.
constexpr double kScaleStep = 0.25;

int bottomOf(const engine::TableGeometry& geometry, int lastRow) {
    return geometry.tableTop + geometry.rowStep * lastRow + engine::kCardHeight;
}

int rightOf(const engine::TableGeometry& geometry, int lastColumn) {
    return geometry.tableLeft + engine::kColumnPitch * lastColumn + engine::kCardWidth;
}

}  // namespace

QSize TableSizeOfClass(int displayClass) {
    const engine::TableGeometry klondike = engine::KlondikeGeometry(displayClass);
    QSize size(rightOf(klondike, engine::kPileCount - 1), bottomOf(klondike, klondike.baseRow));
    if (engine::QuatroOffered(displayClass)) {
        const engine::TableGeometry quatro = engine::QuatroGeometry(displayClass);
        const int lastColumn = engine::kGridFirstColumn + engine::kQuatroGridSize - 1;
        // The wider width and the taller height are taken separately, so one size holds either
        // variant.
        size = size.expandedTo(QSize(rightOf(quatro, lastColumn), bottomOf(quatro, engine::kQuatroGridSize - 1)));
    }
    return size;
}

TableScale ChooseTableScale(QSize workArea, double devicePixelRatio, int chromeHeight) {
    const TableScale unscaled{engine::DisplayClassForWorkArea(workArea.width(), workArea.height()), 1.0};
    if (devicePixelRatio <= 1.0) return unscaled;
    for (double step = devicePixelRatio;; step -= kScaleStep) {
        // A ratio of 1.5 tries 1.5, 1.25 and 1.0, giving zooms of 1, 0.83 and 0.67. The clamp
        // makes the last try exactly 1.0, which the equality test that ends the loop relies on.
        const double unitScale = std::max(step, 1.0);
        const double zoom = unitScale / devicePixelRatio;
        const int displayClass = engine::DisplayClassForWorkArea(static_cast<int>(workArea.width() / zoom),
                                                                 static_cast<int>(workArea.height() / zoom));
        const QSize table = TableSizeOfClass(displayClass);
        if (std::ceil(table.width() * zoom) <= workArea.width() &&
            std::ceil(table.height() * zoom) + chromeHeight <= workArea.height()) {
            return {displayClass, zoom};
        }
        if (unitScale == 1.0) return unscaled;
    }
}

}  // namespace game
