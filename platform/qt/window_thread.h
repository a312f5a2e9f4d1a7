#pragma once
// Reaching a window's thread from the background worker and the audio thread.
#include <QObject>

#include "platform/post_to_window_thread.h"

namespace platform {

// Posts to `context`'s thread; what is still on its way when `context` goes is dropped with it.
PostToWindowThread postTo(QObject* context);

}  // namespace platform
