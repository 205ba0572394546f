#pragma once
// A tower's lift picture: left piece, stretchable centre, right piece, plus the lift's own
// terminator picture.
#include "game/gameplay/world/towers/VisualDescriptor.h"

namespace pello {

class PlatformDescriptor : public VisualDescriptor {
  public:
    static Ref<PlatformDescriptor> create() { return makeRef<PlatformDescriptor>(); }
    // Widths in pixels, already multiplied by deviceScale; cuts the picture.
    void initWithDic(const Dictionary* dictionary, float leftWidth, float rightWidth,
                     VisualDescriptor* terminator);

    float leftWidth() const { return leftWidth_; }
    float rightWidth() const { return rightWidth_; }
    VisualDescriptor* terminatorDesc() const { return terminatorDesc_.get(); }
    void setTerminatorDesc(VisualDescriptor* terminator) { terminatorDesc_ = terminator; }
    void splitAreaImageIntoSpriteFrames() const;

  private:
    float leftWidth_ = 0;
    float rightWidth_ = 0;
    Ref<VisualDescriptor> terminatorDesc_;
};

} // namespace pello
