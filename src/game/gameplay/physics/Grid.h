#pragma once
// A grid of game units over the run, drawn while the developer's grid switch is on. Lines whose
// whole-pixel coordinate is a multiple of 5 are white, the others faint grey.
#include "orrery/nodes/CCNode.h"

#include <vector>

namespace pello {

class Grid : public CCNode {
  public:
    struct Line {
        CGPoint from;
        CGPoint to;
        ccColor4B color;
    };

    void draw() override;
    // The lines for a view of `viewSize` (window size / zoom), the parent's x and the grid's own y.
    static std::vector<Line> lines(CGSize viewSize, float parentX, float ownY);
};

} // namespace pello
