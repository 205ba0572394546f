#pragma once
// PROVISIONAL: stands in for the platform touch until the platform layer's touch lands.
#include "foundation/Geometry.h"
#include "foundation/Object.h"

#include <vector>

class CCTouch : public Object {
  public:
    CGPoint locationInView() const { return location_; }
    void setLocationInView(CGPoint p) { location_ = p; }

  private:
    CGPoint location_;
};
class CCTouchEvent;
using CCTouchSet = std::vector<CCTouch*>;
