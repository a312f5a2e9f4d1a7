#include "platform/message.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

// Before a window program installs its box, messages still reach somebody.
void printToStandardError(const Message& message) {
    std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
}

MessageSink& currentSink() {
    static MessageSink sink = printToStandardError;
    return sink;
}

}  // namespace

void showMessage(const std::string& text, const std::string& caption) {
    currentSink()(Message{text, caption});
}

MessageSink setMessageSink(MessageSink sink) {
    if (!sink) sink = printToStandardError;
    return std::exchange(currentSink(), std::move(sink));
}

MessageRecorder::MessageRecorder()
    : previous_(setMessageSink([this](const Message& message) { messages_.push_back(message); })) {}

MessageRecorder::~MessageRecorder() {
    setMessageSink(std::move(previous_));
}

}  // namespace platform
