// The main menu's way into the developer level menu: a developer build only.
#include "game/menus/mainmenu/MainMenu.h"

#include "foundation/Log.h"
#include "foundation/objects/WeakRef.h"
#include "game/shell/Manager.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/menus/CCMenuItem.h"

#if PELLO_DEVELOPER_MENU
#include "game/menus/developer/ConfigLoadingMenu.h"
#endif

namespace pello {

#if PELLO_DEVELOPER_MENU
namespace {
constexpr int kDeveloperMenuZ = 30;
constexpr float kHiddenControlSide = 90; // ds, in the top left corner
} // namespace
#endif

void MainMenu::configPressed() {
#if PELLO_DEVELOPER_MENU
    if (Ref<ConfigLoadingMenu> panel = ConfigLoadingMenu::node()) addChild(panel.get(), kDeveloperMenuZ);
#else
    logLine(LogLevel::Warning, "MainMenu: this build has no developer level menu");
#endif
}

CCMenuItem* MainMenu::addDeveloperControl() {
#if PELLO_DEVELOPER_MENU
    // The item goes into menu_, so this has to run after menu_ is set; before that it answers null
    // and adds nothing.
    if (!menu()) return nullptr;
    // The item ends up below this menu, so a strong reference in its block would close a cycle and
    // keep both alive.
    WeakRef<Object> weak(this);
    Ref<CCMenuItem> item = CCMenuItem::itemWithBlock([weak](Object*) {
        if (auto* self = dynamic_cast<MainMenu*>(weak.get())) self->configPressed();
    });
    float side = kHiddenControlSide * deviceScale;
    item->setContentSize(CGSizeMake(side, side));
    // Anchored by its top left corner, the square hangs from the window's top edge: at deviceScale
    // 1 and height 640 it spans y 550 to 640.
    item->setAnchorPoint(CGPointMake(0, 1));
    item->setPosition(CGPointMake(0, Utils::winSize().height));
    menu()->addChild(item.get(), 1);
    return item.get();
#else
    return nullptr;
#endif
}

} // namespace pello
