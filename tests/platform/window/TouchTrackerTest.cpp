// Fingers become touches with stable identity and phases in order.
#include "platform/window/TouchTracker.h"
#include "platform/views/UIView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Feeds finger events with made-up ids, places and times into a TouchTracker and checks what
// reaches the view. RecordingView overrides the four touch methods and sends them all through
// record(), which appends one Delivery per call, so the log shows order, grouping and touch
// identity. Times are passed in by hand, so tap counting does not depend on how fast the test
// runs.
struct Delivery {
    std::string phase;
    std::vector<UITouch*> touches;
    std::size_t allTouches;
};

class RecordingView : public UIView {
  public:
    RecordingView() : UIView(CGRectMake(0, 0, 1024, 768)) {}
    void touchesBegan(const TouchSet& t, UIEvent* e) override { record("began", t, e); }
    void touchesMoved(const TouchSet& t, UIEvent* e) override { record("moved", t, e); }
    void touchesEnded(const TouchSet& t, UIEvent* e) override { record("ended", t, e); }
    void touchesCancelled(const TouchSet& t, UIEvent* e) override { record("cancelled", t, e); }
    std::vector<Delivery> log;

  private:
    void record(const char* phase, const TouchSet& touches, UIEvent* event) {
        // The count is taken during the call and covers the whole event, which may hold more
        // touches than the set being delivered.
        Delivery d{phase, {}, event->allTouches().count()};
        for (UITouch* t : touches)
            d.touches.push_back(t);
        log.push_back(d);
    }
};
} // namespace

TEST(TouchTrackerTest, OneTouchObjectFollowsAFingerThroughItsPhases) {
    auto view = makeRef<RecordingView>();
    TouchTracker tracker(view);
    tracker.fingerDown(7, {10, 20}, 1.0);
    // Holding a reference keeps the touch readable after the lift, when the tracker no longer
    // counts it as active.
    Ref<UITouch> touch = tracker.touchForFinger(7);
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->phase(), UITouchPhase::Began);
    EXPECT_EQ(touch->view(), view.get());
    tracker.fingerMoved(7, {15, 25}, 1.1);
    EXPECT_EQ(touch->phase(), UITouchPhase::Moved);
    EXPECT_EQ(touch->locationInView(), (CGPoint{15, 25}));
    // The previous place is that of the last delivery, here where the finger went down.
    EXPECT_EQ(touch->previousLocationInView(view), (CGPoint{10, 20}));
    tracker.fingerUp(7, {16, 26}, 1.2);
    EXPECT_EQ(touch->phase(), UITouchPhase::Ended);
    EXPECT_EQ(tracker.activeCount(), 0u);

    ASSERT_EQ(view->log.size(), 3u);
    const char* phases[] = {"began", "moved", "ended"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view->log[i].phase, phases[i]);
        ASSERT_EQ(view->log[i].touches.size(), 1u);
        EXPECT_EQ(view->log[i].touches[0], touch.get()) << "the same object in every phase";
    }
    // Moves and lifts of a finger that is not down are dropped.
    tracker.fingerMoved(7, {1, 1}, 1.3);
    tracker.fingerUp(7, {1, 1}, 1.3);
    EXPECT_EQ(view->log.size(), 3u);
}

TEST(TouchTrackerTest, TwoFingersAreTwoTouchesOnlyWithMultiTouch) {
    auto view = makeRef<RecordingView>();
    TouchTracker tracker(view);
    tracker.fingerDown(1, {1, 1}, 0);
    tracker.fingerDown(2, {100, 100}, 0);
    EXPECT_EQ(tracker.activeCount(), 1u) << "a view without multi-touch sees the first finger only";

    view->setMultipleTouchEnabled(true);
    // The finger has to go down again: the earlier attempt was dropped, and enabling multi-touch
    // does not bring it back.
    tracker.fingerDown(2, {100, 100}, 0);
    ASSERT_EQ(tracker.activeCount(), 2u);
    EXPECT_NE(tracker.touchForFinger(1), tracker.touchForFinger(2));
    EXPECT_EQ(view->log.back().allTouches, 2u) << "the event lists every touch that is down";

    // Focus loss cancels both in one delivery.
    tracker.cancelAll(1);
    EXPECT_EQ(view->log.back().phase, "cancelled");
    EXPECT_EQ(view->log.back().touches.size(), 2u);
    EXPECT_EQ(tracker.activeCount(), 0u);
    EXPECT_EQ(view->log.back().touches[0]->phase(), UITouchPhase::Cancelled);
}

TEST(TouchTrackerTest, QuickRepeatedTapsCountUp) {
    auto view = makeRef<RecordingView>();
    TouchTracker tracker(view);
    // The second tap lands 2 points across and 1 down from the first, 0.2 s later, and counts as
    // 2. The fourth is quick enough but far away, and the fifth is in the same place but 1.5 s
    // later, so each starts again at 1.
    struct Case {
        CGPoint at;
        double time;
        unsigned taps;
    } cases[] = {{{50, 50}, 0.0, 1},
                 {{52, 51}, 0.2, 2},
                 {{52, 51}, 0.4, 3},
                 {{300, 300}, 0.5, 1},
                 {{300, 300}, 2.0, 1}};
    for (const Case& c : cases) {
        tracker.fingerDown(1, c.at, c.time);
        // Read while the finger is down, because the tracker is asked for the touch by its finger.
        EXPECT_EQ(tracker.touchForFinger(1)->tapCount(), c.taps) << c.time;
        tracker.fingerUp(1, c.at, c.time + 0.05);
    }
}

TEST(TouchTrackerTest, WithoutAViewNothingIsDeliveredButPhasesStillRun) {
    // Without a view the tracker still makes a touch on the way down and lets it go on the way up.
    TouchTracker tracker;
    tracker.fingerDown(3, {5, 5}, 0);
    ASSERT_TRUE(tracker.touchForFinger(3));
    tracker.fingerUp(3, {5, 5}, 0.1);
    EXPECT_EQ(tracker.activeCount(), 0u);
}
