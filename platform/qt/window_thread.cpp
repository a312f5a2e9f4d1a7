/*
 * Wraps Qt's queued calls and timers in plain functions; they hold bare pointers, so context and
 * owner must be alive at each call.
 */
#include "platform/qt/window_thread.h"

#include <QTimer>

namespace platform {

PostToWindowThread postTo(QObject* context) {
    return [context](std::function<void()> work) {
        QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
    };
}

std::function<void()> restartingWait(QObject* owner, std::chrono::milliseconds wait, std::function<void()> then) {
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, owner, std::move(then));
    // Starting a running timer drops the wait so far: with 300 ms, calls at 0 and 200 run then
    // once, at 500.
    return [timer, wait] { timer->start(wait); };
}

}  // namespace platform
