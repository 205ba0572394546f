/*
 * Keeps a list of menu items and has just the current one as a child, under a fixed tag. Each
 * change of state goes through setSelectedIndex, which swaps that child and takes over its size.
 * Press and release reach the current item alone, while enabling, colour and opacity go to the
 * whole list, so an item that appears later already matches.
 */
#include "orrery/menus/CCMenuItemToggle.h"

#include <climits>

Ref<CCMenuItemToggle> CCMenuItemToggle::itemWithTarget(Object* target, const SEL_MenuHandler& selector,
                                                       std::initializer_list<CCMenuItem*> items) {
    return makeAutoreleased<CCMenuItemToggle>(target, selector, items);
}

Ref<CCMenuItemToggle> CCMenuItemToggle::itemWithBlock(std::function<void(Object*)> block,
                                                      std::initializer_list<CCMenuItem*> items) {
    return makeAutoreleased<CCMenuItemToggle>(std::move(block), items);
}

CCMenuItemToggle::CCMenuItemToggle(Object* target, const SEL_MenuHandler& selector,
                                   std::initializer_list<CCMenuItem*> items) {
    initWithTarget(target, selector);
    takeItems(items);
}

CCMenuItemToggle::CCMenuItemToggle(std::function<void(Object*)> block,
                                   std::initializer_list<CCMenuItem*> items) {
    initWithBlock(std::move(block));
    takeItems(items);
}

// Null entries are dropped, so later loops can use each item unchecked and indices count the
// remaining items alone: {a, null, b} gives b index 1.
void CCMenuItemToggle::takeItems(std::initializer_list<CCMenuItem*> items) {
    subItems_.reserve(items.size() < 2 ? 2 : items.size());
    for (CCMenuItem* item : items)
        if (item) subItems_.emplace_back(item);
    // Never a valid index, so that index 0 is really shown.
    selectedIndex_ = UINT_MAX;
    // With an empty list this still stores index 0, but no child is added and selectedItem()
    // returns null.
    setSelectedIndex(0);
}

// The range check covers an empty list and an index past the end; both give null.
CCMenuItem* CCMenuItemToggle::selectedItem() const {
    return selectedIndex_ < subItems_.size() ? subItems_[selectedIndex_].get() : nullptr;
}

void CCMenuItemToggle::setSelectedIndex(unsigned index) {
    if (index == selectedIndex_) return;
    // Stored before selectedItem() is asked below, since that reads this field.
    selectedIndex_ = index;
    // The old item is found by tag, not by index. It survives the removal because subItems_ still
    // holds a reference to it.
    if (CCNode* shown = getChildByTag(kCCCurrentItemTag)) removeChild(shown, false);
    CCMenuItem* item = selectedItem();
    // An index out of range leaves the toggle with no shown item and its previous content size.
    if (!item) return;
    addChild(item, 0, kCCCurrentItemTag);
    CGSize size = item->contentSize();
    setContentSize(size);
    // Centres the item in the toggle, which has just taken its size: a 100 by 40 item goes to (50,
    // 20).
    item->setPosition(CGPointMake(size.width / 2, size.height / 2));
}

void CCMenuItemToggle::selected() {
    CCMenuItem::selected();
    if (CCMenuItem* item = selectedItem()) item->selected();
}

void CCMenuItemToggle::unselected() {
    CCMenuItem::unselected();
    if (CCMenuItem* item = selectedItem()) item->unselected();
}

// The index moves before the base class activates, so code run from there already reads the new
// one. It wraps at the end: with three items, index 2 becomes (2 + 1) % 3 = 0. A disabled toggle
// keeps its index.
void CCMenuItemToggle::activate() {
    if (isEnabled() && !subItems_.empty())
        setSelectedIndex((selectedIndex_ + 1) % static_cast<unsigned>(subItems_.size()));
    CCMenuItem::activate();
}

void CCMenuItemToggle::setIsEnabled(bool enabled) {
    CCMenuItem::setIsEnabled(enabled);
    for (const Ref<CCMenuItem>& item : subItems_)
        item->setIsEnabled(enabled);
}

void CCMenuItemToggle::setColor(ccColor3B color) {
    // Kept here because color() answers from this copy; sub-items without CCRGBAProtocol are
    // skipped.
    color_ = color;
    for (const Ref<CCMenuItem>& item : subItems_)
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(item.get())) rgba->setColor(color);
}

void CCMenuItemToggle::setOpacity(GLubyte opacity) {
    opacity_ = opacity;
    for (const Ref<CCMenuItem>& item : subItems_)
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(item.get())) rgba->setOpacity(opacity);
}
