/*
 * Flattens the recorder's messages, in its order, into UTF-8-decoded strings that tests can
 * compare as one list.
 */
#include "tests/support/shown_messages.h"

namespace fixture {

QStringList shownMessages(const platform::MessageRecorder& recorder) {
    QStringList shown;
    for (const auto& message : recorder.messages()) {
        shown << QString::fromStdString(message.caption + ": " + message.text);
    }
    return shown;
}

}  // namespace fixture
