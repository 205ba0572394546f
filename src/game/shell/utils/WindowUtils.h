#pragma once
// The window's size, captured once, and the conversions that depend on the screen.
#include "foundation/Geometry.h"

namespace pello {

class WindowUtils {
  public:
    // The director's window size captured at the toolbox instance's creation, in pixels on
    // double-density screens.
    static CGSize winSize();
    static float winDimensionRatio();
    static CGRect transformRectToUICoords(CGRect rect);
    static float backgroundYToLocal(float y, int dockType);

  protected:
    WindowUtils();

  private:
    CGSize realWinSize_;
};

} // namespace pello
