#pragma once
// The one way every program tells its user about a failure: a modal box with an
// information icon and an OK button; and, where the user must decide, a modal box that asks
// Yes or No. The programs install the Qt boxes at start-up; tests install a MessageRecorder
// and read what would have been shown.
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct Message {
    std::string text;
    std::string caption;
};

using MessageSink = std::function<void(const Message&)>;
// Answers a question: true for Yes.
using QuestionSink = std::function<bool(const Message&)>;

void showMessage(const std::string& text, const std::string& caption);
// True when the user answers Yes. With nobody to ask, the answer is No.
bool askQuestion(const std::string& text, const std::string& caption);

// Each returns the sink that was installed before, so a caller can put it back.
MessageSink setMessageSink(MessageSink sink);
QuestionSink setQuestionSink(QuestionSink sink);

// Records every message and question while it lives and puts the previous sinks back
// afterwards. Questions are answered No unless the test says otherwise.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<Message>& questions() const { return questions_; }
    void answerQuestions(bool yes) { answer_ = yes; }

private:
    std::vector<Message> messages_;
    std::vector<Message> questions_;
    bool answer_ = false;
    MessageSink previous_;
    QuestionSink previousQuestions_;
};

}  // namespace platform
