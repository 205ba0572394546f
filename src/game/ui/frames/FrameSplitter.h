#pragma once
// The shell's way to HorizontalStrechFrame::splitFrame (made by name from the class registry).
#include "foundation/objects/Object.h"
#include "game/shell/interfaces/FrameSplitterInterface.h"

namespace pello {

class FrameSplitter : public Object, public FrameSplitterInterface {
  public:
    bool splitFrame(const std::string& frameName, float leftX, float rightX) override;
};

} // namespace pello
