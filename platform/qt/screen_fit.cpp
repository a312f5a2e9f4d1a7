/*
 * Limits a window's size to a work area, then centres it and pushes it back inside. An empty work
 * area, as workAreaOf gives without a screen, means no limit and no move.
 */
#include "platform/qt/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace platform {

QSize fittedSize(QSize wanted, const QRect& workArea) {
    if (workArea.isEmpty()) return wanted;
    // A work area of 800 by 600 allows at most 784 by 568.
    return wanted.boundedTo(workArea.size() - QSize(kWindowFrameAllowance / 2, kWindowFrameAllowance));
}

void fitInto(QWidget& window, QSize wanted, const QRect& workArea) {
    const QSize size = fittedSize(wanted, workArea);
    window.resize(size);
    if (workArea.isEmpty()) return;
    const QWidget* parent = window.parentWidget();
    QPoint centre = parent ? parent->window()->geometry().center() : workArea.center();
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(centre);
    const int left = std::clamp(placed.left(), workArea.left(), std::max(workArea.left(), workArea.right() - size.width()));
    // With a top of 0, a height of 600 and a window 568 high, the upper bound is 599 - 568 - 32 =
    // -1; max lifts it to 0, because std::clamp needs its bounds in order.
    const int top = std::clamp(placed.top(), workArea.top(),
                               std::max(workArea.top(), workArea.bottom() - size.height() - kWindowFrameAllowance));
    window.move(left, top);
}

QRect workAreaOf(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace platform
