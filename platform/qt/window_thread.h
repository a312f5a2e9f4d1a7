#pragma once
// Reaching a window's thread from the background worker and the audio thread, and waiting on
// its clock.
#include <QObject>
#include <chrono>
#include <functional>

#include "platform/post_to_window_thread.h"

namespace platform {

// Posts to `context`'s thread; what is still on its way when `context` goes is dropped with it.
PostToWindowThread postTo(QObject* context);

// Each call starts a wait of `wait` anew, on `owner`'s clock; `then` runs when one ends
// without another call. Gone with `owner`.
std::function<void()> restartingWait(QObject* owner, std::chrono::milliseconds wait, std::function<void()> then);

}  // namespace platform
