/*
 * Builds the row of slots and settles what they cost. An accepted selection is bought first;
 * getContent then records the price and sends the icon to a free slot, while failedPurchase undoes
 * the selection. currSlotLevel_ counts purchases, and prices, charges and refunds go by that count
 * and not by the position of the slot concerned. The slots call back here for removals and
 * reports, and the reports go on to the owner. A removal with shift moves later consumables left,
 * and shiftMode_ refuses new selections while that lasts.
 */
#include "game/menus/consumables/ActiveConsumablesMenu.h"

#include "game/menus/host/MenuScene.h"
#include "game/menus/shared/MenuPurchase.h"
#include "game/shell/Manager.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"
#include "game/shell/utils/SuitUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"

#include <algorithm>
#include <cmath>

namespace pello {

Ref<ActiveConsumablesMenu> ActiveConsumablesMenu::menuWithDelegate(Object* delegate, float offset) {
    Ref<ActiveConsumablesMenu> menu = makeAutoreleased<ActiveConsumablesMenu>();
    if (!menu->initWithDelegate(delegate, offset)) return nullptr;
    return menu;
}

ActiveConsumablesMenu::~ActiveConsumablesMenu() = default;

bool ActiveConsumablesMenu::initWithDelegate(Object* delegate, float offset) {
    delegate_ = delegate;
    // The slot prices are read again, so that a changed table shows.
    GlobalVariables::sharedGlobalVariables()->readConfigurationGlobals();
    setupVisualsForActiveList(offset);
    createMenu();
    scheduleUpdate();
    updateLockedSlots();
    currSlotLevel_ = 0;
    shiftMode_ = false;
    discountsMade_.clear();
    // Entries are indexed by purchase number from 1 to kSlotCount and entry 0 stays unused, so the
    // array needs one place more than there are slots.
    charged_.fill(0);
    return true;
}

ActiveConsumableMenuDelegate* ActiveConsumablesMenu::owner() const {
    return dynamic_cast<ActiveConsumableMenuDelegate*>(delegate_.get());
}

// Numbers count from 1 here, while a button's own index counts from 0. Out of range gives null,
// which lets callers ask for the neighbour of the last slot.
ActiveConsumableButton* ActiveConsumablesMenu::slot(int number) const {
    if (number < 1 || number > kSlotCount) return nullptr;
    return slots_[std::size_t(number - 1)].get();
}

void ActiveConsumablesMenu::setupVisualsForActiveList(float offset) {
    const float ds = deviceScale;
    const float H = Utils::winSize().height;
    const float x0 = offset != 0 ? offset + 8 * ds : 0;
    Ref<CCSprite> panel = MenuScene::frameSprite("ConsumablesMenuUpgradesDarkerBackground.png");
    panel->setAnchorPoint(CGPointMake(0, 1));
    panel->setPosition(CGPointMake(x0 + 28 * ds, H - 31 * ds));
    if (panel->contentSize().width > 0) panel->setScaleX(375 * ds / panel->contentSize().width);
    addChild(panel.get(), 0);
    Ref<CCSprite> left = MenuScene::frameSprite("ConsumablesMenuUpgradesArm.png");
    left->setFlipX(true);
    left->setAnchorPoint(CGPointMake(1, 1));
    left->setPosition(CGPointMake(x0 + 43 * ds, H - 50 * ds));
    addChild(left.get(), 5);
    Ref<CCSprite> right = MenuScene::frameSprite("ConsumablesMenuUpgradesArm.png");
    right->setAnchorPoint(CGPointMake(0, 1));
    right->setPosition(CGPointMake(x0 + 384 * ds, H - 50 * ds));
    addChild(right.get(), 5);
}

void ActiveConsumablesMenu::createMenu() {
    const float ds = deviceScale;
    const CGSize win = Utils::winSize();
    GlobalVariables* globals = GlobalVariables::sharedGlobalVariables();
    menu_ = CCMenu::menuWithNothing();
    const float overlap = std::trunc(10 * ds);
    struct Setup {
        bool levelLocked;
        int unlockCost;
        int equipCost;
    };
    // Two numberings meet here: the level lock and the unlock cost go by index from 0, the equip
    // cost by number from 1. The first slot has no lock and no unlock cost.
    const Setup setups[kSlotCount] = {
        {false, 0, globals->slot1Cost()},
        {Utils::doesPlayerLevelLockSlotWithNumber(1), globals->unlockSlot1Cost(), globals->slot2Cost()},
        {Utils::doesPlayerLevelLockSlotWithNumber(2), globals->unlockSlot2Cost(), globals->slot3Cost()},
    };
    CGPoint at = CGPointMake(-10 * ds, 0);
    CGSize slotSize = CGSizeZero;
    for (int i = 0; i < kSlotCount; ++i) {
        Ref<ActiveConsumableButton> button = ActiveConsumableButton::buttonWithPosition(at, this);
        button->setIndex(i);
        button->setLevelLocked(setups[i].levelLocked);
        if (i > 0) button->setUnlockCost(setups[i].unlockCost);
        button->setEquipCost(setups[i].equipCost);
        menu_->addChild(button.get(), 1);
        slots_[std::size_t(i)] = button;
        slotSize = button->contentSize();
        // Neighbours overlap by 10 scaled points, truncated. At a scale of 2 and a slot width of
        // 100 the slots sit at -20, 60 and 140.
        at = CGPointMake(at.x + slotSize.width - overlap, at.y);
    }
    // Only a ratio above 1.5 gets the extra offset; exactly 1.5 gets none. With a width of 1136
    // and a scale of 2 it is 56.8 + 16 = 72.8, which puts the menu at x = 284.8.
    const float e = Utils::winDimensionRatio() > 1.5f ? 0.05f * win.width + 8 * ds : 0;
    menu_->setAnchorPoint(CGPointMake(0, 1));
    menu_->setPosition(CGPointMake(e + 106 * ds, win.height - 50 * ds - 0.46f * slotSize.height));
    addChild(menu_.get(), 8);
}

void ActiveConsumablesMenu::setIsTouchEnabled(bool enabled) {
    if (menu_) menu_->setIsTouchEnabled(enabled);
}

void ActiveConsumablesMenu::update(float) {
    for (auto& button : slots_)
        if (button) button->updateSlot();
}

// Starts at the second slot, as createMenu gives the first no level lock. For a slot unlocked
// elsewhere, setLevelLocked also saves the unlock and reports it to the owner.
void ActiveConsumablesMenu::updateLockedSlots() {
    for (int number = 2; number <= kSlotCount; ++number)
        if (ActiveConsumableButton* button = slot(number))
            button->setLevelLocked(Utils::doesPlayerLevelLockSlotWithNumber(button->index()));
}

// Questions.

bool ActiveConsumablesMenu::isConsumableDuplicated(ConsumableInterface* consumable) const {
    if (!consumable) return false;
    for (const auto& button : slots_)
        if (button && button->consumable() == consumable) return true;
    return false;
}

// A slot counts as free only when it is empty, not busy and not level-locked, so an icon still in
// flight keeps its slot taken.
bool ActiveConsumablesMenu::canAddConsumable() const {
    for (const auto& button : slots_) {
        if (!button) continue;
        if (!button->consumable() && !button->locked() && !button->levelLocked()) return true;
    }
    return false;
}

bool ActiveConsumablesMenu::existsSlotToUnlock() const {
    for (const auto& button : slots_)
        if (button && button->levelLocked()) return true;
    return false;
}

int ActiveConsumablesMenu::numberOfActiveConsumables() const {
    int count = 0;
    for (const auto& button : slots_)
        if (button && button->consumable()) ++count;
    return count;
}

// This is the list price before any skill discount; chargedForSlotNumber gives what was paid. A
// number out of range yields -1 here and 0 there.
int ActiveConsumablesMenu::getAmountForSlotNumber(int number) const {
    ActiveConsumableButton* button = slot(number);
    return button ? button->equipCost() : -1;
}

int ActiveConsumablesMenu::chargedForSlotNumber(int number) const {
    if (number < 1 || number > kSlotCount) return 0;
    return charged_[std::size_t(number)];
}

bool ActiveConsumablesMenu::canSelectConsumable() const {
    return (canAddConsumable() || existsSlotToUnlock()) && !shiftMode_;
}

int ActiveConsumablesMenu::getMoneySpentOnConsumables() const {
    int spent = 0;
    for (int number = 1; number <= kSlotCount; ++number)
        spent += charged_[std::size_t(number)];
    return spent;
}

// Equip.

void ActiveConsumablesMenu::consumableSelected(Object* container) {
    auto* offered = dynamic_cast<ConsumableContainerProtocol*>(container);
    if (!offered) return;
    bool canAdd = canAddConsumable();
    if (isConsumableDuplicated(offered->consumable()) || (!canAdd && !existsSlotToUnlock()) || shiftMode_ ||
        temporaryContainer_) {
        // One purchase at a time: a second selection while one waits is refused as well.
        offered->abortSelection();
        return;
    }
    if (!canAdd) {
        // The selection is not kept while the player is asked to unlock a slot; it has to be made
        // again afterwards.
        offered->abortSelection();
        askForUnlock();
        return;
    }
    temporaryContainer_ = container;
    // The count is raised before the purchase and picks the price: with one consumable equipped it
    // becomes 2 and the second slot's cost applies, whatever the consumable. failedPurchase lowers
    // it again.
    ++currSlotLevel_;
    int price = getAmountForSlotNumber(currSlotLevel_);
    if (auto* skill = SkillsManagerInterface::activeSkillAs<SlotsSkillProtocol>()) {
        price = skill->applySkillInValue(price);
        // The purchase number is noted so that failedPurchase can take back just this discount; 0
        // means none was made.
        lastDiscountId_ = currSlotLevel_;
        discountsMade_.insert(currSlotLevel_);
    } else {
        lastDiscountId_ = 0;
    }
    pendingPrice_ = price;
    ConsumableInterface* consumable = offered->consumable();
    std::string name = consumable ? consumable->name() : std::string();
    MenuPurchase::purchase(kEquipPurchasePrefix + name, price, this, false);
}

void ActiveConsumablesMenu::getContent(const std::string&) {
    // Clearing the field lets the next selection in, while the local reference keeps the container
    // alive. The charge is noted before the icon flies, because slotWasEquipped reads it when the
    // icon lands.
    Ref<Object> container = temporaryContainer_;
    temporaryContainer_ = nullptr;
    if (currSlotLevel_ >= 1 && currSlotLevel_ <= kSlotCount)
        charged_[std::size_t(currSlotLevel_)] = pendingPrice_;
    pendingPrice_ = 0;
    addConsumable(container.get());
}

// Takes back what consumableSelected changed. charged_ needs no change, since a price is recorded
// there only in getContent.
void ActiveConsumablesMenu::failedPurchase() {
    --currSlotLevel_;
    if (lastDiscountId_ != 0) discountsMade_.erase(lastDiscountId_);
    lastDiscountId_ = 0;
    pendingPrice_ = 0;
    Ref<Object> container = temporaryContainer_;
    temporaryContainer_ = nullptr;
    if (auto* offered = dynamic_cast<ConsumableContainerProtocol*>(container.get()))
        offered->abortSelection();
}

void ActiveConsumablesMenu::addConsumable(Object* container) {
    auto* offered = dynamic_cast<ConsumableContainerProtocol*>(container);
    if (!offered) return;
    for (auto& button : slots_) {
        if (!button || button->consumable() || button->locked()) continue;
        button->addingConsumable(container);
        animateConsumableButton(offered, button.get());
        return;
    }
}

void ActiveConsumablesMenu::animateConsumableButton(ConsumableContainerProtocol* container,
                                                    ActiveConsumableButton* button) {
    ConsumableInterface* consumable = container->consumable();
    Ref<CCSprite> flying = MenuScene::frameSprite(consumable ? consumable->iconName() : std::string());
    flying->setPosition(container->iconWorldPosition());
    addChild(flying.get(), 9);
    WeakRef<ActiveConsumableButton> target(button);
    // The slot shows its own icon before the flying copy is removed, so there is no moment without
    // one. The weak reference covers a slot that is gone after the 0.35 seconds.
    flying->runAction(
        CCSequence::actions({CCEaseIn::actionWithAction(
                                 CCMoveTo::actionWithDuration(0.35f, button->iconWorldPosition()).get(), 3.0f)
                                 .get(),
                             CCCallBlock::actionWithBlock([target] {
                                 if (ActiveConsumableButton* slot = target.get())
                                     slot->consumableAnimationEnded();
                             }).get(),
                             CCCallBlockN::actionWithBlock([](CCNode* node) {
                                 node->removeFromParentAndCleanup(true);
                             }).get()})
            .get());
}

// Reports and refunds.

void ActiveConsumablesMenu::slotWasEquipped() {
    currSlotLevel_ = std::min(currSlotLevel_, kSlotCount);
    int amount = chargedForSlotNumber(currSlotLevel_);
    if (ActiveConsumableMenuDelegate* delegate = owner()) delegate->slotWasEquippedWithCost(amount);
}

void ActiveConsumablesMenu::slotWasUnequipped() {
    currSlotLevel_ = std::max(currSlotLevel_, 0);
    // The removal has lowered the count already, so the last purchase is one above it. With
    // charges of 500, 800 and 1200, removing the first consumable lowers the count from 3 to 2 and
    // refunds 1200; the two left over then match the charges 500 and 800 of the slots they move
    // to.
    int number = currSlotLevel_ + 1;
    // What that purchase really took: a skill that discounted it may have changed since.
    int amount = chargedForSlotNumber(number);
    if (number >= 1 && number <= kSlotCount) charged_[std::size_t(number)] = 0;
    discountsMade_.erase(number);
    if (amount > 0)
        if (BankInterface* bank = Manager::sharedManager()->bank()) bank->addIncome(amount);
    if (ActiveConsumableMenuDelegate* delegate = owner()) delegate->slotWasUnequippedWithCost(amount);
}

// Removal.

void ActiveConsumablesMenu::removeConsumable(ConsumableInterface* consumable) {
    // Lowered first because the slot calls slotWasUnequipped from within its removal, and the
    // refund is worked out from this count. If no slot matches, the end of the method raises it
    // again.
    --currSlotLevel_;
    shiftMode_ = true;
    for (int number = 1; number <= kSlotCount; ++number) {
        ActiveConsumableButton* button = slot(number);
        if (!button || button->consumable() != consumable || !consumable || button->locked()) continue;
        ActiveConsumableButton* next = slot(number + 1);
        if (number < kSlotCount && next && next->consumable()) {
            // Set before the removal, so that the slot stays busy and shows no price while its
            // neighbour's icon is on the way.
            button->setShiftingToMe(true);
            button->removeConsumableWithAnimation(false);
            shiftToPosition(number);
        } else {
            button->removeConsumableWithAnimation(true);
            shiftMode_ = false;
        }
        return;
    }
    shiftMode_ = false;
    ++currSlotLevel_;
}

void ActiveConsumablesMenu::removeConsumableWithoutShift(ConsumableInterface* consumable) {
    --currSlotLevel_;
    for (auto& button : slots_) {
        if (!button || !consumable || button->consumable() != consumable || button->locked()) continue;
        button->removeConsumableWithAnimation(true);
        return;
    }
    ++currSlotLevel_;
}

// The argument is the slot to fill. After the first of three is removed, 1 moves the second
// consumable into slot 1, and the nested call with 2 moves the third into slot 2; both icons fly
// at once.
void ActiveConsumablesMenu::shiftToPosition(int position) {
    if (position != 1 && position != 2) return;
    shiftMode_ = true;
    shiftButtonFrom(slot(position + 1), slot(position));
    if (position == 1) {
        ActiveConsumableButton* third = slot(3);
        if (third && third->consumable()) shiftToPosition(2);
    }
}

void ActiveConsumablesMenu::shiftButtonFrom(ActiveConsumableButton* from, ActiveConsumableButton* to) {
    if (!from || !to) return;
    // Order matters here: the consumable and its list row are read from the old slot before
    // animateShiftLeftFromButton empties it through internalRemove.
    ConsumableInterface* moving = from->consumable();
    from->shiftingLeft();
    to->copyFrom(from);
    to->shiftingToMe(moving);
    animateShiftLeftFromButton(from, to);
}

void ActiveConsumablesMenu::animateShiftLeftFromButton(ActiveConsumableButton* from,
                                                       ActiveConsumableButton* to) {
    ConsumableInterface* moving = to->consumable();
    Ref<CCSprite> flying = MenuScene::frameSprite(moving ? moving->iconName() : std::string());
    flying->setPosition(from->iconWorldPosition());
    addChild(flying.get(), 11);
    from->internalRemove();
    WeakRef<ActiveConsumableButton> target(to);
    WeakRef<Object> self(this);
    // The flight takes 0.6 seconds, longer than the 0.3 that internalRemove gives the old icon.
    // Hiding the copy before internalAdd keeps it from being drawn together with the slot's own
    // icon.
    flying->runAction(
        CCSequence::actions({CCEaseElasticOut::actionWithAction(
                                 CCMoveTo::actionWithDuration(0.6f, to->iconWorldPosition()).get(), 1.0f)
                                 .get(),
                             CCHide::action().get(),
                             CCCallBlock::actionWithBlock([target, self] {
                                 if (ActiveConsumableButton* slot = target.get()) slot->internalAdd();
                                 if (auto* row = dynamic_cast<ActiveConsumablesMenu*>(self.get()))
                                     row->removeShiftMode();
                             }).get(),
                             CCCallBlockN::actionWithBlock([](CCNode* node) {
                                 node->removeFromParentAndCleanup(true);
                             }).get()})
            .get());
}

// Works without a shift, because all slots are visited and a shift would make the next one busy,
// so that its removal would be refused. Refunds run from the last charge down, for example 1200,
// 800, 500.
void ActiveConsumablesMenu::clear() {
    for (auto& button : slots_)
        if (button) button->removeConsumableIfSlotUnlocked();
}

void ActiveConsumablesMenu::activateSelectedConsumables() {
    for (auto& button : slots_)
        if (button) button->activateConsumable();
}

// Unlocking.

bool ActiveConsumablesMenu::askForUnlock() {
    for (auto& button : slots_) {
        if (!button || !button->levelLocked()) continue;
        button->askForUnlock();
        return true;
    }
    return false;
}

bool ActiveConsumablesMenu::confirmUnlock() {
    for (auto& button : slots_) {
        if (!button || !button->levelLocked()) continue;
        button->confirmUnlock();
        return true;
    }
    return false;
}

bool ActiveConsumablesMenu::isSlotLocked(int number) {
    // The number is an index from 0 here, unlike in slot(): 1 asks for the second slot. The first
    // slot and numbers out of range give false.
    if (number != 1 && number != 2) return false;
    ActiveConsumableButton* button = slot(number + 1);
    return button && button->levelLocked();
}

// Frees the leftmost level-locked slot without payment and returns its number from 1, as
// startUnlockAnimationForIndex expects it, or -1 when none is locked. The question mark is left
// for that animation to remove.
int ActiveConsumablesMenu::unlockOneSlot() {
    for (int number = 1; number <= kSlotCount; ++number) {
        ActiveConsumableButton* button = slot(number);
        if (!button || !button->levelLocked()) continue;
        button->unlockSlot();
        return number;
    }
    return -1;
}

void ActiveConsumablesMenu::startUnlockAnimationForIndex(int number, std::function<void()> ended) {
    ActiveConsumableButton* button = slot(number);
    if (!button) return;
    // Wraps the function so that the slot can hold it until the burst ends; it runs inside this
    // call when the burst's file is missing. With a number out of range the method has returned
    // before this and the function is not run.
    Ref<Invocation> callback = Invocation::create(nullptr, "unlockAnimationEnded",
                                                  [ended](Object*, const std::vector<Value>&) -> Value {
                                                      if (ended) ended();
                                                      return Value();
                                                  });
    button->performUnlockAnimWithCallbackInvocation(callback.get());
}

// Forwarded to the owner.

void ActiveConsumablesMenu::internalRemoveConsumable(ConsumableInterface* consumable, bool shift) {
    if (shift)
        removeConsumable(consumable);
    else
        removeConsumableWithoutShift(consumable);
}

void ActiveConsumablesMenu::slotWasUnlockedWithCost(int cost) {
    if (ActiveConsumableMenuDelegate* delegate = owner()) delegate->slotWasUnlockedWithCost(cost);
}

void ActiveConsumablesMenu::consumableIconAnimationEnded() {
    if (ActiveConsumableMenuDelegate* delegate = owner()) delegate->addedRemovedConsumable();
}

void ActiveConsumablesMenu::itemWasRemoved() {
    if (ActiveConsumableMenuDelegate* delegate = owner()) delegate->returnedItem();
}

void ActiveConsumablesMenu::interactionWithConsumables() {
    if (ActiveConsumableMenuDelegate* delegate = owner()) delegate->interactionWithConsumables();
}

// The owner goes first, so nothing the slots do below can reach it. Emptying the array entries
// makes slot() return null, which the other methods test for.
void ActiveConsumablesMenu::prepareDeletion() {
    delegate_ = nullptr;
    for (auto& button : slots_) {
        if (!button) continue;
        button->prepareDeletion();
        button = nullptr;
    }
    menu_ = nullptr;
    discountsMade_.clear();
    temporaryContainer_ = nullptr;
}

} // namespace pello
