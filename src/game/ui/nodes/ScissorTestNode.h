#pragma once
// Clips everything its children draw to a rectangle with the GL scissor test, turning the
// rectangle with the director's device orientation (the credits' scrolling text, the consumable
// buttons).
#include "orrery/nodes/CCNode.h"

namespace pello {

// A scissor box in window pixels, whole numbers.
struct ScissorBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScissorBox&) const = default;
};

class ScissorTestNode : public CCNode {
  public:
    static Ref<ScissorTestNode> scissorNodeWithRect(CGRect rect);
    explicit ScissorTestNode(CGRect rect = CGRectZero) : clipRect_(rect) {}

    // In the node's coordinates, measured from its anchor point.
    CGRect clipRect() const { return clipRect_; }
    void setClipRect(CGRect rect) { clipRect_ = rect; }

    void visit() override;

    // The box for a rectangle at (x0, y0) of w x h in world space, in a window of W x H, for the
    // director's orientation (1 to 4).
    static ScissorBox boxFor(float x0, float y0, float w, float h, CGSize window, int orientation);
    // The box of this node's rectangle under the current director.
    ScissorBox currentBox();

  private:
    CGRect clipRect_;
};

} // namespace pello
