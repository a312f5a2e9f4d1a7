#pragma once
#include <QImage>

#include "icon_drawing.h"

namespace icons {

// The icon drawn `size` pixels square on a transparent ground.
QImage renderIcon(const Icon& icon, int size);

}  // namespace icons
