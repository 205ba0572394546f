#pragma once
// Cuts a stretchable image of a sprite sheet into the three pieces of a three-slice frame (the
// UI toolkit does it; the shell knows which images and where to cut).
#include <string>

namespace pello {

class FrameSplitterInterface {
  public:
    virtual ~FrameSplitterInterface() = default;
    // Cuts in texture pixels from the frame's left edge; answers whether the frame was split.
    virtual bool splitFrame(const std::string& frameName, float leftX, float rightX) = 0;
};

} // namespace pello
