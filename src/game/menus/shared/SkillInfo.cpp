/*
 * Shows the equipped suit's skill icon in a frame that slides between a start and an end point,
 * and opens the skill's pop-up on a touch. initWithPos sets the frame and both points first,
 * because the icon, the actions and the button are derived from them. Later changes of suit reach
 * the symbol through updateIcon, which show calls before sliding in and refreshSymbol calls
 * between sliding out and in. Callbacks hold the node weakly, so they do nothing once it is gone.
 */
#include "game/menus/shared/SkillInfo.h"

#include "game/menus/host/MenuScene.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"
#include "game/shell/screens/MenuManager.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/sprites/CCSpriteFrameCache.h"

#include <algorithm>

namespace pello {

Ref<SkillInfo> SkillInfo::infoWithPos(CGPoint position, float offsetX, CGPoint anchor) {
    Ref<SkillInfo> info = makeAutoreleased<SkillInfo>();
    info->initWithPos(position, offsetX, anchor);
    return info;
}

// An empty result means there is nothing to draw: no skills manager, no skill for the suit, no
// file name, or a name whose frame is not in the sprite frame cache. Callers answer it by hiding
// the node.
std::string SkillInfo::equippedSkillIcon() {
    SkillsManagerInterface* skills = SkillsManagerInterface::existingInstance();
    if (!skills) return {};
    SkillInterface* skill = skills->getSkillBySuitId(Savegame::sharedSavegame()->suitId());
    if (!skill) return {};
    std::string icon = skill->getIconFilename();
    if (!icon.empty() && !CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(icon)) return {};
    return icon;
}

void SkillInfo::initWithPos(CGPoint p, float offsetX, CGPoint anchor) {
    Ref<CCSprite> frame = MenuScene::frameSprite("MainMenuCharacterSelect_Lock.png");
    frameImage_ = frame.get();
    float w = frame->contentSize().width;
    // The start lies one frame width left of the given point. With p.x = 0, w = 200, offsetX = 50
    // and ds = 1 the node slides from x = -200 to min(230, 200) = 200.
    skillInitPos_ = CGPointMake(p.x - w, p.y);
    skillEndPos_ = CGPointMake(std::min(offsetX + 180 * deviceScale, w), p.y);
    setPosition(skillInitPos_);
    setAnchorPoint(anchor);
    setContentSize(frame->contentSize());
    frame->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    frame->setPosition(CGPointMake(contentSize().width / 2, contentSize().height / 2));
    addChild(frameImage_, 0);
    std::string icon = equippedSkillIcon();
    if (!icon.empty())
        createSkillIcon(icon);
    else
        setVisible(false);
    // Actions and button are made even when the node starts hidden, so a later updateIcon can
    // bring it back without building anything but the icon.
    createActions();
    createButtonInfo();
}

void SkillInfo::createSkillIcon(const std::string& name) {
    Ref<CCSprite> icon = MenuScene::frameSprite(name);
    icon->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    icon->setScale(0.5f);
    CGSize frame = frameImage_->contentSize();
    // The 0.5 repeats the icon's scale, since the content size is the unscaled one. An icon 120
    // wide in a frame 200 wide is centred at x = 200 - 45 = 155.
    icon->setPosition(CGPointMake(frame.width - 0.75f * icon->contentSize().width * 0.5f, frame.height / 2));
    addChild(icon.get(), 0);
    iconImage_ = icon.get();
}

void SkillInfo::createActions() {
    showAction_ = CCSequence::actions({CCDelayTime::actionWithDuration(0.2f).get(),
                                       CCMoveTo::actionWithDuration(0.3f, skillEndPos_).get()});
    hideAction_ = Ref<CCFiniteTimeAction>(CCMoveTo::actionWithDuration(0.3f, skillInitPos_).get());
}

// The touch area is an item without an image, 90 ds square, centred 67.5 ds in from the frame's
// right edge. Its menu sits at z 10, above the frame and icon at 0.
void SkillInfo::createButtonInfo() {
    WeakRef<Object> weak(this);
    Ref<CCMenuItem> item = CCMenuItem::itemWithBlock([weak](Object*) {
        if (auto* self = dynamic_cast<SkillInfo*>(weak.get())) self->getSkillInfo();
    });
    item->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    item->setContentSize(CGSizeMake(90 * deviceScale, 90 * deviceScale));
    CGSize frame = frameImage_->contentSize();
    item->setPosition(CGPointMake(frame.width - 0.75f * item->contentSize().width, frame.height / 2));
    dnaMenu_ = CCMenu::menuWithItems({item.get()});
    dnaMenu_->setPosition(CGPointZero);
    addChild(dnaMenu_.get(), 10);
}

void SkillInfo::setIsTouchEnabled(bool enabled) {
    if (dnaMenu_) dnaMenu_->setIsTouchEnabled(enabled);
}

void SkillInfo::show() {
    // A slide still running would go on moving the node against the new one.
    stopAllActions();
    updateIcon();
    // The shared action is copied so that a show that interrupts a running refresh starts clean.
    runAction(showAction_->copyAs<CCFiniteTimeAction>().get());
}

void SkillInfo::hide() {
    stopAllActions();
    runAction(hideAction_->copyAs<CCFiniteTimeAction>().get());
}

// The icon is exchanged while the node rests at its start point. The whole run takes 0.3 s out,
// 0.2 s waiting and 0.3 s back in.
void SkillInfo::refreshSymbol() {
    WeakRef<Object> weak(this);
    runAction(CCSequence::actions({hideAction_->copyAs<CCFiniteTimeAction>().get(),
                                   CCCallBlock::actionWithBlock([weak] {
                                       if (auto* self = dynamic_cast<SkillInfo*>(weak.get()))
                                           self->updateIcon();
                                   }).get(),
                                   showAction_->copyAs<CCFiniteTimeAction>().get()})
                  .get());
}

void SkillInfo::resetPosition() {
    setPosition(skillInitPos_);
}

// With no icon to show, the old sprite is kept and the node merely hidden; the next call that
// finds an icon replaces it.
void SkillInfo::updateIcon() {
    std::string icon = equippedSkillIcon();
    if (icon.empty()) {
        setVisible(false);
        return;
    }
    setVisible(true);
    if (iconImage_) {
        iconImage_->removeFromParentAndCleanup(true);
        // Removal may free the sprite, so the plain pointer is cleared until createSkillIcon sets
        // it again.
        iconImage_ = nullptr;
    }
    createSkillIcon(icon);
}

// Nothing opens while the symbol is hidden, or without a skills manager or a current menu to carry
// the pop-up. The closing callback leads back to dismissPopupSkill.
void SkillInfo::getSkillInfo() {
    if (!visible()) return;
    SkillsManagerInterface* skills = SkillsManagerInterface::existingInstance();
    if (!skills) return;
    CCNode* screen = Manager::sharedManager()->menuManager()->currentMenu();
    if (!screen) return;
    WeakRef<Object> weak(this);
    popupSkill_ = skills->showSkillPopup(screen, Savegame::sharedSavegame()->suitId(), [weak] {
        if (auto* self = dynamic_cast<SkillInfo*>(weak.get())) self->dismissPopupSkill();
    });
}

void SkillInfo::dismissPopupSkill() {
    // The weak reference gives null if no pop-up was opened or it has since been destroyed, which
    // makes the call harmless then.
    CCNode* popup = popupSkill_.get();
    if (!popup) return;
    if (SkillsManagerInterface* skills = SkillsManagerInterface::existingInstance())
        skills->dismissSkillPopup(popup);
}

} // namespace pello
