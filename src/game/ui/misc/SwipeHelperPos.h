#pragma once
// One point of a finger's trail and how long the finger has stayed there.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"

namespace pello {

class SwipeHelperPos : public Object {
  public:
    static Ref<SwipeHelperPos> swipePosWithPosition(CGPoint position) {
        return makeAutoreleased<SwipeHelperPos>(position);
    }
    explicit SwipeHelperPos(CGPoint position) : position_(position) {}

    CGPoint position() const { return position_; }
    float time() const { return time_; }
    void tick(float dt) { time_ += dt; }

  private:
    CGPoint position_;
    float time_ = 0;
};

} // namespace pello
