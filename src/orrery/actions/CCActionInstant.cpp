/*
 * Implements actions that apply their whole effect in startWithTarget and report themselves done
 * at once. The base class supplies a step that passes progress 1 to an empty update, so containers
 * can drive an instant like any other action. Visibility, flip and place actions change the target
 * directly, while the callback and closure actions go on to an execute method. Factories return
 * autoreleased objects, whereas copy returns a plain new reference.
 */
#include "orrery/actions/CCActionInstant.h"

#include "foundation/Assert.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/support/ccUtils.h"

#include <cstdio>

namespace {
constexpr const char* kCCActionInstantSource = "libs/Orrery/CCActionInstant";
// The cast is not checked at run time, so the target must really be a CCNode. A null target stays
// null, which the visibility and place actions test for.
CCNode* asNode(Object* target) {
    return static_cast<CCNode*>(target);
}
} // namespace

// --- CCActionInstant

Ref<Object> CCActionInstant::copy() const {
    return makeRef<CCActionInstant>();
}

bool CCActionInstant::isDone() const {
    return true;
}

void CCActionInstant::step(float) {
    // The frame time is ignored, because an instant has no progress other than its end.
    update(1);
}

// Empty on purpose of the design: a container may call update many times for one start, so an
// effect placed here could repeat. In startWithTarget it happens once per start.
void CCActionInstant::update(float) {}

Ref<CCFiniteTimeAction> CCActionInstant::reverse() const {
    // The copy stands in for a reverse where a subclass defines none. This suits
    // CCToggleVisibility, since a second toggle undoes the first. A reversed CCPlace places the
    // node at the same position again and does not restore the earlier one.
    return ccAutoreleased(Ref<CCFiniteTimeAction>(copyAs<CCFiniteTimeAction>()));
}

// --- Visibility

Ref<CCShow> CCShow::action() {
    return makeAutoreleased<CCShow>();
}
Ref<Object> CCShow::copy() const {
    return makeRef<CCShow>();
}
void CCShow::startWithTarget(Object* target) {
    CCActionInstant::startWithTarget(target);
    if (CCNode* node = asNode(target)) node->setVisible(true);
}
Ref<CCFiniteTimeAction> CCShow::reverse() const {
    // The opposite action, not a restore: a node that was already visible before CCShow ends up
    // hidden after the reverse.
    return CCHide::action();
}

Ref<CCHide> CCHide::action() {
    return makeAutoreleased<CCHide>();
}
Ref<Object> CCHide::copy() const {
    return makeRef<CCHide>();
}
void CCHide::startWithTarget(Object* target) {
    CCActionInstant::startWithTarget(target);
    if (CCNode* node = asNode(target)) node->setVisible(false);
}
Ref<CCFiniteTimeAction> CCHide::reverse() const {
    return CCShow::action();
}

Ref<CCToggleVisibility> CCToggleVisibility::action() {
    return makeAutoreleased<CCToggleVisibility>();
}
Ref<Object> CCToggleVisibility::copy() const {
    return makeRef<CCToggleVisibility>();
}
void CCToggleVisibility::startWithTarget(Object* target) {
    CCActionInstant::startWithTarget(target);
    // Visibility is read when the action starts, not when it is made, so two toggles in a row
    // leave the node as it was.
    if (CCNode* node = asNode(target)) node->setVisible(!node->visible());
}

// --- Flips and placing

namespace {
// CCFlipProtocol is not derived from Object, so reaching it takes a dynamic_cast across the
// target's class. A target without the protocol fails the assertion, and so does a null target.
CCFlipProtocol* flippable(Object* target) {
    auto* flip = dynamic_cast<CCFlipProtocol*>(target);
    PELLO_ASSERT(flip != nullptr, kCCActionInstantSource, "Flip actions need a target that flips (a sprite)");
    return flip;
}
} // namespace

Ref<CCFlipX> CCFlipX::actionWithFlipX(bool flip) {
    return makeAutoreleased<CCFlipX>(flip);
}
Ref<Object> CCFlipX::copy() const {
    return makeRef<CCFlipX>(flipX_);
}
void CCFlipX::startWithTarget(Object* target) {
    CCActionInstant::startWithTarget(target);
    flippable(target)->setFlipX(flipX_);
}
Ref<CCFiniteTimeAction> CCFlipX::reverse() const {
    // The flag is an absolute state, not a toggle: the reverse of a flip to true sets false,
    // whatever the sprite had before.
    return actionWithFlipX(!flipX_);
}

Ref<CCFlipY> CCFlipY::actionWithFlipY(bool flip) {
    return makeAutoreleased<CCFlipY>(flip);
}
Ref<Object> CCFlipY::copy() const {
    return makeRef<CCFlipY>(flipY_);
}
void CCFlipY::startWithTarget(Object* target) {
    CCActionInstant::startWithTarget(target);
    flippable(target)->setFlipY(flipY_);
}
Ref<CCFiniteTimeAction> CCFlipY::reverse() const {
    return actionWithFlipY(!flipY_);
}

Ref<CCPlace> CCPlace::actionWithPosition(CGPoint position) {
    return makeAutoreleased<CCPlace>(position);
}
Ref<Object> CCPlace::copy() const {
    return makeRef<CCPlace>(position_);
}
void CCPlace::startWithTarget(Object* target) {
    CCActionInstant::startWithTarget(target);
    if (CCNode* node = asNode(target)) node->setPosition(position_);
}

// --- Callbacks

Ref<CCCallFunc> CCCallFunc::actionWithTarget(Object* target, const VoidSelector& selector) {
    return makeAutoreleased<CCCallFunc>(target, selector);
}

// The name is also kept apart from the selector, so that description and selectorName work alike
// for subclasses that store another selector type.
CCCallFunc::CCCallFunc(Object* target, const VoidSelector& selector)
    : targetCallback_(target), selectorName_(selector.name), selector_(selector) {}

// For subclasses that keep their own operation. The base selector_ stays default constructed here,
// so such a subclass must override both execute and copy.
CCCallFunc::CCCallFunc(Object* target, std::string selectorName)
    : targetCallback_(target), selectorName_(std::move(selectorName)) {}

CCCallFunc::~CCCallFunc() = default;

void CCCallFunc::setTargetCallback(Object* target) {
    targetCallback_ = target;
}

Ref<Object> CCCallFunc::copy() const {
    return makeRef<CCCallFunc>(targetCallback_.get(), selector_);
}

void CCCallFunc::startWithTarget(Object* target) {
    // Must come before execute, because the subclasses read target_ there to pass the node on.
    CCActionInstant::startWithTarget(target);
    execute();
}

void CCCallFunc::execute() {
    // The held target decides whether the call is made but is not an argument, so the operation
    // must already know its receiver.
    if (targetCallback_) selector_();
}

std::string CCCallFunc::description() const {
    char text[256];
    // snprintf cuts the text at 255 characters plus the terminator, so long class or selector
    // names are shortened.
    std::snprintf(text, sizeof text, "<%s = %08X | Tag = %i | target = %s | selector = %s>",
                  ccClassName(this).c_str(), ccAddressBits(this), tag_,
                  ccClassName(targetCallback_.get()).c_str(), selectorName_.c_str());
    return text;
}

Ref<CCCallFuncN> CCCallFuncN::actionWithTarget(Object* target, const Selector<CCNode*>& selector) {
    return makeAutoreleased<CCCallFuncN>(target, selector);
}

CCCallFuncN::CCCallFuncN(Object* target, const Selector<CCNode*>& selector)
    : CCCallFunc(target, selector.name), selector_(selector) {}

Ref<Object> CCCallFuncN::copy() const {
    return makeRef<CCCallFuncN>(targetCallback_.get(), selector_);
}

void CCCallFuncN::execute() {
    // Two targets are in play: targetCallback_ receives the call, and target_ is the node the
    // action runs on.
    if (targetCallback_) selector_(asNode(target_));
}

Ref<CCCallFuncND> CCCallFuncND::actionWithTarget(Object* target, const NodeDataSelector& selector,
                                                 void* data) {
    return makeAutoreleased<CCCallFuncND>(target, selector, data);
}

CCCallFuncND::CCCallFuncND(Object* target, const NodeDataSelector& selector, void* data)
    : CCCallFunc(target, selector.name), callbackMethod_(selector), data_(data) {}

Ref<Object> CCCallFuncND::copy() const {
    // The copy shares the data pointer, so the data must outlive the action and its copies.
    return makeRef<CCCallFuncND>(targetCallback_.get(), callbackMethod_, data_);
}

void CCCallFuncND::execute() {
    callbackMethod_(asNode(target_), data_);
}

Ref<CCCallFuncO> CCCallFuncO::actionWithTarget(Object* target, const ObjectSelector& selector,
                                               Object* object) {
    return makeAutoreleased<CCCallFuncO>(target, selector, object);
}

CCCallFuncO::CCCallFuncO(Object* target, const ObjectSelector& selector, Object* object)
    : CCCallFunc(target, selector.name), selector_(selector), object_(object) {}

Ref<Object> CCCallFuncO::copy() const {
    // The argument object is shared with the copy, not duplicated.
    return makeRef<CCCallFuncO>(targetCallback_.get(), selector_, object_.get());
}

void CCCallFuncO::execute() {
    if (targetCallback_) selector_(object_.get());
}

// --- Closures

Ref<CCCallBlock> CCCallBlock::actionWithBlock(std::function<void()> block) {
    return makeAutoreleased<CCCallBlock>(std::move(block));
}
Ref<Object> CCCallBlock::copy() const {
    // Copying the closure duplicates what it captured by value, while captured pointers still lead
    // to the same objects.
    return makeRef<CCCallBlock>(block_);
}
void CCCallBlock::startWithTarget(Object* target) {
    CCActionInstant::startWithTarget(target);
    execute();
}
void CCCallBlock::execute() {
    // Calling an empty std::function would throw std::bad_function_call.
    if (block_) block_();
}

Ref<CCCallBlockN> CCCallBlockN::actionWithBlock(std::function<void(CCNode*)> block) {
    return makeAutoreleased<CCCallBlockN>(std::move(block));
}
Ref<Object> CCCallBlockN::copy() const {
    return makeRef<CCCallBlockN>(block_);
}
// CCCallBlock::execute is not virtual and its closure takes no argument, so this class repeats the
// start instead of deriving from it.
void CCCallBlockN::startWithTarget(Object* target) {
    CCActionInstant::startWithTarget(target);
    execute();
}
void CCCallBlockN::execute() {
    if (block_) block_(asNode(target_));
}

// Fills only the closure that takes a sender, so pair this object with ccCallbackBlockWithSender.
// Calling ccCallbackBlock on it does nothing.
Ref<CCBlockObject> CCBlockObject::blockWithSender(std::function<void(Object*)> block) {
    Ref<CCBlockObject> object = makeRef<CCBlockObject>();
    object->withSender_ = std::move(block);
    return object;
}

Ref<CCBlockObject> CCBlockObject::block(std::function<void()> block) {
    Ref<CCBlockObject> object = makeRef<CCBlockObject>();
    object->plain_ = std::move(block);
    return object;
}

void CCBlockObject::ccCallbackBlock() const {
    if (plain_) plain_();
}

void CCBlockObject::ccCallbackBlockWithSender(Object* sender) const {
    if (withSender_) withSender_(sender);
}
