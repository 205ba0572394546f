/*
 * Builds a fixed-size list row from stretched frame sprites and works out where an icon leaving it
 * starts. initWithSize makes the sprites first, hands the two panels to the menu item, sets the
 * content size, lets setupButton add the content, and adds the bars and dividers last. The content
 * size set midway is what the later placements measure from, so that order matters.
 */
#include "game/menus/shared/ListButton.h"

#include "game/menus/host/MenuScene.h"
#include "game/shell/Manager.h"

namespace pello {

bool ListButton::initWithSize(CGSize size) {
    const float ds = deviceScale;
    const float w = size.width, h = size.height;
    Ref<CCSprite> dividerBottom = MenuScene::frameSprite(kDividerBottom);
    Ref<CCSprite> dividerTop = MenuScene::frameSprite(kDividerTop);
    Ref<CCSprite> barR = MenuScene::frameSprite(kSideBar);
    Ref<CCSprite> barL = MenuScene::frameSprite(kSideBar);
    sideBarR_ = barR.get();
    sideBarL_ = barL.get();
    // The vector holds references to all four pieces, so the two plain side bar pointers stay
    // valid as long as it keeps them.
    bars_ = {dividerBottom, dividerTop, barL, barR};
    const float d = dividerBottom->contentSize().height;

    Ref<CCSprite> background = MenuScene::frameSprite(kBackground);
    Ref<CCSprite> highlight = MenuScene::frameSprite(kHighlight);
    if (!background) return false;
    // Stretched to the row, leaving 0.4 d free along the top and bottom edges for the dividers.
    for (CCSprite* sprite : {background.get(), highlight.get()}) {
        CGSize c = sprite->contentSize();
        if (c.width > 0) sprite->setScaleX(w / c.width);
        // With h = 100 and d = 10 the panel is scaled to a height of 92; placed at y = 4 below, it
        // leaves 4 free at either edge.
        if (c.height > 0) sprite->setScaleY((h - 0.8f * d) / c.height);
    }
    initFromNormalSprite(background.get(), highlight.get(), nullptr,
                         [this](Object* sender) { buttonPressed(sender); });
    setContentSize(CGSizeMake(w, h));
    setupButton();

    background->setOpacity(200);
    background->setPosition(CGPointMake(0, 0.4f * d));
    highlight->setPosition(CGPointMake(0, 0.4f * d));

    // The bar image lies flat, so its width is scaled to the row's height before the quarter turn:
    // a bar 50 wide in a row 150 high gets scale 3.
    auto stretchAlong = [h](CCSprite* bar) {
        if (bar->contentSize().width > 0) bar->setScaleX(h / bar->contentSize().width);
        bar->setRotation(90);
    };
    stretchAlong(barR.get());
    barR->setAnchorPoint(CGPointMake(1, 0.5f));
    barR->setPosition(CGPointMake(contentSize().width - 24 * ds, 0));
    addChild(barR.get());
    stretchAlong(barL.get());
    barL->setAnchorPoint(CGPointMake(0, 0.5f));
    barL->setPosition(CGPointMake(13 * ds, contentSize().height));
    addChild(barL.get());

    for (CCSprite* divider : {dividerBottom.get(), dividerTop.get()})
        if (divider->contentSize().width > 0) divider->setScaleX(w / divider->contentSize().width);
    // The "bottom" divider lies along the row's top edge, the "top" one along its bottom edge.
    dividerBottom->setAnchorPoint(CGPointMake(0.5f, 1));
    dividerBottom->setPosition(CGPointMake(w / 2, contentSize().height + 1 * ds));
    addChild(dividerBottom.get());
    dividerTop->setAnchorPoint(CGPointMake(0.5f, 0));
    dividerTop->setPosition(CGPointMake(w / 2, 0));
    addChild(dividerTop.get());
    return true;
}

void ListButton::updateSideBarR(CGPoint position) {
    if (sideBarR_) sideBarR_->setPosition(position);
}

// Taking off half the size treats the position as the row's centre. At ds = 1, a 700 x 150 row
// centred on (400, 300) gives (70, 337). A row without a parent skips the conversion and uses its
// own position.
CGPoint ListButton::iconWorldPosition() {
    const float ds = deviceScale;
    CGPoint p = position();
    if (CCNode* holder = parent()) p = holder->convertToWorldSpace(p);
    CGSize s = contentSize();
    return CGPointMake(p.x - s.width / 2 + 20 * ds, p.y - s.height / 2 + 112 * ds);
}

} // namespace pello
