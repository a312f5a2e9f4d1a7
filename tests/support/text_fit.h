#pragma once
// Whether a window shows its texts whole: each caption, field value, button caption and group
// title measured with its own font against the room its widget gives it, the room every
// enclosing widget leaves, and the widgets stacked above it.
#include <QStringList>

class QWidget;

namespace fixture {

// One line for every visible text of `area` and the widgets in it that is cut or covered,
// naming the widget, its text and what hides part of it; empty when every text shows whole.
// `area` may be a whole window or a part of one.
QStringList textsNotShownWhole(const QWidget& area);

}  // namespace fixture
