#pragma once
// Small pieces the shop, list and options screens share: a button invocation that reaches its
// screen through a weak reference, the tab at the bottom edge with its caption, and the menu host.
#include "foundation/objects/Callable.h"
#include "foundation/objects/WeakRef.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/menus/CCMenuItemSprite.h"
#include "orrery/text/CCLabelTTF.h"

#include <functional>
#include <string>

namespace pello {

class MenuMasterScene;

namespace MenuControls {

// An invocation that calls the operation on the screen while it lives and skips it afterwards.
template <class Screen>
Ref<Invocation> invocation(Screen* screen, const char* name, void (Screen::*operation)()) {
    WeakRef<Object> weak(screen);
    return Invocation::create(nullptr, name, [weak, operation](Object*, const std::vector<Value>&) -> Value {
        if (auto* self = dynamic_cast<Screen*>(weak.get())) (self->*operation)();
        return Value();
    });
}

// The same as a menu item's callback.
template <class Screen> std::function<void(Object*)> action(Screen* screen, void (Screen::*operation)()) {
    WeakRef<Object> weak(screen);
    return [weak, operation](Object*) {
        if (auto* self = dynamic_cast<Screen*>(weak.get())) (self->*operation)();
    };
}

struct BottomTab {
    CCMenuItemSprite* item = nullptr; // in the menu
    CCLabelTTF* caption = nullptr;    // a child of the screen
};

// The "MainMenuAchievementsButton.png" tab at (0.62 W, 0) with the localised caption centred on
// it, stretched by trunc(width x 1.183) / width on a screen 568 points high.
BottomTab addBottomTab(CCNode* screen, CCMenu* menu, const std::string& captionKey,
                       std::function<void(Object*)> action, int itemZ, int captionZ);

// The menu host now on the stage, or none.
MenuMasterScene* host();

} // namespace MenuControls

} // namespace pello
