#pragma once
// What the user would have been told, as "caption: text" lines a failed comparison prints.
#include <QStringList>

#include "platform/message.h"

namespace fixture {

QStringList shownMessages(const platform::MessageRecorder& recorder);

}  // namespace fixture
