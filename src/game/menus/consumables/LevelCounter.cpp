/*
 * Shows the clone number and the player's level, each centred on a small frame, the clone on the
 * left and the level on the right. The frames and labels are built once; refreshStats then
 * rewrites the texts from the savegame, and the base class fades them in.
 */
#include "game/menus/consumables/LevelCounter.h"

#include "game/menus/host/MenuScene.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"

namespace pello {

Ref<LevelCounter> LevelCounter::counterWithPosition(CGPoint position, CGPoint anchor, CGSize size) {
    Ref<LevelCounter> counter = makeAutoreleased<LevelCounter>();
    counter->initWithPosition(position, anchor, size);
    return counter;
}

void LevelCounter::initWithPosition(CGPoint position, CGPoint anchor, CGSize size) {
    setPosition(position);
    setAnchorPoint(anchor);
    setContentSize(size);
    // The frames must exist before the labels, because createStatsInfo ends in refreshStats, which
    // reads their positions and sizes.
    createBackground(size);
    createStatsInfo(size);
}

void LevelCounter::createBackground(CGSize size) {
    Ref<CCSprite> right = MenuScene::frameSprite("ConsumablesMenuCloneFrame.png");
    right->setAnchorPoint(CGPointMake(1, 1));
    right->setPosition(CGPointMake(size.width, size.height));
    addChild(right.get(), 1);
    backgroundR_ = right.get();
    Ref<CCSprite> left = MenuScene::frameSprite("ConsumablesMenuCloneFrame.png");
    left->setAnchorPoint(CGPointMake(0, 1));
    left->setPosition(CGPointMake(0, size.height));
    addChild(left.get(), 1);
    backgroundL_ = left.get();
}

void LevelCounter::createStatsInfo(CGSize size) {
    std::string font = Manager::sharedManager()->getRealFontName("prometheanbe.ttf");
    Ref<CCLabelTTF> clone = CCLabelTTF::labelWithString(" ", font, 22 * deviceScale);
    Ref<CCLabelTTF> level = CCLabelTTF::labelWithString(" ", font, 22 * deviceScale);
    // If one label can't be made, neither is kept: both fields stay null, refreshStats returns
    // early and the fades skip them.
    if (!clone || !level) return;
    for (CCLabelTTF* label : {clone.get(), level.get()}) {
        label->setAnchorPoint(CGPointMake(0.5f, 0.5f));
        label->setOpacity(0);
        label->setColor(ccc3(0x2B, 0x1D, 0x3A));
        addChild(label, 1);
    }
    cloneValue_ = clone.get();
    levelValue_ = level.get();
    (void)size;
    refreshStats();
}

void LevelCounter::refreshStats() {
    if (!cloneValue_ || !levelValue_) return;
    Savegame* save = Savegame::sharedSavegame();
    // The shown number starts at one: a save with a clone count of 0 reads as clone 1.
    cloneValue_->setString(MenuScene::textWithNumber("mainMenu_clone", save->cloneCount() + 1));
    levelValue_->setString(MenuScene::textWithNumber("consumablesMenu_levelFormat", save->playerLevel()));
    // The numbers sit on the frames' middle (the frames hang from the panel's top).
    float y = backgroundL_->position().y - backgroundL_->contentSize().height / 2;
    // The left frame is anchored at its left edge and the right one at its right edge, so half a
    // width is added here and subtracted below.
    cloneValue_->setPosition(
        CGPointMake(backgroundL_->position().x + backgroundL_->contentSize().width / 2, y));
    levelValue_->setPosition(
        CGPointMake(backgroundR_->position().x - backgroundR_->contentSize().width / 2, y));
}

} // namespace pello
