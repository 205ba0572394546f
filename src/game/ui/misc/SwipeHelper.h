#pragma once
// Follows one finger: a screen feeds it positions and frame times and asks for the recent swipe
// velocity and whether the touch so far is a click. The part of the trail that is too old, or
// that ended in a long pause, is forgotten.
#include "game/ui/misc/SwipeHelperPos.h"

#include <vector>

namespace pello {

class SwipeHelper : public Object {
  public:
    static Ref<SwipeHelper> swipeHelper() { return makeAutoreleased<SwipeHelper>(); }

    void setTouchPos(CGPoint position);
    void tick(float dt);
    // Points per second; (0, 0) without points.
    CGPoint swipeDirection();
    bool isClick() const { return isClick_; }
    void clear();
    void disableClick() { isClick_ = false; }

    float maxTimeInNode() const { return maxTimeInNode_; }
    void setMaxTimeInNode(float seconds) { maxTimeInNode_ = seconds; }
    float totalTime() const { return totalTime_; }
    void setTotalTime(float seconds) { totalTime_ = seconds; }
    const std::vector<Ref<SwipeHelperPos>>& points() const { return points_; }

  private:
    void removeLongNodes();

    std::vector<Ref<SwipeHelperPos>> points_;
    bool isClick_ = true;
    float maxTimeInNode_ = 0.3f;
    float totalTime_ = 1.0f;
};

} // namespace pello
