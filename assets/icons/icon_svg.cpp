/*
 * Builds the SVG text by hand: a shape becomes one path element whose attributes carry its fill,
 * fill rule and edge, with the outline turned element by element into path commands. Shapes keep
 * their list order, since SVG too paints later elements over earlier ones.
 */
#include "icon_svg.h"

namespace icons {
namespace {

// QString::number ignores the locale, so the decimal separator is the point that SVG needs.
QString number(double value) {
    return QString::number(value, 'f', 2);
}

QString point(const QPainterPath::Element& element) {
    return number(element.x) + ' ' + number(element.y);
}

// Path data with cubic curves, as QPainterPath keeps every curve.
QString pathData(const QPainterPath& path) {
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
            // A later move first closes the subpath before it; the last subpath gets its Z after
            // the loop.
            case QPainterPath::MoveToElement: data += (data.isEmpty() ? "M" : "Z M") + point(element); break;
            case QPainterPath::LineToElement: data += " L" + point(element); break;
            case QPainterPath::CurveToElement: data += " C" + point(element); break;
            // Qt keeps a cubic as one curve element and two data elements, so three points follow
            // a single C.
            case QPainterPath::CurveToDataElement: data += ' ' + point(element); break;
        }
    }
    return data + " Z";
}

// HexRgb leaves out alpha, hence the separate fill-opacity in iconSvg.
QString colour(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

}  // namespace

QString iconSvg(const Icon& icon) {
    const QString units = QString::number(kIconUnits);
    QString svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        units + "\" height=\"" + units + "\" viewBox=\"0 0 " + units + ' ' + units + "\">\n";
    for (const Shape& shape : icon) {
        svg += "  <path d=\"" + pathData(shape.outline) + "\" fill=\"" + colour(shape.fill) + '"';
        if (shape.fill.alpha() != 255) svg += " fill-opacity=\"" + number(shape.fill.alphaF()) + '"';
        svg += shape.outline.fillRule() == Qt::OddEvenFill ? " fill-rule=\"evenodd\"" : " fill-rule=\"nonzero\"";
        if (shape.edge.isValid()) {
            svg += " stroke=\"" + colour(shape.edge) + "\" stroke-width=\"" + number(shape.edgeWidth) +
                   "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
        }
        svg += "/>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace icons
