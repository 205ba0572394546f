/*
 * Draws one row of the unlock shop and moves it between three looks: locked, upgradable and at its
 * maximum. The shop entry picks the item, and text, price and state are then read from that item
 * through unlockable_. A tap goes through buttonPressed to the purchase; getContent then reports
 * the cost, raises the level and starts the change to the next look. Each change begins with
 * startChange and runs tintRow, whose end calls endTransition, and taps are ignored while
 * isChangingState_ is set. Parts that a state does not need are left null, so the changes test for
 * them.
 */
#include "game/menus/shop/UnlockListButton.h"

#include "coins/AnalyticsMixpanel.h"
#include "foundation/Log.h"
#include "game/menus/host/MenuScene.h"
#include "game/menus/shared/MenuSound.h"
#include "game/progression/consumables/Slot.h"
#include "game/shell/Manager.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/ui/labels/InterpolateNumberLabelAction.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/menus/CCMenu.h"

namespace pello {

namespace {
const ccColor3B kUnlockYellow = ccc3(255, 231, 3);
// The level and next-level values are boxes this high beside captions sized to their text.
constexpr float kValueBoxHeight = 26;

// The y of a value box beside `caption`: both draw their text from their box's top in the same
// font and size, so level tops put the two on one baseline (3 ds below the caption's foot when
// the caption is 23 ds high).
float besideCaption(CCLabelTTF* caption) {
    // Holds only while caption and box both have their anchor at the bottom left, where
    // position().y is the foot of the text.
    return caption->position().y + caption->contentSize().height - kValueBoxHeight * deviceScale;
}
const ccColor3B kWhite = ccc3(255, 255, 255);

std::string font() {
    return Manager::sharedManager()->getRealFontName("BlairITC-Bold.otf");
}

// A label left-aligned in a box, or a plain one without dimensions.
Ref<CCLabelTTF> label(const std::string& text, float size, CGSize box = CGSizeZero) {
    Ref<CCLabelTTF> made = box.width > 0
                               ? CCLabelTTF::labelWithString(text, box, TextAlignment::Left, font(), size)
                               : CCLabelTTF::labelWithString(text, font(), size);
    // The callers use the label without a null test, so a text that yields no label is replaced by
    // a single space.
    if (!made) made = CCLabelTTF::labelWithString(" ", font(), size);
    return made;
}

// Nodes without CCRGBAProtocol are passed over silently.
void setOpacityOf(CCNode* node, GLubyte opacity) {
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node)) rgba->setOpacity(opacity);
}
} // namespace

// Returns null when the entry names no known item, so the caller has to test the row before adding
// it to a list.
Ref<UnlockListButton> UnlockListButton::buttonWithSize(CGSize size, Dictionary* entry, Object* delegate) {
    Ref<UnlockListButton> row = makeAutoreleased<UnlockListButton>();
    if (!row->initWithSize(size, entry, delegate)) return nullptr;
    return row;
}

bool UnlockListButton::initWithSize(CGSize size, Dictionary* entry, Object* delegate) {
    // The item comes before the base init: setupButton draws from unlockable_ and builds nothing
    // without it.
    setUnlockable(entry);
    if (!unlockable_) return false;
    if (!ListButton::initWithSize(size)) return false;
    // Held weakly, so the row does not keep its delegate alive; notifyUnlockWithCost copes with
    // one that is gone.
    delegate_ = WeakRef<Object>(delegate);
    isChangingState_ = false;
    if (unlockable_->isLocked())
        performChangeToLocked();
    else if (unlockable_->isMaxValue())
        performChangeToMaxLevel();
    else
        performChangeToUpgrade();
    return true;
}

// item_ and unlockable_ are two views of the same object and must be set together. Both stay null
// when the entry is null or its type is unknown, which makes initWithSize fail.
void UnlockListButton::setUnlockable(Dictionary* entry) {
    item_ = nullptr;
    unlockable_ = nullptr;
    std::string type = entry ? entry->stringForKey("type") : std::string();
    // rfind with position 0 is a prefix test. The rest of the type is the key: "ConsumableShield"
    // looks up "Shield".
    if (type.rfind("Consumable", 0) == 0) {
        std::string key = type.substr(std::string("Consumable").size());
        ConsumablesManagerInterface* manager = ConsumablesManagerInterface::ofManager();
        ConsumableInterface* consumable = manager ? manager->getConsumableWithName(key) : nullptr;
        // A missing manager and an unknown key both arrive here as null, and the cast of null is
        // null, so one warning covers both.
        if (auto* object = dynamic_cast<Object*>(consumable)) {
            item_ = object;
            unlockable_ = consumable;
        } else {
            logLine(LogLevel::Warning,
                    "UnlockListButton: no consumable \"%s\" for the unlock shop; the row is left out",
                    key.c_str());
        }
    } else if (type.rfind("Slot", 0) == 0) {
        // The slot is created here and the local reference ends with this block, so item_ has to
        // hold it for unlockable_ to stay valid.
        Ref<Slot> slot = makeRef<Slot>(entry);
        item_ = slot.get();
        unlockable_ = slot.get();
    } else {
        logLine(LogLevel::Warning,
                "UnlockListButton: the unlock shop has no item of type \"%s\"; the row is left out",
                type.c_str());
    }
}

// The item's own action text wins; the shared unlock or upgrade text is used only when it has
// none.
std::string UnlockListButton::actionText() {
    if (std::optional<std::string> action = unlockable_->getActionString()) return *action;
    return MenuScene::text(unlockable_->isLocked() ? "shop_unlock" : "shop_upgrade");
}

std::string UnlockListButton::priceText() {
    return Utils::sharedUtils()->formattedNumberStringFromInt(unlockable_->getUnlockCostToUpgrade());
}

void UnlockListButton::setupButton() {
    const float ds = deviceScale;
    const float w = contentSize().width, h = contentSize().height;
    if (!unlockable_) return;

    Ref<CCLabelTTF> name =
        label(MenuScene::text(unlockable_->getName()), 24 * ds, CGSizeMake(450 * ds, 26 * ds));
    name->setAnchorPoint(CGPointZero);
    name->setColor(kUnlockYellow);
    // Puts the top of the name 40 ds below the top of the row: a label 26 ds high has its foot at
    // h - 66 ds.
    name->setPosition(CGPointMake(144 * ds, h - (name->contentSize().height + 40 * ds)));
    addChild(name.get());
    nameLabel_ = name.get();

    Ref<CCSprite> icon = MenuScene::frameSprite(unlockable_->getIconName());
    icon->setAnchorPoint(CGPointMake(0.5f, 1));
    // The anchor is the middle of the top edge, so adding half the width keeps the left edge at 20
    // ds for any icon size. An icon 100 ds wide is centred at 70 ds and ends at 120 ds, clear of
    // the text at 144 ds.
    icon->setPosition(CGPointMake(20 * ds + icon->contentSize().width / 2, name->position().y));
    if (unlockable_->needsBorder()) {
        // Added before the icon, as children with equal z draw in the order they were added.
        Ref<CCSprite> border = MenuScene::frameSprite("ConsumablesMenuUpgradesBackground.png");
        border->setAnchorPoint(icon->anchorPoint());
        border->setPosition(icon->position());
        addChild(border.get());
    }
    addChild(icon.get());

    // An item at its maximum has nothing to buy, so button_, coin_ and price_ stay null for it.
    if (!unlockable_->isMaxValue()) {
        Ref<CCMenu> menu = CCMenu::menuWithNothing();
        menu->setPosition(CGPointZero);
        menu->setAnchorPoint(CGPointZero);
        addChild(menu.get());
        button_ = HexagonGenericButton::genericButtonWithText(actionText(), int(30 * ds));
        button_->setupPosition(CGPointMake(w - 40 * ds, 70 * ds + 20 * ds), CGPointMake(1, 1), this,
                               menu.get(), CGSizeMake(190 * ds, 70 * ds), 1);
        // The row takes the tap: the button only shows what it does.
        menu->setIsTouchEnabled(false);
        coin_ = MenuScene::frameSprite("ConsumablesMenuCoin.png");
        coin_->setAnchorPoint(CGPointMake(0, 1));
        coin_->setPosition(CGPointMake(w - 80 * ds, h - 35 * ds));
        addChild(coin_.get());
        price_ = label(priceText(), 24 * ds);
        price_->setAnchorPoint(CGPointMake(1, 0.5f));
        // Anchored at its right edge, so a longer price grows to the left, away from the coin.
        price_->setPosition(CGPointMake(coin_->position().x - 3 * ds,
                                        coin_->position().y - coin_->contentSize().height / 2 - 4 * ds));
        addChild(price_.get());
    }
    if (unlockable_->isLocked()) {
        lockedSprite_ = MenuScene::frameSprite("ConsumablesMenuLock.png");
        lockedSprite_->setAnchorPoint(CGPointMake(1, 1));
        // Without a button the lock uses 90 ds, the same height the button is given above. Its
        // anchor is the top right, so adding its own height leaves its foot 10 ds higher, at 100
        // ds.
        CGPoint at = button_ ? button_->position() : CGPointMake(w - 40 * ds, 90 * ds);
        lockedSprite_->setPosition(CGPointMake(at.x, at.y + lockedSprite_->contentSize().height + 10 * ds));
        addChild(lockedSprite_.get(), 2);
        // Sets the locked colour at once, so that the later tint to the same colour shows no jump.
        setColor(lockedColor());
    }

    Ref<CCLabelTTF> desc =
        label(MenuScene::text(unlockable_->getUnlockDescription()), 21 * ds, CGSizeMake(0.65f * w, 66 * ds));
    desc->setAnchorPoint(CGPointMake(0, 1));
    desc->setPosition(CGPointMake(name->position().x, name->position().y - 15 * ds));
    addChild(desc.get());
    description_ = desc.get();

    // The height from which the level line is placed: 40 ds alone, or the top of the next-level
    // caption when there is one. For a caption 23 ds high that is 11.5 + 5 + 23 = 39.5 ds, so the
    // line barely moves between the two cases.
    float u = 40 * ds;
    if (std::optional<std::string> increment = unlockable_->getIncrementDescription()) {
        Ref<CCLabelTTF> nextTitle = label(MenuScene::text("consumablesMenu_nextLevel"), 20 * ds);
        nextTitle->setAnchorPoint(CGPointZero);
        nextTitle->setColor(kUnlockYellow);
        nextTitle->setPosition(CGPointMake(37 * ds, nextTitle->contentSize().height / 2 + 5 * ds));
        addChild(nextTitle.get());
        nextTitle_ = nextTitle.get();
        nextLabel_ = label(*increment, 20 * ds, CGSizeMake(0.5f * w, kValueBoxHeight * ds));
        nextLabel_->setAnchorPoint(CGPointZero);
        nextLabel_->setPosition(CGPointMake(nextTitle->position().x + nextTitle->contentSize().width + 2 * ds,
                                            besideCaption(nextTitle)));
        addChild(nextLabel_.get());
        u = nextTitle->position().y + nextTitle->contentSize().height;
    }
    if (std::optional<std::string> level = unlockable_->getTextForCurrLevel()) {
        CGPoint start = CGPointMake(37 * ds, u - 3 * ds);
        // An item that gives no answer about the prefix gets none, and its level text starts at
        // the left margin.
        if (unlockable_->needsLevelPrefix().value_or(false)) {
            Ref<CCLabelTTF> title = label(MenuScene::text("powersMenu_level"), 20 * ds);
            title->setAnchorPoint(CGPointZero);
            title->setColor(kUnlockYellow);
            title->setPosition(CGPointMake(37 * ds, u + 0.3f * title->contentSize().height));
            addChild(title.get());
            lvlTitle_ = title.get();
            start = CGPointMake(title->position().x + title->contentSize().width, besideCaption(title));
        }
        lvlLabel_ = label(*level, 20 * ds, CGSizeMake(0.5f * w, kValueBoxHeight * ds));
        lvlLabel_->setAnchorPoint(CGPointZero);
        lvlLabel_->setPosition(CGPointMake(start.x + 2 * ds, start.y));
        addChild(lvlLabel_.get());
    }
    // The next-level texts are hidden rather than removed, so their pointers stay valid for later
    // changes.
    if (unlockable_->isMaxValue()) {
        makeTransparent(nextLabel_.get());
        makeTransparent(nextTitle_);
    }
}

// Stops the node's running actions first, so that an older fade cannot pull against the new one.
// Null is accepted because many parts exist only in some states. With thenRemove the node leaves
// its parent after the fade, so the caller must clear its own field.
void UnlockListButton::fade(CCNode* node, GLubyte to, bool thenRemove) {
    if (!node) return;
    node->stopAllActions();
    Ref<CCFiniteTimeAction> fadeTo = CCFadeTo::actionWithDuration(kFadeDuration, to);
    if (thenRemove)
        node->runAction(CCSequence::actionOne(fadeTo.get(), CCCallBlockN::actionWithBlock([](CCNode* n) {
                                                                // The node comes in as an argument, so the block
                                                                // captures nothing.
                                                                n->removeFromParentAndCleanup(true);
                                                            }).get())
                            .get());
    else
        node->runAction(fadeTo.get());
}

// The immediate counterpart of fade; stopping the actions keeps a fade already under way from
// making the node visible again.
void UnlockListButton::makeTransparent(CCNode* node) {
    if (!node) return;
    node->stopAllActions();
    setOpacityOf(node, 0);
}

void UnlockListButton::startChange() {
    isChangingState_ = true;
    // The description is read again because it may differ after a level up.
    if (description_) description_->setString(MenuScene::text(unlockable_->getUnlockDescription()));
}

void UnlockListButton::tintRow(ccColor3B color) {
    // Cancels an unfinished tint together with its closing callback, so only the latest change
    // gets to call endTransition.
    stopAllActions();
    // The row holds the action and the action holds the block, so a strong reference here would
    // make a cycle until the tint ends.
    WeakRef<Object> weak(this);
    runAction(
        CCSequence::actionOne(CCTintTo::actionWithDuration(kFadeDuration, color.r, color.g, color.b).get(),
                              CCCallBlock::actionWithBlock([weak] {
                                  if (auto* self = dynamic_cast<UnlockListButton*>(weak.get()))
                                      self->endTransition();
                              }).get())
            .get());
}

void UnlockListButton::setLevelText() {
    if (!lvlLabel_) return;
    std::optional<std::string> level = unlockable_->getTextForCurrLevel();
    // An item without level text shows its bare level number.
    lvlLabel_->setString(level ? *level : std::to_string(unlockable_->getCurrentLevel()));
}

void UnlockListButton::performChangeToLocked() {
    startChange();
    fade(lockedSprite_.get(), 255);
    tintRow(lockedColor());
    if (price_) {
        price_->setString(priceText());
        fade(price_.get(), 255);
    }
    if (button_) {
        button_->setString(actionText());
        fade(button_.get(), 255);
    }
    makeTransparent(lvlTitle_);
    makeTransparent(lvlLabel_.get());
    makeTransparent(nextTitle_);
    makeTransparent(nextLabel_.get());
    setLevelText();
}

// Also serves a row that has just been unlocked: the lock fades out while the level texts fade in.
void UnlockListButton::performChangeToUpgrade() {
    startChange();
    if (lockedSprite_) {
        fade(lockedSprite_.get(), 0, true);
        // Cleared at once although the sprite stays a child until its fade ends, so a second
        // change does not touch it again.
        lockedSprite_ = nullptr;
    }
    tintRow(kWhite);
    if (price_) {
        price_->stopAllActions();
        // The count starts from the price on screen, read back from the label's text. With 500
        // shown and a new cost of 1200, it fades in and then counts from 500 to 1200. If an
        // earlier count was cut short, it goes on from the number it had reached.
        int from = Utils::sharedUtils()->intFromFormattedString(price_->string());
        price_->runAction(
            CCSequence::actionOne(CCFadeTo::actionWithDuration(kFadeDuration, 255).get(),
                                  InterpolateNumberLabelAction::actionWithDuration(
                                      kCountDuration, from, unlockable_->getUnlockCostToUpgrade(), false)
                                      .get())
                .get());
    }
    if (button_) {
        button_->setString(actionText());
        fade(button_.get(), 255);
    }
    fade(lvlTitle_, 255);
    fade(lvlLabel_.get(), 255);
    // Without a next increment the next-level texts are left as they are, not faded in.
    if (std::optional<std::string> increment = unlockable_->getIncrementDescription()) {
        if (nextLabel_) nextLabel_->setString(*increment);
        fade(nextTitle_, 255);
        fade(nextLabel_.get(), 255);
    }
    setLevelText();
}

void UnlockListButton::performChangeToMaxLevel() {
    startChange();
    if (lockedSprite_) {
        fade(lockedSprite_.get(), 0, true);
        lockedSprite_ = nullptr;
    }
    tintRow(kWhite);
    if (price_) {
        fade(price_.get(), 0, true);
        price_ = nullptr;
    }
    if (coin_) {
        fade(coin_.get(), 0, true);
        coin_ = nullptr;
    }
    if (button_) {
        // Unlike price and coin, button_ stays set until the fade is over; removeButton then takes
        // the node out and clears the field together.
        button_->stopAllActions();
        WeakRef<Object> weak(this);
        button_->runAction(CCSequence::actionOne(CCFadeTo::actionWithDuration(kFadeDuration, 0).get(),
                                                 CCCallBlock::actionWithBlock([weak] {
                                                     if (auto* self =
                                                             dynamic_cast<UnlockListButton*>(weak.get()))
                                                         self->removeButton();
                                                 }).get())
                               .get());
    }
    fade(lvlTitle_, 255);
    fade(lvlLabel_.get(), 255);
    makeTransparent(nextTitle_);
    makeTransparent(nextLabel_.get());
    setLevelText();
}

void UnlockListButton::removeButton() {
    if (!button_) return;
    button_->removeFromParentAndCleanup(true);
    button_ = nullptr;
}

// Replays the change that fits the item's present state, which also refreshes the texts.
void UnlockListButton::enterAnimation() {
    if (!unlockable_) return;
    if (unlockable_->isMaxValue())
        performChangeToMaxLevel();
    else if (unlockable_->isLocked())
        performChangeToLocked();
    else
        performChangeToUpgrade();
}

// Does not test for a locked item, so it belongs after levelUp, as in getContent.
void UnlockListButton::upgrade() {
    if (unlockable_->isMaxValue())
        performChangeToMaxLevel();
    else
        performChangeToUpgrade();
}

void UnlockListButton::buttonPressed(Object*) {
    // A tap during a change is dropped, so a second purchase cannot start from a row still showing
    // its old state.
    if (!unlockable_ || isChangingState_ || unlockable_->isMaxValue()) return;
    MenuSound::play("click");
    MenuPurchase::purchase(unlockable_->getShopPurchaseName(), unlockable_->getUnlockCostToUpgrade(), this,
                           true);
}

void UnlockListButton::getContent(const std::string& purchaseName) {
    if (!unlockable_) return;
    // The cost must be read before levelUp, which moves the item on to its next price. If this
    // level costs 500 and the next 1200, delegate and analytics must both get 500.
    int cost = unlockable_->getUnlockCostToUpgrade();
    notifyUnlockWithCost(cost);
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->boughtItem(purchaseName, cost);
    unlockable_->levelUp();
    upgrade();
}

void UnlockListButton::notifyUnlockWithCost(int coins) {
    // A delegate that is gone, or that is not an UnlockListButtonDelegate, gives null here and is
    // simply not told.
    if (auto* delegate = dynamic_cast<UnlockListButtonDelegate*>(delegate_.get()))
        delegate->unlockedItemWithCost(coins);
}

} // namespace pello
