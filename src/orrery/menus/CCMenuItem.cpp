/*
 * Reduces the two kinds of callback an item can have to one stored invocation, which activate()
 * runs. An operation without arguments is wrapped so that it accepts the sender and ignores it,
 * and a closure is kept in block_ and reached through an invocation whose target is the item
 * itself. An item without callback keeps an empty invocation and is simply not run.
 */
#include "orrery/menus/CCMenuItem.h"

#include "foundation/Assert.h"

Ref<CCMenuItem> CCMenuItem::node() {
    PELLO_ASSERT(false, kCCMenuItemSource, "MenuItemInit: Init not supported.");
    return nullptr;
}

SEL_MenuHandler ccMenuHandler(const VoidSelector& selector) {
    // An empty operation is passed on as a null call, because a lambda wrapped around it would
    // look like a real callback.
    if (!selector) return SEL_MenuHandler(selector.target, selector.name, nullptr);
    auto call = selector.call;
    return SEL_MenuHandler(selector.target, selector.name, [call](Object*) { call(); });
}

Ref<CCMenuItem> CCMenuItem::itemWithTarget(Object* target, const SEL_MenuHandler& selector) {
    return makeAutoreleased<CCMenuItem>(target, selector);
}

Ref<CCMenuItem> CCMenuItem::itemWithTarget(Object* target, const VoidSelector& selector) {
    return makeAutoreleased<CCMenuItem>(target, ccMenuHandler(selector));
}

Ref<CCMenuItem> CCMenuItem::itemWithBlock(std::function<void(Object*)> block) {
    return makeAutoreleased<CCMenuItem>(std::move(block));
}

CCMenuItem::CCMenuItem(Object* target, const SEL_MenuHandler& selector) {
    initWithTarget(target, selector);
}

CCMenuItem::CCMenuItem(std::function<void(Object*)> block) {
    initWithBlock(std::move(block));
}

void CCMenuItem::initWithTarget(Object* target, const SEL_MenuHandler& selector) {
    setAnchorPoint(CGPointMake(0.5f, 0.5f));
    invocation_ = {};
    if (target && selector) invocation_ = SEL_MenuHandler(target, selector.name, selector.call);
    isEnabled_ = true;
    isSelected_ = false;
}

void CCMenuItem::initWithBlock(std::function<void(Object*)> block) {
    block_ = std::move(block);
    // Without this case the lambda below would count as a callback, and running it would call an
    // empty std::function, which throws.
    if (!block_) {
        initWithTarget(nullptr, {});
        return;
    }
    // The closure is the target's operation "ccCallbackBlockWithSender:", run with the item.
    initWithTarget(this, SEL_MenuHandler(
                             this, "ccCallbackBlockWithSender:", [this](Object* sender) { block_(sender); }));
}

void CCMenuItem::activate() {
    if (!isEnabled_ || !invocation_) return;
    // The callback may take the item off the stage (a screen switching menus): it stays alive,
    // with its callback, until the call returns.
    Ref<CCMenuItem> self(this);
    SEL_MenuHandler call = invocation_;
    call(this);
}

// With position (100, 50), size 40 by 20 and anchor (0.5, 0.5) the origin is (80, 40). Scale plays
// no part, so a zoomed item keeps its hit area.
CGRect CCMenuItem::rect() {
    const CGSize& size = contentSize();
    return CGRectMake(position().x - size.width * anchorPoint().x,
                      position().y - size.height * anchorPoint().y, size.width, size.height);
}
