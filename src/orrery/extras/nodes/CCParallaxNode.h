#pragma once
// A node whose children move at their own rates when it (or an ancestor) moves: each child has a
// ratio and an offset, and before a visit in which the node's absolute position changed, every
// child is placed at offset + ratio x that position on the screen (for ancestors that only
// translate). Ratio (1, 1) moves with the node, (0, 0) stays put.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"
#include "orrery/nodes/CCNode.h"

#include <vector>

inline constexpr const char* kCCParallaxNodeSource = "libs/Orrery/CCParallaxNode";

class CGPointObject : public Object {
  public:
    static Ref<CGPointObject> pointWithCGPoint(CGPoint ratio, CGPoint offset);
    CGPointObject(CGPoint ratio, CGPoint offset) : ratio_(ratio), offset_(offset) {}

    CGPoint ratio() const { return ratio_; }
    void setRatio(CGPoint ratio) { ratio_ = ratio; }
    CGPoint offset() const { return offset_; }
    void setOffset(CGPoint offset) { offset_ = offset; }
    CCNode* child() const { return child_; }
    void setChild(CCNode* child) { child_ = child; }

  private:
    CGPoint ratio_;
    CGPoint offset_;
    CCNode* child_ = nullptr; // not held: the parallax node's children hold it
};

class CCParallaxNode : public CCNode {
  public:
    // Released when the current event ends.
    static Ref<CCParallaxNode> node();
    CCParallaxNode();
    ~CCParallaxNode() override;

    void addChild(CCNode* child, int z, CGPoint ratio, CGPoint offset);
    // Refused: a child needs a ratio and an offset.
    void addChild(CCNode* child, int z, int tag) override;
    using CCNode::addChild;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void visit() override;

    // The sum of the node's position and every ancestor's.
    CGPoint absolutePosition() const;
    const std::vector<Ref<CGPointObject>>& parallaxArray() const { return parallaxArray_; }

  private:
    std::vector<Ref<CGPointObject>> parallaxArray_;
    CGPoint lastPosition_;
    // Until the first repositioning there is no last position to compare with (a sentinel
    // position would be a real place the node could stand at).
    bool positioned_ = false;
};
