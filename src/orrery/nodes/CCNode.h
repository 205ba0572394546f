#pragma once
// The base of everything the engine draws or that holds drawn things. A node has one parent (not
// held) and holds its children, ordered by z order and, among equal z orders, by insertion. It
// caches its node-to-parent transform, the inverse and the GL matrix, each rebuilt lazily after
// a geometry change. It is also the front through which actions run and operations are
// scheduled; both are paused while the node is off the stage.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"
#include "orrery/director/CCTimer.h"
#include "orrery/support/ccTypes.h"

#include <GLES/gl.h>

#include <cstdint>
#include <string>

class CCAction;
class CCArray;
class CCCamera;
class CCGridBase;
class UITouch;

class CCNode : public Object {
  public:
    // A new node, released when the current event ends unless held.
    static Ref<CCNode> node();
    CCNode();
    ~CCNode() override;

    std::string description() const override;

    // Geometry. Point and pixel quantities are the same numbers.
    float rotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    float scaleX() const { return scaleX_; }
    virtual void setScaleX(float scale);
    float scaleY() const { return scaleY_; }
    virtual void setScaleY(float scale);
    // Both factors; reading it while they differ is a programmer error.
    float scale() const;
    virtual void setScale(float scale);
    const CGPoint& position() const { return position_; }
    // Inline: a batched sprite's setter calls it for every move.
    virtual void setPosition(CGPoint position) {
        position_ = position;
        setTransformDirty();
    }
    // Points and pixels are the same numbers: one field holds both.
    const CGPoint& positionInPixels() const { return position_; }
    virtual void setPositionInPixels(CGPoint position);
    float skewX() const { return skewX_; }
    virtual void setSkewX(float degrees);
    float skewY() const { return skewY_; }
    virtual void setSkewY(float degrees);
    bool visible() const { return visible_; }
    virtual void setVisible(bool visible);
    const CGPoint& anchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(CGPoint anchor);
    const CGPoint& anchorPointInPixels() const { return anchorPointInPixels_; }
    bool isRelativeAnchorPoint() const { return isRelativeAnchorPoint_; }
    virtual void setIsRelativeAnchorPoint(bool relative);
    const CGSize& contentSize() const { return contentSize_; }
    virtual void setContentSize(CGSize size);
    const CGSize& contentSizeInPixels() const { return contentSizeInPixels_; }
    void setContentSizeInPixels(CGSize size);
    float vertexZ() const { return vertexZ_; }
    virtual void setVertexZ(float z);
    CGRect boundingBox();
    CGRect boundingBoxInPixels();

    // The camera, created on first request.
    CCCamera* camera();
    CCGridBase* grid() const;
    void setGrid(CCGridBase* grid);

    int zOrder() const { return zOrder_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    virtual void* userData() const { return userData_; }
    virtual void setUserData(void* data) { userData_ = data; }
    CCNode* parent() const { return parent_; }
    virtual void setParent(CCNode* parent) { parent_ = parent; }
    // Children ordered by z order; none until the first child is added.
    CCArray* children() const { return children_.get(); }
    virtual bool isRunning() const { return isRunning_; }

    // The tree.
    void addChild(CCNode* child);
    void addChild(CCNode* child, int z);
    virtual void addChild(CCNode* child, int z, int tag);
    CCNode* getChildByTag(int tag) const;
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(CCNode* child, bool cleanup);
    void removeChildByTag(int tag, bool cleanup);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(CCNode* child, int z);

    // Drawing: `draw` draws the node itself in node space; `visit` draws the subtree.
    virtual void draw();
    virtual void visit();
    // Applies the node's matrix, depth offset and camera to the current GL matrix.
    void transform();
    void transformAncestors();

    CGAffineTransform nodeToParentTransform();
    CGAffineTransform parentToNodeTransform();
    CGAffineTransform nodeToWorldTransform();
    CGAffineTransform worldToNodeTransform();
    CGPoint convertToNodeSpace(CGPoint worldPoint);
    CGPoint convertToWorldSpace(CGPoint nodePoint);
    CGPoint convertToNodeSpaceAR(CGPoint worldPoint);
    CGPoint convertToWorldSpaceAR(CGPoint nodePoint);
    // Through the director: to the view's coordinates, and from a touch in its view.
    CGPoint convertToWindowSpace(CGPoint nodePoint);
    CGPoint convertTouchToNodeSpace(const UITouch* touch);
    CGPoint convertTouchToNodeSpaceAR(const UITouch* touch);

    // Lifecycle, sent by the director to the running scene and passed on to every child.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops every action and removes every scheduled operation of the node and its subtree.
    virtual void cleanup();

    // Actions, through the single action manager.
    CCAction* runAction(CCAction* action);
    virtual void stopAllActions();
    void stopAction(CCAction* action);
    void stopActionByTag(int tag);
    CCAction* getActionByTag(int tag);
    unsigned numberOfRunningActions();

    // Scheduling, through the single scheduler. Operations are made with
    // CC_SCHEDULE_SELECTOR(this, MyNode::method).
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // Called every frame after scheduleUpdate; does nothing unless replaced.
    virtual void update(float dt) {}
    void schedule(const SEL_SCHEDULE& selector);
    void schedule(const SEL_SCHEDULE& selector, float interval);
    void unschedule(const std::string& selectorName);
    void unschedule(const SEL_SCHEDULE& selector) { unschedule(selector.name); }
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

  protected:
    // Around a visit's drawing: saves the GL matrix, starts an active grid and applies the
    // transform; `endVisit` finishes the grid and restores the matrix.
    void beginVisit();
    void endVisit();
    void setTransformDirty() { isTransformDirty_ = isInverseDirty_ = isTransformGLDirty_ = true; }

    // What a moving sprite's frame reads and writes sits in the node's first cache line, behind the
    // object's header: the geometry the transform is made of, the node's dirty bits and a
    // batched sprite's own flags (kept here for CCSprite so that moving it touches no other line).
    float rotation_ = 0;
    float scaleX_ = 1;
    float scaleY_ = 1;
    CGPoint position_;
    float skewX_ = 0;
    float skewY_ = 0;
    CGPoint anchorPointInPixels_;
    float vertexZ_ = 0;
    bool visible_ = true;
    bool isTransformDirty_ : 1 = true;
    bool isInverseDirty_ : 1 = true;
    bool isTransformGLDirty_ : 1 = true;
    // CCSprite's: its quad must be recomputed; so must its children's; it draws through a batch
    // node; it has sprite children; its corners are kept in the atlas only; its colours or
    // texture coordinates changed since the atlas last took them.
    bool spriteDirty_ : 1 = false;
    bool spriteRecursiveDirty_ : 1 = false;
    bool spriteUsesBatchNode_ : 1 = false;
    bool spriteHasChildren_ : 1 = false;
    bool spriteCornersInAtlas_ : 1 = false;
    bool spriteQuadChanged_ : 1 = false;
    bool isRunning_ = false;
    // Compared by a batched sprite's transform with its batch node.
    CCNode* parent_ = nullptr; // not held: the parent holds this node

    // Read while drawing or touching, not while moving.
    bool isRelativeAnchorPoint_ = true;
    int zOrder_ = 0;
    int tag_ = kCCInvalidTag;
    CGPoint anchorPoint_;
    CGSize contentSize_;
    CGSize contentSizeInPixels_;
    CGAffineTransform transform_;
    CGAffineTransform inverse_;
    GLfloat transformGL_[16] = {};
    Ref<CCCamera> camera_;
    Ref<CCGridBase> grid_;
    Ref<CCArray> children_;
    void* userData_ = nullptr; // not held

  private:
    void insertChild(CCNode* child, int z);
    void detachChild(CCNode* child, bool doCleanup);
    void setZOrder(int z) { zOrder_ = z; }
};
