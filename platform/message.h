#pragma once
// The one way every program tells its user about a failure: a modal box with an
// information icon and an OK button. The programs install the Qt box at start-up;
// tests install a MessageRecorder and read what would have been shown.
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct Message {
    std::string text;
    std::string caption;
};

using MessageSink = std::function<void(const Message&)>;

void showMessage(const std::string& text, const std::string& caption);

// Returns the sink that was installed before, so a caller can put it back.
MessageSink setMessageSink(MessageSink sink);

// Records every message while it lives and puts the previous sink back afterwards.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<Message>& messages() const { return messages_; }

private:
    std::vector<Message> messages_;
    MessageSink previous_;
};

}  // namespace platform
