#pragma once
// A tower's body picture: left piece, a 7-unit centre strip, right piece, cut into three frames.
#include "game/gameplay/world/towers/VisualDescriptor.h"

namespace pello {

class AreaDescriptor : public VisualDescriptor {
  public:
    static constexpr float kCenterStripWidth = 7.0f; // layout units

    static Ref<AreaDescriptor> create() { return makeRef<AreaDescriptor>(); }
    // Widths in pixels, already multiplied by deviceScale; cuts the picture.
    void initWithDic(const Dictionary* dictionary, float leftWidth, float rightWidth);

    float leftWidth() const { return leftWidth_; }
    float rightWidth() const { return rightWidth_; }
    void splitAreaImageIntoSpriteFrames() const;

  private:
    float leftWidth_ = 0;
    float rightWidth_ = 0;
};

} // namespace pello
