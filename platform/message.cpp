/*
 * Routes messages and questions through two process-wide sinks that callers can swap. Each setter
 * hands back the old sink, and the recorder keeps both old ones to reinstall in its destructor, so
 * nested recorders must end in reverse order.
 */
#include "platform/message.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

// Before a window program installs its box, messages still reach somebody.
void printToStandardError(const Message& message) {
    std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
}

// Nobody can answer: the question is printed and taken as No, which never loses anything.
bool printAndDecline(const Message& message) {
    printToStandardError(message);
    return false;
}

MessageSink& currentSink() {
    // Built on the first call, so a message from another file's static initialiser already finds a
    // sink.
    static MessageSink sink = printToStandardError;
    return sink;
}

QuestionSink& currentQuestionSink() {
    static QuestionSink sink = printAndDecline;
    return sink;
}

}  // namespace

void showMessage(const std::string& text, const std::string& caption) {
    currentSink()(Message{text, caption});
}

bool askQuestion(const std::string& text, const std::string& caption) {
    return currentQuestionSink()(Message{text, caption});
}

MessageSink setMessageSink(MessageSink sink) {
    // Calling an empty std::function throws, so an empty sink selects the default.
    if (!sink) sink = printToStandardError;
    return std::exchange(currentSink(), std::move(sink));
}

QuestionSink setQuestionSink(QuestionSink sink) {
    if (!sink) sink = printAndDecline;
    return std::exchange(currentQuestionSink(), std::move(sink));
}

// Both sinks hold this, so they must not outlive the recorder. answer_ is read at each question,
// so a change applies from the next one.
MessageRecorder::MessageRecorder()
    : previous_(setMessageSink([this](const Message& message) { messages_.push_back(message); })),
      previousQuestions_(setQuestionSink([this](const Message& question) {
          questions_.push_back(question);
          return answer_;
      })) {}

MessageRecorder::~MessageRecorder() {
    setMessageSink(std::move(previous_));
    setQuestionSink(std::move(previousQuestions_));
}

}  // namespace platform
