/*
 * Moves children at rates of their own by keeping a record of ratio and offset beside the node's
 * usual child list. Adding and removing must change both lists together, since the records point
 * at children without holding them. Before the children are drawn, visit places them again if the
 * node's summed position has changed.
 */
#include "orrery/extras/nodes/CCParallaxNode.h"

#include "foundation/Assert.h"
#include "orrery/support/ccUtils.h"

#include <algorithm>

Ref<CGPointObject> CGPointObject::pointWithCGPoint(CGPoint ratio, CGPoint offset) {
    return ccAutoreleased(makeRef<CGPointObject>(ratio, offset));
}

Ref<CCParallaxNode> CCParallaxNode::node() {
    return ccAutoreleased(makeRef<CCParallaxNode>());
}

CCParallaxNode::CCParallaxNode() {
    parallaxArray_.reserve(5);
}

CCParallaxNode::~CCParallaxNode() = default;

void CCParallaxNode::addChild(CCNode* child, int z, CGPoint ratio, CGPoint offset) {
    PELLO_ASSERT(child != nullptr, kCCParallaxNodeSource, "Argument must be non-nil");
    Ref<CGPointObject> record = CGPointObject::pointWithCGPoint(ratio, offset);
    record->setChild(child);
    parallaxArray_.push_back(record);
    child->setPosition(CGPoint{offset.x + ratio.x * position_.x, offset.y + ratio.y * position_.y});
    // The qualified call goes straight to the base; this class's own override with a tag refuses
    // every child.
    CCNode::addChild(child, z, child->tag());
}

void CCParallaxNode::addChild(CCNode* child, int z, int tag) {
    assertionFailure(kCCParallaxNodeSource,
                     "ParallaxNode: use addChild:z:parallaxRatio:positionOffset instead");
}

// The record goes first, while the child is surely alive. A child without a record is still passed
// to the base.
void CCParallaxNode::removeChild(CCNode* child, bool cleanup) {
    auto found = std::find_if(parallaxArray_.begin(), parallaxArray_.end(),
                              [child](const Ref<CGPointObject>& record) { return record->child() == child; });
    if (found != parallaxArray_.end()) parallaxArray_.erase(found);
    CCNode::removeChild(child, cleanup);
}

void CCParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
    while (!parallaxArray_.empty())
        parallaxArray_.pop_back();
    CCNode::removeAllChildrenWithCleanup(cleanup);
}

CGPoint CCParallaxNode::absolutePosition() const {
    CGPoint sum = position_;
    for (const CCNode* node = parent_; node; node = node->parent()) {
        sum.x += node->position().x;
        sum.y += node->position().y;
    }
    return sum;
}

void CCParallaxNode::visit() {
    const CGPoint absolute = absolutePosition();
    if (!positioned_ || absolute.x != lastPosition_.x || absolute.y != lastPosition_.y) {
        for (const Ref<CGPointObject>& record : parallaxArray_) {
            const CGPoint ratio = record->ratio(), offset = record->offset();
            // The node's position is subtracted because drawing adds it back. At x = 100 with
            // ratio 0.5 and offset 10 the child gets 50 - 100 + 10 = -40 and appears at 60, which
            // is 10 + 0.5 * 100.
            record->child()->setPosition(CGPoint{absolute.x * ratio.x - absolute.x + offset.x,
                                                 absolute.y * ratio.y - absolute.y + offset.y});
        }
        lastPosition_ = absolute;
        positioned_ = true;
    }
    CCNode::visit();
}
