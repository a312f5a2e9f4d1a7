#pragma once
// How big the table is drawn. On a screen of ordinary pixels the display class follows the
// work area and a table unit is one pixel. On a scaled desktop (several device pixels to one
// of the toolkit's) the table takes the largest scale at which the class it gets still fits
// the work area with the window's menus, status bar and frame.
#include <QSize>

namespace game {

struct TableScale {
    int displayClass = 3;
    // The toolkit's pixels per table unit; below 1 when the table is drawn smaller than
    // the toolkit's scale would draw it.
    double zoom = 1.0;
};

// `workArea` and `chromeHeight` in the toolkit's pixels; `devicePixelRatio` device pixels to
// one of them.
TableScale ChooseTableScale(QSize workArea, double devicePixelRatio, int chromeHeight);

// The table units a display class needs, in either variant.
QSize TableSizeOfClass(int displayClass);

}  // namespace game
