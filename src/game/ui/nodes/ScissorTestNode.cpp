#include "game/ui/nodes/ScissorTestNode.h"
#include "orrery/director/CCFrameDamage.h"

#include "orrery/director/CCDirectorIOS.h"
#include <GLES/gl.h>

namespace pello {

Ref<ScissorTestNode> ScissorTestNode::scissorNodeWithRect(CGRect rect) {
    return makeAutoreleased<ScissorTestNode>(rect);
}

ScissorBox ScissorTestNode::boxFor(float x0, float y0, float w, float h, CGSize window, int orientation) {
    const float W = window.width, H = window.height;
    auto box = [](float x, float y, float bw, float bh) {
        return ScissorBox{int(x), int(y), int(bw), int(bh)};
    };
    switch (orientation) {
    case 4:
        return box(H - h - y0, x0, h, w);
    case 3:
        // Every device turns the box the same way: the window's width minus the rectangle's
        // right edge is the distance from the rotated bottom, low-end devices included.
        return box(y0, W - w - x0, h, w);
    case 2:
        return box(W - w - x0, H - h - y0, w, h);
    default:
        return box(x0, y0, w, h);
    }
}

ScissorBox ScissorTestNode::currentBox() {
    CGPoint a = convertToWorldSpaceAR(clipRect_.origin);
    CGPoint b = convertToWorldSpaceAR(
        CGPointMake(clipRect_.origin.x + clipRect_.size.width, clipRect_.origin.y + clipRect_.size.height));
    CCDirector* director = CCDirector::sharedDirector();
    auto* ios = dynamic_cast<CCDirectorIOS*>(director);
    int orientation = ios ? static_cast<int>(ios->deviceOrientation()) : 1;
    return boxFor(a.x, a.y, b.x - a.x, b.y - a.y, director->winSize(), orientation);
}

void ScissorTestNode::visit() {
    if (!visible()) return;
    ScissorBox box = currentBox();
    // Within the frame's redrawn box, if the frame is drawn in part.
    CCScissorScope scissor(box.x, box.y, box.width, box.height);
    CCNode::visit();
}

} // namespace pello
