/*
 * Drives one slot of the row through equip, removal, shift and unlock, mostly as a start call and
 * an end call with an animation between them. While an icon flies in or a shift runs, locked_
 * marks the slot as busy, and a tap then removes nothing. The slot does not empty itself on a tap:
 * it asks the delegate, which lowers its purchase count and calls back into
 * removeConsumableWithAnimation. Unlocking goes from a message box to a purchase and back through
 * getContent, or straight to unlockSlot when nothing is bought.
 */
#include "game/menus/consumables/ActiveConsumableButton.h"

#include "coins/AnalyticsMixpanel.h"
#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "game/menus/consumables/MenuMessageBox.h"
#include "game/menus/host/MenuScene.h"
#include "game/menus/shared/MenuPurchase.h"
#include "game/menus/shared/MenuSound.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/utils/FolderUtils.h"
#include "game/shell/utils/SuitUtils.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"

namespace pello {

namespace {
void reportPurchase(const std::string& item, int cost) {
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->boughtItem(item, cost);
}
} // namespace

Ref<ActiveConsumableButton> ActiveConsumableButton::buttonWithPosition(CGPoint position, Object* delegate) {
    Ref<ActiveConsumableButton> button = makeAutoreleased<ActiveConsumableButton>();
    button->initWithPosition(position, delegate);
    return button;
}

// The animation nodes are held as raw pointers and report to this object. They are children, which
// the base class drops after this body, so the delegates are cleared while the pointers are still
// good.
ActiveConsumableButton::~ActiveConsumableButton() {
    if (unlockAnim_) unlockAnim_->setDelegate(nullptr);
    if (unlockSlotAnim_) unlockSlotAnim_->setDelegate(nullptr);
}

void ActiveConsumableButton::initWithPosition(CGPoint position, Object* delegate) {
    const float ds = deviceScale;
    Ref<CCSprite> normal = MenuScene::frameSprite("ConsumablesMenuUpgradesSlot.png");
    Ref<CCSprite> selected = MenuScene::frameSprite("ConsumablesMenuUpgradesSlot.png");
    selected->setColor(ccc3(255, 127, 0));
    WeakRef<Object> weak(this);
    initFromNormalSprite(normal.get(), selected.get(), nullptr, [weak](Object*) {
        if (auto* self = dynamic_cast<ActiveConsumableButton*>(weak.get())) self->buttonPressed();
    });
    delegate_ = delegate;
    setPosition(position);
    shouldPopup_ = true;

    CGSize size = normal->contentSize();
    Ref<ScissorTestNode> scissor =
        ScissorTestNode::scissorNodeWithRect(CGRectMake(0, -12 * ds, size.width, size.height));
    addChild(scissor.get(), 10);
    scissorNode_ = scissor.get();
    priceInfo_ = PriceInfo::infoWithPos(CGPointMake(0, 7 * ds), CGPointZero, size);
    scissorNode_->addChild(priceInfo_.get(), 1);
    shiftingToMe_ = false;
}

ActiveConsumableButtonDelegate* ActiveConsumableButton::delegate() const {
    return dynamic_cast<ActiveConsumableButtonDelegate*>(delegate_.get());
}

ConsumableContainerProtocol* ActiveConsumableButton::consumableContainer() const {
    return dynamic_cast<ConsumableContainerProtocol*>(containerObject_.get());
}

void ActiveConsumableButton::setContainer(Object* container) {
    containerObject_ = container;
}

// The lock state is asked for again on each entry. setLevelLocked may itself show a price, so the
// state chosen below comes after it and has the last word.
void ActiveConsumableButton::onEnter() {
    CCMenuItemSprite::onEnter();
    setLevelLocked(Utils::doesPlayerLevelLockSlotWithNumber(index_));
    if (!priceInfo_) return;
    if (levelLocked_)
        priceInfo_->setState(PriceInfo::kLocked);
    else if (consumable_ || locked_)
        priceInfo_->setState(PriceInfo::kHidden); // the icon shows, not the price
    else
        priceInfo_->setState(PriceInfo::kPriceShown);
}

void ActiveConsumableButton::onExit() {
    deleteUnlockAnim();
    deleteUnlockSlotAnim();
    CCMenuItemSprite::onExit();
}

void ActiveConsumableButton::setEquipCost(int cost) {
    equipCost_ = cost;
    if (priceInfo_) priceInfo_->setPriceValue(cost);
}

// A locked slot takes the question mark, a slot that still shows it but is no longer locked is
// unlocked and saved now, and a slot without an icon shows its price. With false, a slot that
// shows a consumable's icon keeps it.
void ActiveConsumableButton::setLevelLocked(bool locked) {
    levelLocked_ = locked;
    if (locked) {
        showIcon("ConsumablesMenuUpgradesQuestionMark.png", true);
        return;
    }
    if (showsQuestionMark_) {
        // Unlocked elsewhere (the unlock shop) while this screen was away.
        unlockSlot();
        removeIcon();
    } else if (!icon_ && priceInfo_) {
        priceInfo_->setState(PriceInfo::kPriceShown);
    }
}

void ActiveConsumableButton::showIcon(const std::string& frameName, bool questionMark) {
    removeIcon();
    Ref<CCSprite> icon = MenuScene::frameSprite(frameName);
    CGSize size = contentSize();
    icon->setPosition(CGPointMake(0.5f * size.width, 0.5f * size.height));
    addChild(icon.get(), 5);
    icon_ = icon.get();
    showsQuestionMark_ = questionMark;
}

void ActiveConsumableButton::removeIcon() {
    if (icon_) icon_->removeFromParentAndCleanup(true);
    icon_ = nullptr;
    showsQuestionMark_ = false;
}

void ActiveConsumableButton::buttonPressed() {
    MenuSound::play("click");
    Ref<Object> keep = delegate_.lock();
    ActiveConsumableButtonDelegate* owner = delegate();
    if (owner) owner->interactionWithConsumables();
    if (levelLocked_) {
        // The row opens the box of its first level-locked slot, so a tap on the third slot while
        // the second is locked offers the second.
        if (owner) owner->confirmUnlock();
        return;
    }
    // consumable_ is set as soon as an equip starts, so locked_ is tested too: a tap while the
    // icon still flies in removes nothing.
    if (consumable_ && !locked_) delegateRemoveConsumableWithAnimation(true);
}

// The flag reaches the row as its shift argument. With true the later consumables move left to
// close the gap; with false the gap stays, yet the row still slides the icon out.
void ActiveConsumableButton::delegateRemoveConsumableWithAnimation(bool animated) {
    if (ActiveConsumableButtonDelegate* owner = delegate())
        owner->internalRemoveConsumable(consumable_, animated);
}

// Equip.

void ActiveConsumableButton::addingConsumable(Object* container) {
    if (locked_) return;
    auto* offered = dynamic_cast<ConsumableContainerProtocol*>(container);
    if (!offered) return;
    locked_ = true;
    if (priceInfo_) priceInfo_->setState(PriceInfo::kHidden);
    setContainer(container);
    consumable_ = offered->consumable();
}

void ActiveConsumableButton::consumableAnimationEnded() {
    if (consumable_) showIcon(consumable_->iconName(), false);
    Ref<Object> keep = delegate_.lock();
    if (ActiveConsumableButtonDelegate* owner = delegate()) {
        owner->slotWasEquipped();
        owner->consumableIconAnimationEnded();
    }
    locked_ = false;
}

// Removal.

void ActiveConsumableButton::removeConsumableWithAnimation(bool animated) {
    locked_ = false;
    consumable_ = nullptr;
    Ref<Object> container = containerObject_;
    containerObject_ = nullptr;
    if (auto* row = dynamic_cast<ConsumableContainerProtocol*>(container.get())) row->removedConsumable();
    Ref<Object> keep = delegate_.lock();
    if (ActiveConsumableButtonDelegate* owner = delegate()) {
        owner->itemWasRemoved();
        // Here the row refunds the purchase. It has lowered its purchase count before calling this
        // method.
        owner->slotWasUnequipped();
    }
    if (animated && icon_) {
        slideIconOut();
        CCSprite* leaving = icon_;
        WeakRef<Object> weak(this);
        leaving->runAction(CCSequence::actions({CCDelayTime::actionWithDuration(0.3f).get(),
                                                CCCallBlockN::actionWithBlock([weak](CCNode* node) {
                                                    auto* self =
                                                        dynamic_cast<ActiveConsumableButton*>(weak.get());
                                                    if (!self) return;
                                                    // Only the icon that left: a new one may be in place.
                                                    if (self->icon_ == node) self->iconAnimationEnded();
                                                }).get()})
                               .get());
    } else {
        // In a shift the row has set shiftingToMe_ beforehand, so this leaves the slot busy and
        // the test below keeps the price hidden until the next icon lands.
        iconDisappeared();
    }
    if (!shiftingToMe_ && priceInfo_) priceInfo_->setState(PriceInfo::kPriceShown);
}

void ActiveConsumableButton::slideIconOut() {
    if (!icon_) return;
    icon_->runAction(
        CCSpawn::actions({CCMoveBy::actionWithDuration(0.3f, CGPointMake(0, -20 * deviceScale)).get(),
                          CCFadeOut::actionWithDuration(0.3f).get()})
            .get());
}

void ActiveConsumableButton::iconAnimationEnded() {
    iconDisappeared();
    if (ActiveConsumableButtonDelegate* owner = delegate()) owner->consumableIconAnimationEnded();
}

void ActiveConsumableButton::iconDisappeared() {
    removeIcon();
    // A slot that a shift is filling stays busy until the icon lands.
    locked_ = shiftingToMe_;
}

void ActiveConsumableButton::removeConsumableIfSlotUnlocked() {
    if (!levelLocked_) removeConsumableIfExists();
}

void ActiveConsumableButton::removeConsumableIfExists() {
    if (consumable_) delegateRemoveConsumableWithAnimation(false);
}

// Shift.

void ActiveConsumableButton::shiftingLeft() {
    locked_ = true;
}

// Takes over the list row but not the consumable, which shiftingToMe sets next. It must run before
// internalRemove on the other slot, which drops that reference.
void ActiveConsumableButton::copyFrom(ActiveConsumableButton* other) {
    if (!other) return;
    delegate_ = other->delegate_.get();
    containerObject_ = other->containerObject_;
    removeIcon();
}

void ActiveConsumableButton::shiftingToMe(ConsumableInterface* consumable) {
    locked_ = true;
    shiftingToMe_ = true;
    consumable_ = consumable;
}

// Empties the slot whose consumable moves left. Unlike removeConsumableWithAnimation it tells
// neither the list row nor the owner, because the consumable stays equipped and nothing is
// refunded.
void ActiveConsumableButton::internalRemove() {
    consumable_ = nullptr;
    containerObject_ = nullptr;
    slideIconOut();
    WeakRef<Object> weak(this);
    // The timer runs on the button and not on the icon: when a second shift fills this slot,
    // copyFrom removes the icon and with it the icon's actions.
    runAction(CCSequence::actions({CCDelayTime::actionWithDuration(0.3f).get(),
                                   CCCallBlock::actionWithBlock([weak] {
                                       if (auto* self = dynamic_cast<ActiveConsumableButton*>(weak.get()))
                                           self->internalIconAnimationEnd();
                                   }).get()})
                  .get());
}

// Runs 0.3 seconds after the shift began. A slot that is itself being refilled only drops its old
// icon and stays busy. A slot left empty shows its price now and becomes free 0.2 seconds later,
// at 0.5 seconds, before the moving icon lands at 0.6.
void ActiveConsumableButton::internalIconAnimationEnd() {
    if (shiftingToMe_) {
        iconDisappeared();
        return;
    }
    WeakRef<Object> weak(this);
    auto self = [weak] { return dynamic_cast<ActiveConsumableButton*>(weak.get()); };
    runAction(CCSequence::actions({CCCallBlock::actionWithBlock([self] {
                                       if (ActiveConsumableButton* slot = self())
                                           if (slot->priceInfo_ && !slot->shiftingToMe_)
                                               slot->priceInfo_->setState(PriceInfo::kPriceShown);
                                   }).get(),
                                   CCDelayTime::actionWithDuration(0.2f).get(),
                                   CCCallBlock::actionWithBlock([self] {
                                       if (ActiveConsumableButton* slot = self()) slot->iconDisappeared();
                                   }).get()})
                  .get());
}

// Ends a shift for the slot that received the icon. It has to come after internalIconAnimationEnd
// of the same slot, 0.6 against 0.3 seconds, or that call would take the new icon away.
void ActiveConsumableButton::internalAdd() {
    if (consumable_) showIcon(consumable_->iconName(), false);
    if (priceInfo_) priceInfo_->setState(PriceInfo::kHidden);
    locked_ = false;
    shiftingToMe_ = false;
}

void ActiveConsumableButton::updateSlot() {
    if (ConsumableContainerProtocol* container = consumableContainer()) container->forceSelection();
}

// Unlocking.

void ActiveConsumableButton::confirmUnlock() {
    MenuMessageBox::showWithPrice("unlockConsumableSlot", this, unlockCost_);
}

void ActiveConsumableButton::askForUnlock() {
    MenuMessageBox::showWithPrice("askForUnlockConsumableSlot", this, unlockCost_);
}

bool ActiveConsumableButton::performMessageBoxOperation(const std::string& name) {
    if (name != "msgBoxUnlockSlot") return false;
    msgBoxUnlockSlot();
    return true;
}

void ActiveConsumableButton::msgBoxUnlockSlot() {
    // The index counts from 0, so the second slot buys "Unlock_Slot_FromMenu_1". Success comes
    // back in getContent; a failure leaves the slot locked, as failedPurchase does nothing.
    MenuPurchase::purchase(kUnlockPurchasePrefix + std::to_string(index_), unlockCost_, this, false);
}

void ActiveConsumableButton::getContent(const std::string& purchaseName) {
    // Must be set before buyUnlockSlot: without the burst's animation file the unlock ends inside
    // that call and posts this value at once.
    shouldPopup_ = false;
    buyUnlockSlot();
    reportPurchase(purchaseName, unlockCost_);
}

// Only the second and third slots, index 1 and 2, have a saved flag; the row creates the first one
// unlocked.
void ActiveConsumableButton::saveSlotUnlocked() {
    Savegame* save = Savegame::sharedSavegame();
    if (index_ == 1) save->setUnlockedSlot1(true);
    if (index_ == 2) save->setUnlockedSlot2(true);
    save->writeSavegameInfo();
}

void ActiveConsumableButton::buyUnlockSlot() {
    levelLocked_ = false;
    saveSlotUnlocked();
    NotificationCenter::defaultCenter()->post("startUnlockAnim");
    if (priceInfo_) priceInfo_->setState(PriceInfo::kHidden);
    // Reads the icon's position to place the animation, so the icon may be removed only
    // afterwards.
    createUnlockAnim(icon_);
    removeIcon();
    if (ActiveConsumableButtonDelegate* owner = delegate()) owner->slotWasUnlockedWithCost(unlockCost_);
}

// Unlocks without a purchase: -1 tells the owner that no price was paid here. The question mark
// stays up; setLevelLocked or the unlock animation removes it.
void ActiveConsumableButton::unlockSlot() {
    levelLocked_ = false;
    saveSlotUnlocked();
    if (ActiveConsumableButtonDelegate* owner = delegate()) owner->slotWasUnlockedWithCost(-1);
}

// Only plays the animation; it neither clears levelLocked_ nor saves, which is the work of
// unlockSlot. The callback is stored before the start, since a missing burst file ends the unlock
// inside createUnlockAnim.
void ActiveConsumableButton::performUnlockAnimWithCallbackInvocation(Invocation* callback) {
    unlockCallback_ = callback;
    NotificationCenter::defaultCenter()->post("startUnlockAnim");
    if (priceInfo_) priceInfo_->setState(PriceInfo::kHidden);
    createUnlockAnim(icon_);
    removeIcon();
}

void ActiveConsumableButton::createUnlockAnim(CCSprite* at) {
    // Deleting an old circle makes the normal image visible again, so this has to come before the
    // image is hidden.
    deleteUnlockAnim();
    deleteUnlockSlotAnim();
    if (CCNode* image = normalImage()) image->setVisible(false);
    MenuSound::play("unlock");
    CGPoint place = at ? at->position() : CGPointZero;
    Ref<VSZAnimationNode> burst =
        VSZAnimationNode::vszAnimationNodeWithAnimationName(Utils::sharedResourcePath("slotUnlock.vsz"));
    // The circle stands in for the hidden slot image, and its end brings the image back; the burst
    // decides when the unlock counts as finished.
    Ref<VSZAnimationNode> circle = VSZAnimationNode::vszAnimationNodeWithAnimationName(
        Utils::sharedResourcePath("slotUnlockCircle.vsz"));
    if (circle) {
        circle->setTexture(MenuScene::resourceTexture("slotUnlockCircle"));
        circle->setDelegate(this);
        circle->setPosition(place);
        addChild(circle.get(), -1);
        unlockSlotAnim_ = circle.get();
    } else {
        logLine(LogLevel::Warning,
                "ActiveConsumableButton: the animation \"slotUnlockCircle.vsz\" is missing");
        if (CCNode* image = normalImage()) image->setVisible(true);
    }
    if (burst) {
        burst->setTexture(MenuScene::resourceTexture("slotUnlock"));
        burst->setDelegate(this);
        burst->setPosition(place);
        addChild(burst.get(), -1);
        unlockAnim_ = burst.get();
        return;
    }
    // Without the animation the unlock ends at once, so the screen does not wait for it forever.
    logLine(LogLevel::Warning, "ActiveConsumableButton: the animation \"slotUnlock.vsz\" is missing");
    unlockAnimationFinished();
}

void ActiveConsumableButton::unlockAnimationFinished() {
    if (priceInfo_) priceInfo_->setState(PriceInfo::kPriceShown);
    deleteUnlockAnim();
    Ref<Dictionary> info = Dictionary::create({{"shouldPopup", Value(shouldPopup_)}});
    NotificationCenter::defaultCenter()->post("finishedUnlockAnim", nullptr, info);
    // The local reference keeps the callback alive even if it leads to prepareDeletion, which
    // clears the field.
    if (Ref<Invocation> callback = unlockCallback_) callback->invoke();
}

void ActiveConsumableButton::vszAnimationEnded(VSZAnimationNode* node) {
    if (!node) return;
    if (node == unlockAnim_) {
        unlockAnimationFinished();
    } else if (node == unlockSlotAnim_) {
        deleteUnlockSlotAnim();
    }
}

void ActiveConsumableButton::deleteUnlockAnim() {
    if (!unlockAnim_) return;
    // The delegate goes first, so that stopping the node cannot report an end and come back into
    // this method.
    unlockAnim_->setDelegate(nullptr);
    unlockAnim_->stop();
    unlockAnim_->stopAllActions();
    unlockAnim_->removeFromParentAndCleanup(true);
    unlockAnim_ = nullptr;
}

void ActiveConsumableButton::deleteUnlockSlotAnim() {
    if (!unlockSlotAnim_) return;
    unlockSlotAnim_->setDelegate(nullptr);
    unlockSlotAnim_->stop();
    unlockSlotAnim_->stopAllActions();
    unlockSlotAnim_->removeFromParentAndCleanup(true);
    unlockSlotAnim_ = nullptr;
    if (CCNode* image = normalImage()) image->setVisible(true);
}

void ActiveConsumableButton::activateConsumable() {
    if (!consumable_) return;
    // The reported cost is the slot's list price, not the price after a skill's discount. A
    // consumable without a name is not reported but is still set active.
    if (!consumable_->name().empty()) reportPurchase(kUseConsumablePrefix + consumable_->name(), equipCost_);
    consumable_->setActive();
}

CGPoint ActiveConsumableButton::iconWorldPosition() {
    CCNode* holder = parent();
    return holder ? holder->convertToWorldSpace(position()) : CGPointZero;
}

// After this delegate() is null and priceInfo_ is empty, which the other methods test for, so an
// animation that ends late tells the owner nothing.
void ActiveConsumableButton::prepareDeletion() {
    priceInfo_ = nullptr;
    delegate_ = nullptr;
    containerObject_ = nullptr;
    unlockCallback_ = nullptr;
}

} // namespace pello
