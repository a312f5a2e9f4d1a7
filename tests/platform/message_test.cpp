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
    platform::showMessage("outer", "c");
    ASSERT_EQ(outer.messages().size(), 1u);
    EXPECT_EQ(outer.messages()[0].text, "outer");
}

}  // namespace
