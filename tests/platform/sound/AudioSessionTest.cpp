/*
 * Drives the process-wide audio session through its settings, simulated interruptions and
 * simulated activation failures. The session is one shared object, so the fixture resets it before
 * and after each test. Interruptions are raised by hand and observed through a delegate that
 * writes down the calls in order.
 */
#include "platform/sound/AudioSession.h"

#include <gtest/gtest.h>

namespace {
struct RecordingDelegate : AudioSessionDelegate {
    std::vector<std::string> calls;
    void beginInterruption() override { calls.push_back("begin"); }
    void endInterruptionWithFlags(unsigned flags) override {
        calls.push_back("end " + std::to_string(flags));
    }
};

class AudioSessionTest : public ::testing::Test {
  protected:
    void SetUp() override { session->resetForTesting(); }
    // A test's delegate is a local of its body and is already gone when this runs, so the session
    // must drop its pointer before anything can call through it.
    void TearDown() override {
        session->setDelegate(nullptr);
        session->resetForTesting();
    }
    AudioSession* session = AudioSession::sharedInstance();
};
} // namespace

TEST_F(AudioSessionTest, KeepsCategoryAndModeAndHearsNoOtherAudio) {
    EXPECT_TRUE(session->setCategory(kAudioSessionCategoryPlayback));
    EXPECT_EQ(session->category(), kAudioSessionCategoryPlayback);
    EXPECT_TRUE(session->setMode("AVAudioSessionModeGameChat"));
    EXPECT_EQ(session->mode(), "AVAudioSessionModeGameChat");
    // An empty category is refused, and the one set before stays.
    EXPECT_FALSE(session->setCategory(""));
    EXPECT_EQ(session->category(), kAudioSessionCategoryPlayback);
    EXPECT_FALSE(session->isOtherAudioPlaying());
    EXPECT_EQ(session->currentRoute(), "Speaker");
}

TEST_F(AudioSessionTest, InterruptionsReachTheDelegate) {
    RecordingDelegate delegate;
    session->setDelegate(&delegate);
    session->raiseInterruptionBegin();
    EXPECT_FALSE(session->isActive());
    session->raiseInterruptionEnd(kAudioSessionInterruptionFlagShouldResume);
    session->raiseInterruptionEnd(0);
    // "end 1" shows that the should-resume flag has the value 1 and reaches the delegate
    // unchanged.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"begin", "end 1", "end 0"}));
}

TEST_F(AudioSessionTest, ActivationFailsOnlyAsOftenAsAsked) {
    session->setActive(false);
    session->failNextActivationsForTesting(2);
    EXPECT_FALSE(session->setActive(true));
    EXPECT_FALSE(session->setActive(true));
    EXPECT_TRUE(session->setActive(true));
    EXPECT_TRUE(session->isActive());
    // Deactivating counts as an attempt too: one setActive(false), two failures and one success
    // make 4.
    EXPECT_EQ(session->activationAttempts(), 4);
}
