/*
 * Implements a tree of nodes that is drawn, entered, exited and cleaned up recursively. Geometry
 * setters only mark the cached matrices dirty; each cache is rebuilt when next asked for, while
 * conversions to and from world space multiply up the parent chain on every call. Adding and
 * removing children keeps the sorted list, the parent link and the running state in step. Actions
 * and scheduled operations are registered with shared managers under this node as target, and
 * start out paused if it is not running.
 */
#include "orrery/nodes/CCNode.h"

#include "foundation/Assert.h"
#include "orrery/actions/CCAction.h"
#include "orrery/actions/CCActionManager.h"
#include "orrery/director/CCDirector.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/nodes/CCCamera.h"
#include "orrery/nodes/CCGridBase.h"
#include "orrery/support/CCArray.h"
#include "orrery/support/ccMacros.h"
#include "orrery/support/ccUtils.h"
#include "platform/window/UITouch.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr const char* kCCNodeSource = "libs/Orrery/CCNode";

// M·X: X applied first, then M.
CGAffineTransform multiply(const CGAffineTransform& m, const CGAffineTransform& x) {
    // Order matters: a move by (10, 0) as m with a scale of 2 as x sends (1, 0) to (12, 0);
    // swapped, the result is (22, 0).
    return CGAffineTransform{m.a * x.a + m.c * x.b,          m.b * x.a + m.d * x.b,
                             m.a * x.c + m.c * x.d,          m.b * x.c + m.d * x.d,
                             m.a * x.tx + m.c * x.ty + m.tx, m.b * x.tx + m.d * x.ty + m.ty};
}

void translate(CGAffineTransform& m, float x, float y) {
    // Equals multiply with a pure translation on the right, so the offset is measured in m's own
    // axes: if m scales by 2, a move by (3, 0) adds 6 to tx.
    m.tx = m.a * x + m.c * y + m.tx;
    m.ty = m.b * x + m.d * y + m.ty;
}

// The platform's inversion: a transform without an inverse comes back unchanged.
CGAffineTransform invert(const CGAffineTransform& t) {
    float determinant = t.a * t.d - t.b * t.c;
    // A scale factor of 0 leads here, for example. The comparison is exact, so a merely tiny scale
    // is still inverted, with very large results.
    if (determinant == 0) return t;
    return CGAffineTransform{t.d / determinant,
                             -t.b / determinant,
                             -t.c / determinant,
                             t.a / determinant,
                             (t.c * t.ty - t.d * t.tx) / determinant,
                             (t.b * t.tx - t.a * t.ty) / determinant};
}

CGPoint apply(CGPoint p, const CGAffineTransform& t) {
    return CGPoint{t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty};
}

// The 4x4 column-major GL matrix of an affine transform.
void affineToGL(const CGAffineTransform& t, GLfloat* m) {
    // Column-major means element (row, column) sits at column * 4 + row, which puts the
    // translation at 12 and 13. The 1 at index 10 passes z through unchanged.
    m[2] = m[3] = m[6] = m[7] = m[8] = m[9] = m[11] = m[14] = 0;
    m[10] = m[15] = 1;
    m[0] = t.a;
    m[4] = t.c;
    m[12] = t.tx;
    m[1] = t.b;
    m[5] = t.d;
    m[13] = t.ty;
}
} // namespace

Ref<CCNode> CCNode::node() {
    return makeAutoreleased<CCNode>();
}

CCNode::CCNode() = default;

CCNode::~CCNode() {
    camera_ = nullptr;
    grid_ = nullptr;
    // Children outlive nothing of this node: they only lose their parent, without notifications.
    if (children_) {
        // A child that something else still holds lives on, and its plain parent pointer would
        // dangle if it were not cleared here.
        for (Object* child : *children_)
            static_cast<CCNode*>(child)->parent_ = nullptr;
    }
    children_ = nullptr;
}

std::string CCNode::description() const {
    char text[160];
    std::snprintf(text, sizeof text, "<%s = %08X | Tag = %i>", ccClassName(this).c_str(), ccAddressBits(this),
                  tag_);
    return text;
}

// --- Geometry

void CCNode::setRotation(float degrees) {
    // Like the other geometry setters, this computes no matrix, so several changes between two
    // draws cost one rebuild.
    rotation_ = degrees;
    setTransformDirty();
}

void CCNode::setScaleX(float scale) {
    scaleX_ = scale;
    setTransformDirty();
}

void CCNode::setScaleY(float scale) {
    scaleY_ = scale;
    setTransformDirty();
}

float CCNode::scale() const {
    // The comparison is exact; it holds after setScale, which stores one value in both fields.
    PELLO_ASSERT(scaleX_ == scaleY_, kCCNodeSource,
                 "CCNode#scale. ScaleX != ScaleY. Don't know which one to return");
    return scaleX_;
}

void CCNode::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    setTransformDirty();
}

void CCNode::setPositionInPixels(CGPoint position) {
    position_ = position;
    setTransformDirty();
}

void CCNode::setSkewX(float degrees) {
    skewX_ = degrees;
    setTransformDirty();
}

void CCNode::setSkewY(float degrees) {
    skewY_ = degrees;
    setTransformDirty();
}

void CCNode::setVisible(bool visible) {
    // Only visit acts on this flag here: hiding a node skips drawing its whole subtree, but does
    // not pause its actions or scheduled operations.
    visible_ = visible;
}

void CCNode::setAnchorPoint(CGPoint anchor) {
    if (anchor.x == anchorPoint_.x && anchor.y == anchorPoint_.y) return;
    anchorPoint_ = anchor;
    // The anchor is a fraction of the content size, and the transform uses the product: (0.5, 0.5)
    // of a 20 by 10 node gives (10, 5). The size setters must therefore recompute it too.
    anchorPointInPixels_ =
        CGPoint{contentSizeInPixels_.width * anchor.x, contentSizeInPixels_.height * anchor.y};
    setTransformDirty();
}

void CCNode::setIsRelativeAnchorPoint(bool relative) {
    isRelativeAnchorPoint_ = relative;
    setTransformDirty();
}

void CCNode::setContentSize(CGSize size) {
    if (size.width == contentSize_.width && size.height == contentSize_.height) return;
    contentSize_ = contentSizeInPixels_ = size;
    // A new size moves the pivot even though the anchor fraction is unchanged, so the matrices
    // become stale as well.
    anchorPointInPixels_ = CGPoint{size.width * anchorPoint_.x, size.height * anchorPoint_.y};
    setTransformDirty();
}

void CCNode::setContentSizeInPixels(CGSize size) {
    if (size.width == contentSizeInPixels_.width && size.height == contentSizeInPixels_.height) return;
    // Sets the fields directly and does not go through the virtual setContentSize, so overrides of
    // that method do not run on this path.
    contentSize_ = contentSizeInPixels_ = size;
    anchorPointInPixels_ = CGPoint{size.width * anchorPoint_.x, size.height * anchorPoint_.y};
    setTransformDirty();
}

void CCNode::setVertexZ(float z) {
    // The depth is not part of the cached matrices; transform applies it separately, so nothing is
    // marked dirty.
    vertexZ_ = z;
}

CGRect CCNode::boundingBox() {
    return boundingBoxInPixels();
}

CGRect CCNode::boundingBoxInPixels() {
    CGRect rect{CGPointZero, contentSizeInPixels_};
    // The result is in the parent's coordinates and covers this node's own content only, not its
    // children. It is the upright rectangle around the transformed one: 20 by 10 turned by 90
    // degrees becomes 10 wide and 20 high.
    return CGRectApplyAffineTransform(rect, nodeToParentTransform());
}

CCCamera* CCNode::camera() {
    // Asking for the camera has a lasting effect: once it exists, transform calls its locate
    // whenever no grid is active.
    if (!camera_) camera_ = makeRef<CCCamera>();
    return camera_.get();
}

CCGridBase* CCNode::grid() const {
    return grid_.get();
}

void CCNode::setGrid(CCGridBase* grid) {
    grid_ = grid;
}

// --- The tree

void CCNode::addChild(CCNode* child) {
    PELLO_ASSERT(child != nullptr, kCCNodeSource, "Argument must be non-nil");
    // Without explicit arguments the child keeps the z order and tag it already carries.
    addChild(child, child->zOrder_, child->tag_);
}

void CCNode::addChild(CCNode* child, int z) {
    PELLO_ASSERT(child != nullptr, kCCNodeSource, "Argument must be non-nil");
    addChild(child, z, child->tag_);
}

void CCNode::addChild(CCNode* child, int z, int tag) {
    PELLO_ASSERT(child != nullptr, kCCNodeSource, "Argument must be non-nil");
    // A child has a single parent pointer, so it must be removed from its old parent before it can
    // be added here.
    PELLO_ASSERT(child->parent_ == nullptr, kCCNodeSource, "child already added. It can't be added again");
    if (!children_) children_ = CCArray::create(4);
    insertChild(child, z);
    child->tag_ = tag;
    child->setParent(this);
    // The list and the parent link are complete by now, so onEnter can already use them. If this
    // node is not running, the child is entered later by this node's own onEnter.
    if (isRunning_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void CCNode::insertChild(CCNode* child, int z) {
    ccArray* data = children_->data;
    // The common case: a child that belongs at the end is appended without a scan.
    if (data->count == 0 || static_cast<CCNode*>(data->objects[data->count - 1])->zOrder_ <= z) {
        children_->addObject(child);
    } else {
        uint32_t index = 0;
        // Skipping equal z orders keeps insertion order among them. With 0, 0, 5 in the list, a
        // new child at 0 passes the first two and goes in at index 2.
        while (index < data->count && static_cast<CCNode*>(data->objects[index])->zOrder_ <= z)
            ++index;
        children_->insertObject(child, index);
    }
    child->setZOrder(z);
}

CCNode* CCNode::getChildByTag(int tag) const {
    // This is the tag a node has by default, so searching for it would match any untagged child.
    PELLO_ASSERT(tag != kCCInvalidTag, kCCNodeSource, "Invalid tag");
    if (!children_) return nullptr;
    for (Object* object : *children_) {
        auto* child = static_cast<CCNode*>(object);
        // Only direct children are searched, in z order, and the first match wins when a tag is
        // used twice.
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void CCNode::removeFromParentAndCleanup(bool cleanup) {
    // The parent may have the last hold on this node, so nothing here may touch members after the
    // call.
    if (parent_) parent_->removeChild(this, cleanup);
}

void CCNode::removeChild(CCNode* child, bool cleanup) {
    // A null pointer or a node that is not a direct child is ignored without an error.
    if (!child || !children_ || !children_->containsObject(child)) return;
    detachChild(child, cleanup);
}

void CCNode::removeChildByTag(int tag, bool cleanup) {
    PELLO_ASSERT(tag != kCCInvalidTag, kCCNodeSource, "Invalid tag");
    if (CCNode* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void CCNode::removeAllChildrenWithCleanup(bool cleanup) {
    if (!children_) return;
    // The children stay in the list until the loop is done, so the list's hold keeps each one
    // alive through its callbacks.
    for (uint32_t i = 0; i < children_->count(); ++i) {
        auto* child = static_cast<CCNode*>(children_->data->objects[i]);
        if (isRunning_) child->onExit();
        if (cleanup) child->cleanup();
        child->setParent(nullptr);
    }
    children_->removeAllObjects();
}

void CCNode::detachChild(CCNode* child, bool doCleanup) {
    // The child exits and is cleaned up while its parent link is still valid, and leaves the list
    // last, because that may destroy it. Without cleanup its actions are only paused, and resume
    // if it is added to a running parent again.
    if (isRunning_) child->onExit();
    if (doCleanup) child->cleanup();
    child->setParent(nullptr);
    children_->removeObject(child);
}

void CCNode::reorderChild(CCNode* child, int z) {
    PELLO_ASSERT(child != nullptr, kCCNodeSource, "Child must be non-nil");
    // Taking the child out of the list could drop the last hold on it, so this reference keeps it
    // alive until it is back in. Parent and running state do not change, and no enter or exit call
    // is made.
    Ref<CCNode> keep(child);
    children_->removeObject(child);
    insertChild(child, z);
}

// --- Drawing and transforms

void CCNode::draw() {}

void CCNode::beginVisit() {
    glPushMatrix();
    if (grid_ && grid_->active()) {
        grid_->beforeDraw();
        // This multiplies all ancestor matrices in again, so it counts on beforeDraw leaving a
        // matrix that does not contain them.
        transformAncestors();
    }
    transform();
}

void CCNode::endVisit() {
    // The grid finishes while this node's matrix is still on the stack. The pop matches the push
    // in beginVisit, so the two methods must be called in pairs.
    if (grid_ && grid_->active()) grid_->afterDraw(this);
    glPopMatrix();
}

void CCNode::visit() {
    // Returning before beginVisit leaves the GL matrix stack untouched.
    if (!visible_) return;
    beginVisit();
    if (children_) {
        ccArray* data = children_->data;
        // Both loops share this index and rely on the list being sorted. With z orders -1, 0 and 3
        // the drawing order is -1, the node itself, 0, 3.
        uint32_t i = 0;
        // Children behind the node (negative z) first, then the node, then the rest.
        for (; i < data->count; ++i) {
            auto* child = static_cast<CCNode*>(data->objects[i]);
            if (child->zOrder_ >= 0) break;
            child->visit();
        }
        draw();
        for (; i < data->count; ++i)
            static_cast<CCNode*>(data->objects[i])->visit();
    } else {
        draw();
    }
    endVisit();
}

void CCNode::transform() {
    if (isTransformGLDirty_) {
        affineToGL(nodeToParentTransform(), transformGL_);
        isTransformGLDirty_ = false;
    }
    glMultMatrixf(transformGL_);
    if (vertexZ_ != 0) glTranslatef(0, 0, vertexZ_);
    // The camera works around the anchor point: the origin moves there, locate is applied, and the
    // origin moves back. With an active grid this step is left out.
    if (camera_ && !(grid_ && grid_->active())) {
        bool translated = anchorPointInPixels_.x != 0 || anchorPointInPixels_.y != 0;
        if (translated) glTranslatef(anchorPointInPixels_.x, anchorPointInPixels_.y, 0);
        camera_->locate();
        if (translated) glTranslatef(-anchorPointInPixels_.x, -anchorPointInPixels_.y, 0);
    }
}

void CCNode::transformAncestors() {
    if (parent_) {
        // The recursion comes first so that the outermost ancestor is multiplied in first, as GL
        // applies each new matrix on the right.
        parent_->transformAncestors();
        parent_->transform();
    }
}

CGAffineTransform CCNode::nodeToParentTransform() {
    if (isTransformDirty_) {
        // Each step is multiplied in on the right, so a point in node space meets them in reverse:
        // anchor shift, scale, skew, rotation, position. With position (100, 50), anchor (10, 5)
        // and scale 2 the translation ends as (80, 40), and the anchor lands exactly on (100, 50).
        CGAffineTransform m = CGAffineTransformIdentity;
        const bool hasAnchor = anchorPointInPixels_.x != 0 || anchorPointInPixels_.y != 0;
        // This cancels the anchor shift at the end when there is no rotation, skew or scale, so
        // the position then places the lower left corner instead of the anchor.
        if (!isRelativeAnchorPoint_ && hasAnchor)
            translate(m, anchorPointInPixels_.x, anchorPointInPixels_.y);
        if (position_.x != 0 || position_.y != 0) translate(m, position_.x, position_.y);
        if (rotation_ != 0) {
            // The sign is flipped so that positive degrees turn clockwise with y pointing up: 90
            // degrees takes (1, 0) to (0, -1).
            float radians = -CC_DEGREES_TO_RADIANS(rotation_);
            float c = cosf(radians), s = sinf(radians);
            m = multiply(m, CGAffineTransform{c, s, -s, c, 0, 0});
        }
        if (skewX_ != 0 || skewY_ != 0) {
            // A skewX of 45 degrees has a tangent of 1 and moves (0, 10) to (10, 10).
            m = multiply(m, CGAffineTransform{1, tanf(CC_DEGREES_TO_RADIANS(skewY_)),
                                              tanf(CC_DEGREES_TO_RADIANS(skewX_)), 1, 0, 0});
        }
        if (scaleX_ != 1 || scaleY_ != 1) m = multiply(m, CGAffineTransform{scaleX_, 0, 0, scaleY_, 0, 0});
        // The anchor point is the pivot of rotation, skew and scale in every case.
        if (hasAnchor) translate(m, -anchorPointInPixels_.x, -anchorPointInPixels_.y);
        transform_ = m;
        isTransformDirty_ = false;
    }
    return transform_;
}

CGAffineTransform CCNode::parentToNodeTransform() {
    // The inverse needs its own flag, because nodeToParentTransform may already have rebuilt its
    // matrix and cleared the other one.
    if (isInverseDirty_) {
        inverse_ = invert(nodeToParentTransform());
        isInverseDirty_ = false;
    }
    return inverse_;
}

CGAffineTransform CCNode::nodeToWorldTransform() {
    CGAffineTransform t = nodeToParentTransform();
    // Each parent goes on the left, up to the root. The product is not cached, so moving an
    // ancestor need not mark its descendants dirty, but each call costs a walk up the tree.
    for (CCNode* p = parent_; p; p = p->parent_)
        t = multiply(p->nodeToParentTransform(), t);
    return t;
}

CGAffineTransform CCNode::worldToNodeTransform() {
    return invert(nodeToWorldTransform());
}

CGPoint CCNode::convertToNodeSpace(CGPoint worldPoint) {
    return apply(worldPoint, worldToNodeTransform());
}

CGPoint CCNode::convertToWorldSpace(CGPoint nodePoint) {
    return apply(nodePoint, nodeToWorldTransform());
}

CGPoint CCNode::convertToNodeSpaceAR(CGPoint worldPoint) {
    CGPoint p = convertToNodeSpace(worldPoint);
    // Measures from the anchor instead of the node's origin: with the anchor at (10, 5), the node
    // point (12, 5) becomes (2, 0).
    return CGPoint{p.x - anchorPointInPixels_.x, p.y - anchorPointInPixels_.y};
}

CGPoint CCNode::convertToWorldSpaceAR(CGPoint nodePoint) {
    return convertToWorldSpace(
        CGPoint{nodePoint.x + anchorPointInPixels_.x, nodePoint.y + anchorPointInPixels_.y});
}

CGPoint CCNode::convertToWindowSpace(CGPoint nodePoint) {
    return CCDirector::sharedDirector()->convertToUI(convertToWorldSpace(nodePoint));
}

CGPoint CCNode::convertTouchToNodeSpace(const UITouch* touch) {
    // The touch is in its view's coordinates, so it passes through the director to GL coordinates
    // before the node's inverse applies.
    CGPoint point = CCDirector::sharedDirector()->convertToGL(touch->locationInView(touch->view()));
    return convertToNodeSpace(point);
}

CGPoint CCNode::convertTouchToNodeSpaceAR(const UITouch* touch) {
    CGPoint point = CCDirector::sharedDirector()->convertToGL(touch->locationInView(touch->view()));
    return convertToNodeSpaceAR(point);
}

// --- Lifecycle

void CCNode::onEnter() {
    // Children enter before this node counts as running. A child appended during the loop gets its
    // onEnter from here, as addChild does not send one yet.
    if (children_)
        for (uint32_t i = 0; i < children_->count(); ++i)
            static_cast<CCNode*>(children_->data->objects[i])->onEnter();
    resumeSchedulerAndActions();
    isRunning_ = true;
}

void CCNode::onEnterTransitionDidFinish() {
    if (children_)
        for (uint32_t i = 0; i < children_->count(); ++i)
            static_cast<CCNode*>(children_->data->objects[i])->onEnterTransitionDidFinish();
}

void CCNode::onExit() {
    // The reverse of onEnter: this node is paused and no longer running before its children exit,
    // so a child added meanwhile is not entered.
    pauseSchedulerAndActions();
    isRunning_ = false;
    if (children_)
        for (uint32_t i = 0; i < children_->count(); ++i)
            static_cast<CCNode*>(children_->data->objects[i])->onExit();
}

void CCNode::cleanup() {
    // Unlike onExit, this removes the work instead of pausing it, so a later onEnter has nothing
    // to resume. The running state and the tree stay as they are.
    stopAllActions();
    unscheduleAllSelectors();
    if (children_)
        for (uint32_t i = 0; i < children_->count(); ++i)
            static_cast<CCNode*>(children_->data->objects[i])->cleanup();
}

// --- Actions

CCAction* CCNode::runAction(CCAction* action) {
    PELLO_ASSERT(action != nullptr, kCCNodeSource, "Argument must be non-nil");
    // An action given to a node that is not running is added paused and starts with onEnter,
    // through resumeSchedulerAndActions.
    CCActionManager::sharedManager()->addAction(action, this, !isRunning_);
    return action;
}

void CCNode::stopAllActions() {
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
}

void CCNode::stopAction(CCAction* action) {
    // Only the action is passed on, whereas the tag versions below also name this node as the
    // target.
    CCActionManager::sharedManager()->removeAction(action);
}

void CCNode::stopActionByTag(int tag) {
    PELLO_ASSERT(tag != kCCInvalidTag, kCCNodeSource, "Invalid tag");
    CCActionManager::sharedManager()->removeActionByTag(tag, this);
}

CCAction* CCNode::getActionByTag(int tag) {
    PELLO_ASSERT(tag != kCCInvalidTag, kCCNodeSource, "Invalid tag");
    return CCActionManager::sharedManager()->getActionByTag(tag, this);
}

unsigned CCNode::numberOfRunningActions() {
    return CCActionManager::sharedManager()->numberOfRunningActionsInTarget(this);
}

// --- Scheduling

void CCNode::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void CCNode::scheduleUpdateWithPriority(int priority) {
    CCScheduler::sharedScheduler()->scheduleUpdateForTarget(this, priority, !isRunning_);
}

void CCNode::unscheduleUpdate() {
    CCScheduler::sharedScheduler()->unscheduleUpdateForTarget(this);
}

void CCNode::schedule(const SEL_SCHEDULE& selector) {
    schedule(selector, 0);
}

void CCNode::schedule(const SEL_SCHEDULE& selector, float interval) {
    // The name is required along with the callable, since unschedule identifies an operation by
    // its name.
    PELLO_ASSERT(selector.call && !selector.name.empty(), kCCNodeSource, "Argument must be non-nil");
    PELLO_ASSERT(interval >= 0, kCCNodeSource, "Arguemnt must be positive");
    CCScheduler::sharedScheduler()->scheduleSelector(selector, this, interval, !isRunning_);
}

void CCNode::unschedule(const std::string& selectorName) {
    if (selectorName.empty()) return;
    CCScheduler::sharedScheduler()->unscheduleSelector(selectorName, this);
}

void CCNode::unscheduleAllSelectors() {
    CCScheduler::sharedScheduler()->unscheduleAllSelectorsForTarget(this);
}

void CCNode::pauseSchedulerAndActions() {
    // Timers and actions live in two separate managers, so both must be told, here and when
    // resuming, or one kind would run on without the other.
    CCScheduler::sharedScheduler()->pauseTarget(this);
    CCActionManager::sharedManager()->pauseTarget(this);
}

void CCNode::resumeSchedulerAndActions() {
    CCScheduler::sharedScheduler()->resumeTarget(this);
    CCActionManager::sharedManager()->resumeTarget(this);
}
