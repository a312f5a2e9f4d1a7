#pragma once
// The programs' help: an HTML page from the start folder in a small window of its own.
#include <QString>

class QWidget;

namespace platform {

// Shows the page; shows nothing when the file is missing. Returns the window, or null. An
// owner has one window per page: asking again raises it.
QWidget* showHelpFile(const QString& path, QWidget* owner);

}  // namespace platform
