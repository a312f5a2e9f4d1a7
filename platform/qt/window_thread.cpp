#include "platform/qt/window_thread.h"

namespace platform {

PostToWindowThread postTo(QObject* context) {
    return [context](std::function<void()> work) {
        QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
    };
}

}  // namespace platform
