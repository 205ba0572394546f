/*
 * Checks that a pause is held by named entries, each with its own flags for input, time and looped
 * sounds, and that a channel stays paused while at least one entry holds it. The tests drive a new
 * PauseSystem through pause and unpause and compare the notifications posted on the way; one also
 * reads the calls that reached the recording game layer. That layer is registered with the manager
 * before the first pause and removed before the fixture destroys it. Callbacks belong to entries
 * and run on unpause, but not on clearing.
 */
#include "game/shell/ShellTestSupport.h"

#include "game/shell/Manager.h"
#include "game/shell/screens/PauseSystem.h"

using namespace pello;

namespace {
class InputRecorder : public GameLayerInterface {
  public:
    std::string filename() const override { return ""; }
    void setInputPause(bool paused) override { calls.push_back(paused); }
    void setWorldGravity(float) override {}
    // Kept in order of arrival, so a test sees both how often input was switched and which way.
    std::vector<bool> calls;
};
} // namespace

class PauseSystemTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Manager::sharedManager()->setGameLayer(&layer_);
        recordNotifications();
    }
    void TearDown() override {
        // The layer is a member of this fixture, so the manager must let go of it before the
        // fixture is destroyed.
        Manager::sharedManager()->setGameLayer(nullptr);
        ShellTest::TearDown();
    }
    InputRecorder layer_;
    Ref<PauseSystem> pauses_ = PauseSystem::create();
};

TEST_F(PauseSystemTest, ChannelsStayPausedWhileAnyEntryHoldsThem) {
    pauses_->pause("A", true, false, false);
    pauses_->pause("B", true, true, false);
    // Both entries hold input, yet its change is posted once: B finds the channel already paused
    // and adds only time.
    EXPECT_EQ(posted_, (std::vector<std::string>{"InputPauseChanged", "TimePauseChanged"}));
    posted_.clear();
    pauses_->unpause("A");
    EXPECT_TRUE(posted_.empty());
    EXPECT_TRUE(pauses_->isInputPaused());
    pauses_->unpause("B");
    EXPECT_EQ(posted_, (std::vector<std::string>{"InputPauseChanged", "TimePauseChanged"}));
    // Two pauses and two releases reach the layer as two calls: true when A first holds input,
    // false when B, the last holder, lets go.
    EXPECT_EQ(layer_.calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(pauses_->isTimePaused());
}

TEST_F(PauseSystemTest, RepeatedRequestReplacesTheEntrysFlags) {
    pauses_->pause("A", true, true, true);
    posted_.clear();
    // The second request under the same name overwrites the first. Only the input flag differs, so
    // only that channel is posted.
    pauses_->pause("A", false, true, true);
    EXPECT_FALSE(pauses_->isInputPaused());
    EXPECT_TRUE(pauses_->isPauseIdActive("A"));
    EXPECT_EQ(posted_, std::vector<std::string>{"InputPauseChanged"});
    // An entry that holds no channel still counts as active under its name.
    pauses_->pause("idle", false, false, false);
    EXPECT_TRUE(pauses_->isPauseIdActive("idle"));
}

TEST_F(PauseSystemTest, CallbacksRunOnReleaseWhileTheEntryIsInForce) {
    std::vector<std::string> seen;
    // The callback asks for the time pause at the moment it runs, which shows whether its entry
    // still counts by then.
    pauses_->pause("PauseLayer", true, true, false, VoidSelector([&] {
                       seen.push_back(pauses_->isTimePaused() ? "time paused" : "time running");
                   }));
    // A plain request keeps the stored callback; an unknown release runs nothing.
    pauses_->pause("PauseLayer", true, true, false);
    pauses_->unpause("never requested");
    EXPECT_TRUE(seen.empty());
    posted_.clear();
    pauses_->unpause("PauseLayer");
    EXPECT_EQ(seen, std::vector<std::string>{"time paused"});
    EXPECT_EQ(posted_, (std::vector<std::string>{"InputPauseChanged", "TimePauseChanged"}));
    // The entry is already gone, so a second release does not run the callback again.
    pauses_->unpause("PauseLayer");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(PauseSystemTest, ClearingRunsNoCallbackButPostsEveryReleasedChannel) {
    int calls = 0;
    pauses_->pause("menu", true, false, true, VoidSelector([&] { ++calls; }));
    pauses_->pause("tutorial", false, true, false);
    posted_.clear();
    pauses_->clearAllPauseEntries();
    EXPECT_EQ(calls, 0);
    // Input and looped sounds come from the first entry and time from the second; each released
    // channel is posted once.
    EXPECT_EQ(posted_, (std::vector<std::string>{"InputPauseChanged", "TimePauseChanged",
                                                 "LoopedSoundsPauseChanged"}));
    EXPECT_FALSE(pauses_->isPauseIdActive("menu"));
    EXPECT_FALSE(pauses_->isLoopedSoundsPaused());
}
