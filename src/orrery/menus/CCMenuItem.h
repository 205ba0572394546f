#pragma once
// A menu item: a node that a menu hit-tests and activates. Its callback is an operation of a
// target (not held) or a closure; an operation of one argument gets the item as that argument.
// A plain item shows nothing: it is an invisible hit area of its content size.
#include "foundation/objects/Callable.h"
#include "orrery/nodes/CCNode.h"

#include <functional>

inline constexpr const char* kCCMenuItemSource = "libs/Orrery/CCMenuItem";

// The callback of an item: made with CC_SELECTOR(target, Class::method) from an operation that
// takes the sending item, or from one without arguments.
using SEL_MenuHandler = ObjectSelector;

class CCMenuItem : public CCNode {
  public:
    // Not supported: an item is made with a callback (or none); stops the program.
    static Ref<CCMenuItem> node();
    // Released when the current event ends unless held.
    static Ref<CCMenuItem> itemWithTarget(Object* target, const SEL_MenuHandler& selector);
    static Ref<CCMenuItem> itemWithTarget(Object* target, const VoidSelector& selector);
    static Ref<CCMenuItem> itemWithBlock(std::function<void(Object* sender)> block);

    // A missing target or operation leaves the item without callback.
    CCMenuItem(Object* target, const SEL_MenuHandler& selector);
    explicit CCMenuItem(std::function<void(Object* sender)> block);

    virtual void selected() { isSelected_ = true; }
    virtual void unselected() { isSelected_ = false; }
    // Runs the callback when enabled.
    virtual void activate();
    bool isEnabled() const { return isEnabled_; }
    virtual void setIsEnabled(bool enabled) { isEnabled_ = enabled; }
    bool isSelected() const { return isSelected_; }
    // The item's rectangle in its parent's space, from its position, anchor and content size.
    virtual CGRect rect();

  protected:
    CCMenuItem() = default;
    void initWithTarget(Object* target, const SEL_MenuHandler& selector);
    void initWithBlock(std::function<void(Object* sender)> block);

  private:
    SEL_MenuHandler invocation_;
    std::function<void(Object* sender)> block_;
    bool isEnabled_ = true;
    bool isSelected_ = false;
};

// An operation without arguments as an item callback.
SEL_MenuHandler ccMenuHandler(const VoidSelector& selector);
