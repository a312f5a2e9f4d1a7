#pragma once
#include <QString>

#include "icon_drawing.h"

namespace icons {

// The icon as an SVG document: one path element per shape.
QString iconSvg(const Icon& icon);

}  // namespace icons
