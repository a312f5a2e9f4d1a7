#pragma once
// A window as large as it wants to be, or as large as the work area of its screen allows:
// on a small or highly scaled screen its buttons never lie off the screen, and what it
// shows scrolls inside it.
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// What a window manager's title bar and borders take, at most, in the toolkit's pixels.
inline constexpr int kWindowFrameAllowance = 32;

QSize fittedSize(QSize wanted, const QRect& workArea);
// Sizes `window` to fit `workArea` and moves it inside, over the middle of its parent when
// it has one.
void fitInto(QWidget& window, QSize wanted, const QRect& workArea);
// The work area of the screen `widget` is on; the first screen's for none.
QRect workAreaOf(const QWidget* widget);

}  // namespace platform
