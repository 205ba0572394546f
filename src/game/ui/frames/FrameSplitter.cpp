/*
 * Splits a named frame at two x positions and answers whether any pieces came out.
 */
#include "game/ui/frames/FrameSplitter.h"

#include "game/ui/frames/HorizontalStrechFrame.h"

namespace pello {

bool FrameSplitter::splitFrame(const std::string& frameName, float leftX, float rightX) {
    return !HorizontalStrechFrame::splitFrame(frameName, leftX, rightX).empty();
}

} // namespace pello
