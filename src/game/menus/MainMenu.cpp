#include "game/menus/MainMenu.h"

#include "foundation/Log.h"
#include "game/shell/Manager.h"
#include "game/shell/Utils.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrameCache.h"

namespace pello {

namespace {
constexpr ccColor4B kSkyTop = ccc4(0x4F, 0xB7, 0xF0, 255);
constexpr ccColor4B kSkyBottom = ccc4(0xB8, 0xEC, 0xFF, 255);
constexpr float kLogoRaise = 80; // above the centre, in tablet units
} // namespace

MainMenu::MainMenu() {
    CGSize win = Utils::winSize();
    Ref<CCLayerGradient> sky = CCLayerGradient::layerWithColor(kSkyTop, kSkyBottom);
    // Scene units are pixels on every device: the sky covers the window in pixels.
    sky->setContentSize(win);
    addChild(sky.get(), 0);
    // The sheet comes with the "Main_Menu" resource state; a damaged bundle may lack it.
    if (!CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("logo.png")) {
        logLine(LogLevel::Warning, "MainMenu: frame \"logo.png\" is missing; the menu shows the sky alone");
        return;
    }
    Ref<CCSprite> logo = CCSprite::spriteWithSpriteFrameName("logo.png");
    logo->setPosition(CGPointMake(win.width / 2, win.height / 2 + kLogoRaise * deviceScale));
    addChild(logo.get(), 1);
}

} // namespace pello
