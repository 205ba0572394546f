/*
 * Shows one consumable as a row of the consumables list and turns taps on it into equip, unequip
 * and unlock requests. Setup builds the child nodes invisible, enterAnimation brings them in, and
 * setState then moves the row between its icon, description and locked looks. The list passes
 * touches to the cellTouch methods, which pick the left or right part of the row and run the
 * matching invocation. Equipping goes through the delegate, which answers by calling
 * abortSelection or removedConsumable, while unlocking goes through a message box and a purchase
 * that ends in getContent. The flag added_ and the state in buttonState_ together decide what the
 * select button shows.
 */
#include "game/menus/consumables/ConsumableListButton.h"

#include "coins/AnalyticsMixpanel.h"
#include "foundation/TextTemplate.h"
#include "game/menus/consumables/MenuMessageBox.h"
#include "game/menus/host/MenuScene.h"
#include "game/menus/shared/MenuPurchase.h"
#include "game/menus/shared/MenuSound.h"
#include "game/progression/consumables/Consumable.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/director/CCDirector.h"
#include "orrery/support/CCArray.h"

#include <cmath>

namespace pello {

namespace {
// Default fade time in seconds, shared by the state changes and the enter and exit animations so
// that the parts of the row move together.
constexpr float kChange = 0.2f;

std::string font(const char* name) {
    return Manager::sharedManager()->getRealFontName(name);
}

// An opacity change: a fade over the time, or at once.
void fade(CCNode* node, GLubyte opacity, bool animated, float duration = kChange, float delay = 0) {
    // Null is accepted because the lock sprite exists only for a locked consumable, and callers
    // pass it without checking.
    if (!node) return;
    // The immediate path ignores the duration and the delay, and leaves a node without the opacity
    // interface as it is.
    if (!animated) {
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node)) rgba->setOpacity(opacity);
        return;
    }
    if (delay > 0)
        node->runAction(CCSequence::actions({CCDelayTime::actionWithDuration(delay).get(),
                                             CCFadeTo::actionWithDuration(duration, opacity).get()})
                            .get());
    else
        node->runAction(CCFadeTo::actionWithDuration(duration, opacity).get());
}

// All four edges count as inside, so a point exactly on the border between the two tap areas
// belongs to both. Callers settle that by the order of their tests.
bool inside(CGRect rect, CGPoint point) {
    return point.x >= rect.origin.x && point.x <= rect.origin.x + rect.size.width &&
           point.y >= rect.origin.y && point.y <= rect.origin.y + rect.size.height;
}
} // namespace

Ref<ConsumableListButton> ConsumableListButton::buttonWithConsumable(ConsumableInterface* consumable,
                                                                     CGSize size, Object* delegate) {
    Ref<ConsumableListButton> row = makeAutoreleased<ConsumableListButton>();
    row->initWithConsumable(consumable, size, delegate);
    return row;
}

void ConsumableListButton::initWithConsumable(ConsumableInterface* consumable, CGSize size,
                                              Object* delegate) {
    // The base builds the row and calls setupButton, which needs the consumable.
    consumable_ = consumable;
    // Setup runs inside this call, before added_, buttonDelegate_ and buttonState_ get their
    // values below, so code reached from setupButton must not depend on them.
    initWithSize(size);
    added_ = false;
    buttonDelegate_ = delegate;
    // A row without a consumable counts as unlocked and starts in the icon state.
    buttonState_ = consumable_ && consumable_->isLocked() ? kLocked : kIcon;
    if (CCSprite* bar = sideBarR())
        updateSideBarR(CGPointMake(bar->position().x + 10 * deviceScale, bar->position().y));
    // The row keeps both invocations, so a strong reference in their closures would form a cycle
    // and the row would never be freed. When the row is gone the call does nothing and returns an
    // empty Value.
    WeakRef<Object> weak(this);
    auto call = [weak](void (ConsumableListButton::*operation)()) {
        return [weak, operation](Object*, const std::vector<Value>&) -> Value {
            if (auto* self = dynamic_cast<ConsumableListButton*>(weak.get())) (self->*operation)();
            return Value();
        };
    };
    descriptionInvocation_ =
        Invocation::create(nullptr, "descriptionPressed:", call(&ConsumableListButton::descriptionPressed));
    selectInvocation_ =
        Invocation::create(nullptr, "selectPressed:", call(&ConsumableListButton::selectPressed));
}

// Gives null when no delegate is set or when it does not implement the interface, so callers test
// the result before using it.
ConsumableListButtonDelegate* ConsumableListButton::delegate() const {
    return dynamic_cast<ConsumableListButtonDelegate*>(buttonDelegate_.get());
}

void ConsumableListButton::setupButton() {
    setupButtonForConsumable(consumable_);
}

// Builds the children from the name downwards. The order matters: the description is placed from
// the name's position and height, the level label from the description, and the lock from the
// level label. A null consumable gives empty texts.
void ConsumableListButton::setupButtonForConsumable(ConsumableInterface* consumable) {
    const float ds = deviceScale;
    const CGSize size = contentSize();
    const float w = size.width, h = size.height;

    std::string nameText =
        consumable ? LocalizationManager::sharedLocalizationManager()->textForKey(consumable->nameText())
                   : std::string();
    Ref<CCLabelTTF> name = CCLabelTTF::labelWithString(nameText, font("BlairITC-Bold.otf"), 24 * ds);
    // The label factory can return null, and the lines below use the label without a check, so an
    // empty label takes its place. The description and level labels do the same.
    if (!name) name = CCLabelTTF::node();
    name->setColor(ccc3(255, 231, 3));
    name->setAnchorPoint(CGPointMake(1, 1));
    name->setPosition(CGPointMake(w - 40 * ds, h - 20 * ds));
    addChild(name.get(), 1);
    name_ = name.get();

    itemMenu_ = CCMenu::menuWithNothing();
    itemMenu_->setPosition(CGPointZero);
    // The menu takes no touches itself. The row gets them through the cellTouch methods and uses
    // the buttons for their look and their enabled flags.
    itemMenu_->setIsTouchEnabled(false);
    addChild(itemMenu_.get(), 1);

    Ref<HalfGenericButton> select =
        HalfGenericButton::genericButtonWithText(MenuScene::text("suitMenu_equip"), int(std::trunc(30 * ds)));
    select->setupPosition(CGPointMake(w + 6 * ds, 90 * ds), CGPointMake(1, 1), this, itemMenu_.get(),
                          CGSizeMake(150 * ds, 70 * ds), 1);
    // The item covers the right 70 percent of the row at full height, the same split as
    // selectArea. Change both together.
    select->menuItem()->setPosition(CGPointMake(w, 0), CGSizeMake(0.7f * w, h), CGPointMake(1, 0));
    selectButton_ = select.get();

    Ref<CCSprite> equipped = MenuScene::frameSprite("ConsumablesMenuEquipped.png");
    equipped->setAnchorPoint(CGPointMake(0, 1));
    // Centres the mark on a select button that ends at the right edge. With a row 600 wide, a
    // button of 150 and a mark of 50, x is 600 - 75 - 25 = 500, so the mark spans 500 to 550
    // around the button's centre at 525.
    equipped->setPosition(
        CGPointMake(w - 0.5f * select->contentSize().width - 0.5f * equipped->contentSize().width, 70 * ds));
    addChild(equipped.get(), 2);
    selectedSprite_ = equipped.get();

    Ref<CCSprite> arrow = MenuScene::frameSprite("ConsumablesMenuARROW.png");
    Ref<HalfGenericButton> describe = HalfGenericButton::genericButtonWithIconSprite(arrow.get());
    describe->setupPosition(CGPointMake(-6 * ds, h - 90 * ds), CGPointZero, this, itemMenu_.get(),
                            CGSizeMake(115 * ds, 70 * ds), 1);
    // The left 30 percent, matching arrowArea.
    describe->menuItem()->setPosition(CGPointZero, CGSizeMake(0.3f * w, h), CGPointZero);
    descriptionButton_ = describe.get();

    Ref<CCSprite> info = MenuScene::frameSprite("ConsumablesMenuInfo.png");
    info->setAnchorPoint(CGPointMake(0, 0.5f));
    info->setPosition(CGPointMake(0.28f * describe->contentSize().width, describe->position().y + 35 * ds));
    addChild(info.get(), 2);
    infoSprite_ = info.get();
    setArrowFlipped(false);

    Ref<CCLabelTTF> description = CCLabelTTF::labelWithString(
        consumable ? consumable->valueDescritionTextForLevel(consumable->currentLevel()) : std::string(),
        CGSizeMake(0.71f * w, 120 * ds), TextAlignment::Right, LineBreakMode::WordWrap,
        font("BlairITC-Bold.otf"), 18 * ds);
    if (!description) description = CCLabelTTF::node();
    description->setAnchorPoint(CGPointMake(1, 1));
    description->setPosition(
        CGPointMake(name->position().x, name->position().y - name->contentSize().height - 10 * ds));
    addChild(description.get(), 1);
    descriptionLabel_ = description.get();

    std::string iconName = consumable ? consumable->getIconName() : std::string();
    Ref<CCSprite> border = MenuScene::frameSprite("ConsumablesMenuUpgradesBackground.png");
    Ref<CCSprite> icon = MenuScene::frameSprite(iconName);
    for (CCSprite* sprite : {border.get(), icon.get()}) {
        sprite->setAnchorPoint(CGPointMake(0.5f, 0.5f));
        sprite->setPosition(CGPointMake(0.35f * w, 0.5f * h));
        sprite->setScale(1.2f);
    }
    // Both sprites share z order 1, so adding the border first is what keeps the icon drawn on top
    // of it.
    addChild(border.get(), 1);
    addChild(icon.get(), 1);
    border_ = border.get();
    icon_ = icon.get();

    Ref<CCLabelTTF> level = CCLabelTTF::labelWithString(
        "", CGSizeMake(200 * ds, 26 * ds), TextAlignment::Right, font("BlairITC-Bold.otf"), 18 * ds);
    if (!level) level = CCLabelTTF::node();
    level->setColor(ccc3(0xFF, 0xF8, 0xE7)); // light on the dark row
    level->setAnchorPoint(CGPointMake(1, 1));
    level->setPosition(description->position());
    addChild(level.get(), 1);
    levelLabel_ = level.get();
    // The level label was created empty. This fills it and needs levelLabel_ to be assigned
    // already.
    updateLevelValueLabel();

    if (consumable && consumable->isLocked())
        createLockedSprite();
    else
        dropLockedSprite();

    // The description look with nothing equipped: all but the name start invisible.
    for (CCNode* node :
         {static_cast<CCNode*>(icon_), static_cast<CCNode*>(border_), static_cast<CCNode*>(levelLabel_),
          static_cast<CCNode*>(descriptionLabel_), static_cast<CCNode*>(selectButton_),
          static_cast<CCNode*>(selectedSprite_), static_cast<CCNode*>(infoSprite_),
          static_cast<CCNode*>(descriptionButton_), static_cast<CCNode*>(lockedSprite_)})
        fade(node, 0, false);
    // An invisible button must not react, so it stays disabled until setState or enterAnimation
    // enables it.
    selectButton_->setIsEnabled(false);
}

// Does nothing when the sprite is already there, so setState can call it on each change to the
// locked look without stacking locks.
void ConsumableListButton::createLockedSprite() {
    if (lockedSprite_) return;
    Ref<CCSprite> lock = MenuScene::frameSprite("ConsumablesMenuLock.png");
    lock->setAnchorPoint(CGPointMake(1, 1));
    CGPoint at = levelLabel_ ? levelLabel_->position() : CGPointZero;
    float below = levelLabel_ ? levelLabel_->contentSize().height : 0;
    // Right-aligned with the name and hung below the level label: with the label's top at 100 and
    // a height of 26, the lock's top is at 74.
    lock->setPosition(CGPointMake(name_ ? name_->position().x : at.x, at.y - below));
    addChild(lock.get(), 2);
    lockedSprite_ = lock.get();
}

void ConsumableListButton::dropLockedSprite() {
    if (!lockedSprite_) return;
    // The parent holds the sprite and lockedSprite_ is a plain pointer, so it has to be cleared
    // together with the removal or later fades would use a dead node.
    lockedSprite_->removeFromParentAndCleanup(true);
    lockedSprite_ = nullptr;
}

// Keeps two things in step: the arrow's direction and the info sprite, which is visible only while
// the arrow is flipped, as in the icon and locked looks.
void ConsumableListButton::setArrowFlipped(bool flipped) {
    if (descriptionButton_) descriptionButton_->setTopContentFlipX(flipped);
    if (infoSprite_) infoSprite_->setVisible(flipped);
}

CGRect ConsumableListButton::arrowArea() const {
    CGSize size = contentSize();
    return CGRectMake(0, 0, 0.3f * size.width, size.height);
}

CGRect ConsumableListButton::selectArea() const {
    CGSize size = contentSize();
    return CGRectMake(0.3f * size.width, 0, 0.7f * size.width, size.height);
}

CGPoint ConsumableListButton::iconWorldPosition() {
    // The icon's position is relative to the row, hence the conversion. Fading does not move the
    // icon, so the result also holds while the description hides it.
    return icon_ ? convertToWorldSpace(icon_->position()) : ListButton::iconWorldPosition();
}

void ConsumableListButton::setIsTouchEnabled(bool enabled) {
    if (descriptionButton_) descriptionButton_->setIsEnabled(enabled);
    // The description look keeps the select button disabled even when touches are turned on,
    // because cellTouchEnded handles a tap on that area with a branch of its own.
    if (selectButton_) selectButton_->setIsEnabled(enabled && buttonState_ != kDescription);
}

// Display states.

void ConsumableListButton::setState(int state, bool animated) {
    // An unknown value is dropped before anything changes. Past this point isChangingState_ is set
    // and only endStateTransition clears it.
    if (state != kDescription && state != kIcon && state != kLocked) return;
    buttonState_ = state;
    // Makes cellTouchEnded ignore taps until the change is over. The animated path tints and then
    // fades for 0.2 seconds each, so taps are ignored for about 0.4 seconds.
    isChangingState_ = true;
    ccColor3B tint = ccc3(255, 255, 255);
    GLubyte rowOpacity = 255;
    switch (state) {
    case kLocked:
        createLockedSprite();
        fade(name_, 120, animated);
        fade(icon_, 120, animated);
        fade(border_, 120, animated);
        fade(levelLabel_, 0, animated);
        // The text goes four times faster than the other parts, 0.05 against 0.2 seconds, so it
        // does not linger over the icon coming in at the same place.
        fade(descriptionLabel_, 0, animated, 0.05f);
        fade(selectButton_, 0, animated);
        // Enabled although it is invisible: a tap on the right part must still reach
        // selectPressed, which offers the unlock.
        selectButton_->setIsEnabled(true);
        fade(selectedSprite_, 0, animated);
        fade(lockedSprite_, 255, animated);
        fade(infoSprite_, 255, animated);
        fade(descriptionButton_, 255, animated);
        setArrowFlipped(true);
        tint = ccc3(0, 0, 50);
        rowOpacity = 200;
        break;
    case kIcon:
        fade(name_, 255, animated);
        fade(icon_, 255, animated);
        fade(border_, 255, animated);
        fade(levelLabel_, 255, animated);
        fade(descriptionLabel_, 0, animated, 0.05f);
        fade(selectButton_, 255, animated);
        selectButton_->setIsEnabled(true);
        // The equipped mark returns only for a consumable that sits in a slot.
        fade(selectedSprite_, added_ ? 255 : 0, animated);
        if (lockedSprite_) {
            if (animated) {
                CCSprite* lock = lockedSprite_;
                // The pointer is cleared before the fade starts, so a new change to the locked
                // look can create a fresh lock while the old one fades out and removes itself.
                lockedSprite_ = nullptr;
                lock->runAction(CCSequence::actions({CCFadeTo::actionWithDuration(kChange, 0).get(),
                                                     CCCallBlockN::actionWithBlock([](CCNode* node) {
                                                         node->removeFromParentAndCleanup(true);
                                                     }).get()})
                                    .get());
            } else {
                dropLockedSprite();
            }
        }
        fade(infoSprite_, 255, animated);
        fade(descriptionButton_, 255, animated);
        setArrowFlipped(true);
        break;
    case kDescription:
        // Read again on each showing, since the level, and with it the text, may have changed
        // since the row was built.
        if (descriptionLabel_ && consumable_)
            descriptionLabel_->setString(
                consumable_->valueDescritionTextForLevel(consumable_->currentLevel()));
        fade(icon_, 0, animated, 0.05f);
        fade(border_, 0, animated, 0.05f);
        fade(levelLabel_, 0, animated, 0.05f);
        fade(descriptionLabel_, 255, animated);
        fade(selectButton_, 0, animated, 0.025f);
        selectButton_->setIsEnabled(false);
        fade(selectedSprite_, 0, animated, 0.025f);
        fade(lockedSprite_, 0, animated, 0.05f);
        setArrowFlipped(false);
        tint = ccc3(0, 0, 134);
        break;
    default:
        break;
    }
    if (!animated) {
        setColor(tint);
        setOpacity(rowOpacity);
        endStateTransition(state);
    } else {
        // The closure holds the row weakly, so a pending transition does not keep it alive.
        WeakRef<Object> weak(this);
        runAction(CCSequence::actions({CCTintTo::actionWithDuration(kChange, tint.r, tint.g, tint.b).get(),
                                       CCFadeTo::actionWithDuration(kChange, rowOpacity).get(),
                                       CCCallBlock::actionWithBlock([weak, state] {
                                           if (auto* self = dynamic_cast<ConsumableListButton*>(weak.get()))
                                               self->endStateTransition(state);
                                       }).get()})
                      .get());
    }
    // Runs at once, without waiting for the fades. It comes after buttonState_ is set because the
    // button text depends on that state.
    if (state == kLocked || state == kIcon) updateValues();
}

// Sets the final tint again, so the colour is right even when the tint action was stopped halfway,
// and lets taps through once more.
void ConsumableListButton::endStateTransition(int state) {
    switch (state) {
    case kLocked:
        setColor(ccc3(0, 0, 50));
        break;
    case kIcon:
        setColor(ccc3(255, 255, 255));
        break;
    case kDescription:
        setColor(ccc3(0, 0, 134));
        break;
    default:
        break;
    }
    isChangingState_ = false;
}

// Flips between the description and the front look. On the way back the lock is checked afresh
// instead of remembering the earlier state, so a consumable unlocked meanwhile returns as an icon.
void ConsumableListButton::changeState() {
    if (buttonState_ == kIcon || buttonState_ == kLocked)
        setState(kDescription, true);
    else
        setState(consumable_ && consumable_->isLocked() ? kLocked : kIcon, true);
}

void ConsumableListButton::updateState() {
    updateStateWithAnimation(true);
}

// Picks the state from the consumable's present lock. Locked wins over an open description, an
// open description stays if the consumable is unlocked, and everything else becomes the icon.
void ConsumableListButton::updateStateWithAnimation(bool animated) {
    int state = kIcon;
    if (consumable_ && consumable_->isLocked())
        state = kLocked;
    else if (buttonState_ == kDescription)
        state = kDescription;
    setState(state, animated);
    // setState refreshes the values only for the icon and locked looks, so this call is what
    // updates a row showing its description.
    updateValues();
}

void ConsumableListButton::updateValues() {
    updateLevelValueLabel();
    updateButtonText();
}

void ConsumableListButton::updateLevelValueLabel() {
    if (!consumable_) return;
    if (levelLabel_)
        levelLabel_->setString(TextTemplate::fill(MenuScene::text("consumablesMenu_lvFormat"),
                                                  {Consumable::textForConsumableLevel(consumable_)}));
    if (descriptionLabel_)
        descriptionLabel_->setString(consumable_->valueDescritionTextForLevel(consumable_->currentLevel()));
}

// For an equipped consumable in the icon look, the text is emptied and the mark takes its place.
// In any other case the text returns and the mark is hidden.
void ConsumableListButton::updateButtonText() {
    if (!selectButton_) return;
    if (added_ && buttonState_ == kIcon) {
        selectButton_->setString("");
        if (selectedSprite_) selectedSprite_->setOpacity(255);
    } else {
        selectButton_->setString(MenuScene::text("suitMenu_equip"));
        if (selectedSprite_) selectedSprite_->setOpacity(0);
    }
}

// Touches.

CGPoint ConsumableListButton::touchPoint(UITouch* touch) {
    // View coordinates grow downwards and the engine's grow upwards, so the point is converted to
    // the engine's space first and to the row's own space after that.
    CGPoint view = touch->locationInView();
    return convertToNodeSpace(CCDirector::sharedDirector()->convertToGL(view));
}

bool ConsumableListButton::cellTouchBegan(UITouch* touch, UIEvent*) {
    if (!touch) return false;
    CGPoint at = touchPoint(touch);
    bool arrow = inside(arrowArea(), at) && descriptionButton_ && descriptionButton_->isEnabled();
    // The select area claims the touch even when its button is disabled, because in the
    // description look a tap there flips the row back. The arrow area counts only while its button
    // is enabled.
    return arrow || inside(selectArea(), at);
}

void ConsumableListButton::cellTouchMoved(UITouch*, UIEvent*) {
    // Any movement turns the touch into a scroll, so its release is not taken as a tap. The flag
    // is cleared when the touch ends or is cancelled.
    isMoving_ = true;
}

void ConsumableListButton::cellTouchCancelled(UITouch*, UIEvent*) {
    isMoving_ = false;
}

void ConsumableListButton::cellTouchEnded(UITouch* touch, UIEvent*) {
    if (touch && !isMoving_ && !isChangingState_) {
        CGPoint at = touchPoint(touch);
        // Tested first, so the arrow wins for a point on the shared border while its button is
        // enabled.
        if (inside(arrowArea(), at) && descriptionButton_ && descriptionButton_->isEnabled()) {
            // The local reference keeps the invocation alive while it runs, whatever its handler
            // does to the row.
            Ref<Invocation> call = descriptionInvocation_;
            if (call) call->invoke();
        } else if (inside(selectArea(), at) && buttonState_ == kDescription) {
            changeState();
        } else if (inside(selectArea(), at) && selectButton_ && selectButton_->isEnabled()) {
            Ref<Invocation> call = selectInvocation_;
            if (call) call->invoke();
        }
    }
    isMoving_ = false;
}

void ConsumableListButton::descriptionPressed() {
    changeState();
}

// Equipping.

void ConsumableListButton::selectPressed() {
    if (buttonState_ == kLocked) {
        // Nothing is bought here. The row hands itself to the box, and performMessageBoxOperation
        // takes the confirmed operation.
        MenuMessageBox::showWithPrice("askUnlockConsumable", this,
                                      consumable_ ? consumable_->getUnlockCostToUpgrade() : 0);
        return;
    }
    // The delegate may let go of the row during the calls below, and updateValues still needs it
    // afterwards.
    Ref<Object> keep(this);
    if (added_) {
        MenuSound::play("click");
        notifyConsumableUnselection();
    } else if (ConsumableListButtonDelegate* owner = delegate(); owner && owner->canSelectConsumable()) {
        MenuSound::play("click");
        notifyConsumableSelection();
    }
    updateValues();
}

void ConsumableListButton::notifyConsumableSelection() {
    // Set before the delegate is called, because the delegate may refuse by calling abortSelection
    // during that call. Set afterwards, it would overwrite the refusal and leave the row marked as
    // equipped.
    added_ = true;
    if (ConsumableListButtonDelegate* owner = delegate()) owner->selectConsumable(this);
}

// Leaves added_ set: the row counts as equipped until removedConsumable arrives.
void ConsumableListButton::notifyConsumableUnselection() {
    if (ConsumableListButtonDelegate* owner = delegate()) owner->unselectConsumable(this);
}

void ConsumableListButton::abortSelection() {
    // Cleared before updateValues, which reads it to bring back the equip text and hide the mark.
    added_ = false;
    unselected();
    updateValues();
}

void ConsumableListButton::removedConsumable() {
    added_ = false;
    abortSelection();
}

void ConsumableListButton::forceSelection() {
    // Changes only the look and leaves added_ alone, which suits a call repeated in each frame.
    selected();
}

// Buying the unlock.

bool ConsumableListButton::performMessageBoxOperation(const std::string& name) {
    // False tells the caller that the operation is not one of this row's.
    if (name != "buyUnlockConsumable") return false;
    buyUnlockConsumable();
    return true;
}

void ConsumableListButton::buyUnlockConsumable() {
    if (!consumable_) return;
    // The row is the purchase's delegate, so the unlock itself happens in getContent and not here.
    MenuPurchase::purchase(kUnlockPurchasePrefix + consumable_->name(), consumable_->getUnlockCostToUpgrade(),
                           this, false);
}

void ConsumableListButton::getContent(const std::string& purchaseName) {
    if (!consumable_) return;
    // Read before levelUp, so the delegate and the analytics get the price of the unlock just
    // bought even if levelling up changes the cost.
    int cost = consumable_->getUnlockCostToUpgrade();
    Ref<Object> keep(this);
    if (ConsumableListButtonDelegate* owner = delegate()) owner->unlockedConsumableWithCost(cost);
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->boughtItem(purchaseName, cost);
    consumable_->levelUp();
    // Goes straight to the icon look, which also fades out the lock sprite and removes it.
    setState(kIcon, true);
}

// The tab's appear and hide animations.

void ConsumableListButton::enterAnimation() {
    const float wait = 0.05f;
    // This may stop a state change halfway, together with the callback that ends it. The sequence
    // started after the switch calls endStateTransition instead, so isChangingState_ cannot stay
    // set and block taps.
    stopAllActions();
    fade(descriptionButton_, 255, true, kChange, 0.07f);
    if (descriptionButton_) descriptionButton_->setIsEnabled(true);
    switch (buttonState_) {
    case kIcon:
        setArrowFlipped(true);
        for (CCNode* node :
             {static_cast<CCNode*>(name_), static_cast<CCNode*>(icon_), static_cast<CCNode*>(border_),
              static_cast<CCNode*>(levelLabel_), static_cast<CCNode*>(infoSprite_)})
            fade(node, 255, true, kChange, wait);
        fade(selectButton_, 255, true, kChange, 0.04f);
        selectButton_->setIsEnabled(true);
        fade(lockedSprite_, 0, false);
        fade(descriptionLabel_, 0, false);
        // The equipped mark is not among the fades above, so this call is what shows or hides it
        // according to added_.
        updateValues();
        break;
    case kLocked:
        setArrowFlipped(true);
        for (CCNode* node :
             {static_cast<CCNode*>(name_), static_cast<CCNode*>(icon_), static_cast<CCNode*>(border_)})
            fade(node, 120, true, kChange, wait);
        fade(levelLabel_, 0, true, kChange, wait);
        fade(lockedSprite_, 255, true, kChange, wait);
        for (CCNode* node : {static_cast<CCNode*>(descriptionLabel_), static_cast<CCNode*>(selectButton_),
                             static_cast<CCNode*>(selectedSprite_)})
            fade(node, 0, true, 0.05f, wait);
        fade(infoSprite_, 255, true, kChange, wait);
        selectButton_->setIsEnabled(false);
        break;
    case kDescription:
        if (descriptionLabel_ && consumable_)
            descriptionLabel_->setString(
                consumable_->valueDescritionTextForLevel(consumable_->currentLevel()));
        setArrowFlipped(false);
        for (CCNode* node : {static_cast<CCNode*>(icon_), static_cast<CCNode*>(border_),
                             static_cast<CCNode*>(levelLabel_), static_cast<CCNode*>(selectButton_),
                             static_cast<CCNode*>(selectedSprite_), static_cast<CCNode*>(lockedSprite_)})
            fade(node, 0, false);
        selectButton_->setIsEnabled(false);
        fade(name_, 255, true, kChange, wait);
        fade(descriptionLabel_, 255, true, kChange, wait);
        fade(infoSprite_, 0, true, kChange, wait);
        break;
    default:
        break;
    }
    int state = buttonState_;
    WeakRef<Object> weak(this);
    // Ends the transition after 0.05 + 0.2 = 0.25 seconds, when the delayed fades are done.
    runAction(CCSequence::actions({CCDelayTime::actionWithDuration(wait + kChange).get(),
                                   CCCallBlock::actionWithBlock([weak, state] {
                                       if (auto* self = dynamic_cast<ConsumableListButton*>(weak.get()))
                                           self->endStateTransition(state);
                                   }).get()})
                  .get());
    // The row's frame pieces come back as well (the exit animation faded every child).
    if (CCArray* nodes = children()) {
        for (uint32_t i = 0; i < nodes->count(); ++i) {
            auto* child = dynamic_cast<CCNode*>(nodes->objectAtIndex(i));
            // These nodes got the opacity of their state in the switch. Fading them to 255 here as
            // well would bring up parts that the state hides, such as the description over the
            // icon.
            if (!child || child == name_ || child == icon_ || child == border_ || child == levelLabel_ ||
                child == descriptionLabel_ || child == selectButton_ || child == selectedSprite_ ||
                child == infoSprite_ || child == lockedSprite_ || child == descriptionButton_ ||
                child == itemMenu_.get())
                continue;
            fade(child, 255, true, kChange, wait);
        }
    }
}

// Fades the children out but keeps buttonState_ and added_, from which enterAnimation rebuilds the
// same look.
void ConsumableListButton::exitAnimation() {
    if (CCArray* nodes = children()) {
        for (uint32_t i = 0; i < nodes->count(); ++i) {
            auto* child = dynamic_cast<CCNode*>(nodes->objectAtIndex(i));
            // These two vanish almost at once, in 0.01 seconds, ahead of the rest.
            bool quick = child == descriptionButton_ || child == selectedSprite_;
            fade(child, 0, true, quick ? 0.01f : kChange, 0.05f);
        }
    }
    // With the arrow disabled, cellTouchBegan refuses touches on the left part until
    // enterAnimation enables it again.
    if (descriptionButton_) descriptionButton_->setIsEnabled(false);
    if (selectButton_) selectButton_->setIsEnabled(false);
}

} // namespace pello
