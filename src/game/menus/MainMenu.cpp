#include "game/menus/MainMenu.h"

#include "foundation/Log.h"
#include "game/shell/Manager.h"
#include "game/shell/Utils.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/menus/CCMenuItemLabel.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/text/CCLabelTTF.h"

namespace pello {

namespace {
constexpr ccColor4B kSkyTop = ccc4(0x4F, 0xB7, 0xF0, 255);
constexpr ccColor4B kSkyBottom = ccc4(0xB8, 0xEC, 0xFF, 255);
constexpr float kLogoRaise = 80; // above the centre, in tablet units
constexpr float kPlayDrop = 160; // below the centre, in tablet units
constexpr float kPlayFontSize = 56;
} // namespace

MainMenu::MainMenu() {
    CGSize win = Utils::winSize();
    Ref<CCLayerGradient> sky = CCLayerGradient::layerWithColor(kSkyTop, kSkyBottom);
    // Scene units are pixels on every device: the sky covers the window in pixels.
    sky->setContentSize(win);
    addChild(sky.get(), 0);
    addPlayControl(win);
    // The sheet comes with the "Main_Menu" resource state; a damaged bundle may lack it.
    if (!CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("logo.png")) {
        logLine(LogLevel::Warning, "MainMenu: frame \"logo.png\" is missing; the menu shows the sky alone");
        return;
    }
    Ref<CCSprite> logo = CCSprite::spriteWithSpriteFrameName("logo.png");
    logo->setPosition(CGPointMake(win.width / 2, win.height / 2 + kLogoRaise * deviceScale));
    addChild(logo.get(), 1);
}

void MainMenu::addPlayControl(CGSize win) {
    // The front end's real menu comes later; until then one control starts a standard run.
    Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(
        "Play", Manager::sharedManager()->getRealFontName("default"), kPlayFontSize * deviceScale);
    if (!label) {
        logLine("MainMenu: no font for the play control");
        return;
    }
    Ref<CCMenuItemLabel> play = CCMenuItemLabel::itemWithLabel(label.get(), [](Object*) {
        Manager::sharedManager()->menuManager()->switchToPlayMenuFromURL("standard.plist");
    });
    Ref<CCMenu> menu = CCMenu::menuWithItems({play.get()});
    menu->setPosition(CGPointMake(win.width / 2, win.height / 2 - kPlayDrop * deviceScale));
    addChild(menu.get(), 2);
    playItem_ = play.get();
}

} // namespace pello
