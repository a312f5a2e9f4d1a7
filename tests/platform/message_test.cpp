/*
 * Checks that message boxes and questions land in a MessageRecorder instead of waiting on a user.
 * showMessage and askQuestion are given no recorder, so each test builds one first and then calls
 * them; whichever recorder was built last and is still alive takes the text.
 */
#include <gtest/gtest.h>

#include "platform/message.h"

namespace {

TEST(MessageRecorder, RecordsTextAndCaptionInOrder) {
    platform::MessageRecorder recorder;
    platform::showMessage("First !!", "System error");
    platform::showMessage("Second", "Sorry");
    ASSERT_EQ(recorder.messages().size(), 2u);
    EXPECT_EQ(recorder.messages()[0].text, "First !!");
    EXPECT_EQ(recorder.messages()[0].caption, "System error");
    EXPECT_EQ(recorder.messages()[1].caption, "Sorry");
}

TEST(MessageRecorder, NestedRecorderRestoresTheOuterOne) {
    platform::MessageRecorder outer;
    {
        platform::MessageRecorder inner;
        platform::showMessage("inner", "c");
        EXPECT_EQ(inner.messages().size(), 1u);
    }
    // The inner recorder has to be destroyed by now: this message must reach outer, which then
    // holds one entry and not "inner" as well.
    platform::showMessage("outer", "c");
    ASSERT_EQ(outer.messages().size(), 1u);
    EXPECT_EQ(outer.messages()[0].text, "outer");
}

TEST(MessageRecorder, RecordsQuestionsApartAndAnswersNoUnlessTold) {
    platform::MessageRecorder recorder;
    EXPECT_FALSE(platform::askQuestion("Replace it ?", "Music Playlist"));
    // Sets the reply for questions asked from here on; the one above was already answered No, and
    // both are recorded.
    recorder.answerQuestions(true);
    EXPECT_TRUE(platform::askQuestion("Really ?", "Music Playlist"));
    ASSERT_EQ(recorder.questions().size(), 2u);
    EXPECT_EQ(recorder.questions()[1].text, "Really ?");
    EXPECT_EQ(recorder.questions()[1].caption, "Music Playlist");
    EXPECT_TRUE(recorder.messages().empty());
}

// Once the recorder that answered Yes is gone, nobody is left to ask.
TEST(Question, WithNobodyToAskTheAnswerIsNo) {
    {
        platform::MessageRecorder recorder;
        recorder.answerQuestions(true);
    }
    EXPECT_FALSE(platform::askQuestion("Replace it ?", "Music Playlist"));
}

}  // namespace
