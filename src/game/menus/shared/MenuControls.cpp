/*
 * Builds the captioned tab at the bottom of a screen and looks up the menu host. The tab's button
 * goes into the menu and its caption into the screen, so the returned struct carries plain
 * pointers to nodes owned there.
 */
#include "game/menus/shared/MenuControls.h"

#include "game/menus/host/MenuMasterScene.h"
#include "game/menus/host/MenuScene.h"
#include "game/shell/Manager.h"
#include "game/shell/resources/BackgroundResource.h"
#include "game/shell/utils/WindowUtils.h"

#include <cmath>

namespace pello {

namespace MenuControls {

BottomTab addBottomTab(CCNode* screen, CCMenu* menu, const std::string& captionKey,
                       std::function<void(Object*)> callback, int itemZ, int captionZ) {
    CGSize win = Utils::winSize();
    BottomTab tab;
    Ref<CCMenuItemSprite> item = CCMenuItemSprite::itemFromNormalSprite(
        MenuScene::frameSprite("MainMenuAchievementsButton.png").get(),
        MenuScene::frameSprite("MainMenuAchievementsButtonHL.png").get(), std::move(callback));
    item->setAnchorPoint(CGPointMake(0.5f, 0));
    item->setPosition(CGPointMake(0.62f * win.width, 0));
    if (BackgroundResource::isTallScreen() && item->contentSize().width > 0) {
        // Truncating makes the stretched width a whole number: 200 x 1.183 = 236.6 becomes 236, a
        // scale of 1.18.
        float w = item->contentSize().width;
        item->setScaleX(std::trunc(w * 1.183f) / w);
    }
    menu->addChild(item.get(), itemZ);
    tab.item = item.get();
    Ref<CCLabelTTF> caption = CCLabelTTF::labelWithString(
        MenuScene::text(captionKey), Manager::sharedManager()->getRealFontName("prometheanbe.ttf"),
        42 * deviceScale);
    // Without a label the tab is still returned, with a null caption that callers must allow for.
    if (caption) {
        caption->setColor(ccc3(255, 255, 255));
        // A button 100 high with a caption 40 high puts the caption at y = 50 - 18 = 32.
        caption->setPosition(CGPointMake(item->position().x, item->contentSize().height * 0.5f -
                                                                 caption->contentSize().height * 0.45f));
        screen->addChild(caption.get(), captionZ);
        tab.caption = caption.get();
    }
    return tab;
}

// The cast gives null when the current menu master is absent or of another type.
MenuMasterScene* host() {
    return dynamic_cast<MenuMasterScene*>(Manager::sharedManager()->menuMaster());
}

} // namespace MenuControls

} // namespace pello
