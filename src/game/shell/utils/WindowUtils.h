#pragma once
// The window's size, captured once, and the conversions that depend on the screen.
#include "foundation/Geometry.h"

namespace pello::Utils {

// The director's window size captured at the toolbox instance's creation (NumberFormatUtils.h),
// in pixels on double-density screens.
CGSize winSize();
float winDimensionRatio();
CGRect transformRectToUICoords(CGRect rect);
float backgroundYToLocal(float y, int dockType);

} // namespace pello::Utils
