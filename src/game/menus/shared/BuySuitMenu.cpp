/*
 * Builds a suit picker and keeps it in step with the savegame, which holds the equipped suit id
 * and the ownership flags; the picker keeps no copy of either. The arrows look up a neighbouring
 * id in the suit table, store it as the equipped suit, announce it and refresh the labels. The buy
 * button hands the price to MenuPurchase with the picker as buyer, and getContent then records
 * ownership, saves and tells the delegate. The skill symbol is hidden on entering and leaving the
 * stage, so the host has to call notifyEnterTransitionEnded to bring it up after the slide.
 */
#include "game/menus/shared/BuySuitMenu.h"

#include "coins/AnalyticsMixpanel.h"
#include "foundation/Log.h"
#include "foundation/TextTemplate.h"
#include "foundation/events/NotificationCenter.h"
#include "game/menus/host/MenuScene.h"
#include "game/menus/shared/MenuSound.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/data/SavegameSuitInfo.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/shell/utils/SuitUtils.h"
#include "game/shell/utils/WindowUtils.h"

namespace pello {

namespace {
Array* suits() {
    return Savegame::sharedSavegame()->suitsConfig();
}
// A missing table counts as empty, so the loops over it end at once and suitAt returns null.
int suitCount() {
    return suits() ? int(suits()->count()) : 0;
}
// Takes a position in the table, not a suit id. With 5 suits, positions 0 to 4 are looked up,
// while -1 and 5 give null.
Dictionary* suitAt(int position) {
    if (position < 0 || position >= suitCount()) return nullptr;
    return suits()->at(std::size_t(position)).dictionary();
}
std::string font(const char* name) {
    return Manager::sharedManager()->getRealFontName(name);
}
} // namespace

Ref<BuySuitMenu> BuySuitMenu::menuWithDelegate(BuySuitMenuDelegate* delegate) {
    Ref<BuySuitMenu> menu = makeAutoreleased<BuySuitMenu>();
    menu->initWithDelegate(delegate);
    return menu;
}

void BuySuitMenu::initWithDelegate(BuySuitMenuDelegate* delegate) {
    delegate_ = delegate;
    createMenu();
}

// An id that is not in the table shows the first entry's title, because the lookup falls back to
// position 0. The result is empty if the table has no entries.
std::string BuySuitMenu::suitTitle(int suitId) {
    Dictionary* entry = suitAt(getIndexForSuitId(suitId));
    if (!entry) return {};
    return MenuScene::text(entry->stringForKey("title"));
}

// Maps a suit id, stored under "index", to its position in the table; the two need not be equal.
// An entry without "index" reads as -1 and so matches no ordinary id. The result 0 means either
// the first entry or no match, so callers can't tell these apart.
int BuySuitMenu::getIndexForSuitId(int suitId) {
    for (int i = 0; i < suitCount(); ++i)
        if (Dictionary* entry = suitAt(i); entry && entry->intForKey("index", -1) == suitId) return i;
    return 0;
}

// Places everything relative to the main frame, so moving that frame moves the whole picker. The
// offset c shifts it right on wide windows: at a ratio above 1.5 a width of 1000 gives 50,
// otherwise it is 0.
void BuySuitMenu::createMenu() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    float c = Utils::winDimensionRatio() > 1.5f ? 0.05f * win.width : 0;

    Ref<CCSprite> frame = MenuScene::frameSprite("MainMenuCharacterSelectFrame.png");
    frame->setAnchorPoint(CGPointZero);
    frame->setPosition(CGPointMake(c + 90 * ds, 90 * ds));
    addChild(frame.get(), 0);
    CGPoint fp = frame->position();
    CGSize fs = frame->contentSize();
    Ref<CCSprite> leftFrame = MenuScene::frameSprite("MainMenuCharacterSelectButtonFrame.png");
    leftFrame->setAnchorPoint(CGPointMake(1, 0.5f));
    leftFrame->setPosition(CGPointMake(fp.x, fp.y + fs.height / 2));
    addChild(leftFrame.get(), 0);
    Ref<CCSprite> rightFrame = MenuScene::frameSprite("MainMenuCharacterSelectButtonFrame.png");
    rightFrame->setFlipX(true);
    rightFrame->setAnchorPoint(CGPointMake(0, 0.5f));
    rightFrame->setPosition(CGPointMake(fp.x + fs.width, fp.y + fs.height / 2));
    addChild(rightFrame.get(), 0);

    CGPoint centre = CGPointMake(fp.x + fs.width / 2, fp.y + fs.height / 2 - 4 * ds);
    Ref<CCLabelTTF> name = CCLabelTTF::labelWithString(suitTitle(Savegame::sharedSavegame()->suitId()),
                                                       CGSizeMake(140 * ds, 41 * ds), TextAlignment::Center,
                                                       font("BlairITC-Bold.otf"), 22 * ds);
    if (name) {
        // Anchoring at 0.7 of the 41-unit box puts 28.7 units below the centre point and 12.3
        // above it, before scaling by ds.
        name->setAnchorPoint(CGPointMake(0.5f, 0.7f));
        name->setPosition(centre);
        name->setColor(ccc3(0x2B, 0x1D, 0x3A));
        addChild(name.get(), 0);
        text_ = name.get();
    }

    // The callbacks hold the picker weakly. A strong reference would close a ring from the picker
    // through menuSuits_ and its items back to the picker, and it would never be freed. If the
    // picker is gone, the cast yields null and the tap does nothing.
    WeakRef<Object> weak(this);
    auto call = [weak](void (BuySuitMenu::*operation)()) {
        return [weak, operation](Object*) {
            if (auto* self = dynamic_cast<BuySuitMenu*>(weak.get())) (self->*operation)();
        };
    };
    Ref<CCMenuItemSprite> previous = CCMenuItemSprite::itemFromNormalSprite(
        MenuScene::frameSprite("MainMenuCharacterSelectButton.png").get(),
        MenuScene::frameSprite("MainMenuCharacterSelectButtonHL.png").get(),
        call(&BuySuitMenu::selectPreviousSuit));
    previous->setAnchorPoint(CGPointMake(1, 0.5f));
    previous->setPosition(leftFrame->position());
    Ref<CCMenuItemSprite> buy = CCMenuItemSprite::itemFromNormalSprite(
        MenuScene::frameSprite("MainMenuCharacterSelectFrame_Buy.png").get(),
        MenuScene::frameSprite("MainMenuCharacterSelectFrame_BuyHL.png").get(),
        call(&BuySuitMenu::buyCurrentSuit));
    buy->setAnchorPoint(CGPointZero);
    buy->setPosition(fp);
    Ref<CCSprite> nextNormal = MenuScene::frameSprite("MainMenuCharacterSelectButton.png");
    nextNormal->setFlipX(true);
    Ref<CCSprite> nextHL = MenuScene::frameSprite("MainMenuCharacterSelectButtonHL.png");
    nextHL->setFlipX(true);
    Ref<CCMenuItemSprite> next = CCMenuItemSprite::itemFromNormalSprite(nextNormal.get(), nextHL.get(),
                                                                        call(&BuySuitMenu::selectNextSuit));
    next->setAnchorPoint(CGPointMake(0, 0.5f));
    next->setPosition(rightFrame->position());
    menuSuits_ = CCMenu::menuWithNothing();
    menuSuits_->addChild(previous.get(), 0);
    menuSuits_->addChild(buy.get(), 1);
    menuSuits_->addChild(next.get(), 0);
    menuSuits_->setPosition(CGPointZero);
    menuSuits_->setAnchorPoint(CGPointZero);
    addChild(menuSuits_.get(), 0);
    // Plain pointers are enough here, since the menu holds the items and menuSuits_ holds the
    // menu.
    previousArrow_ = previous.get();
    nextArrow_ = next.get();
    buyButton_ = buy.get();

    Ref<CCLabelTTF> buyLabel = CCLabelTTF::labelWithString(MenuScene::text("consumablesMenu_buy"),
                                                           font("BlairITC-Bold.otf"), 24 * ds);
    if (buyLabel) {
        buyLabel->setColor(ccc3(243, 109, 0));
        buyLabel->setPosition(centre);
        addChild(buyLabel.get(), 1);
        buyLabel_ = buyLabel.get();
    }
    Ref<CCSprite> priceImage = MenuScene::frameSprite("MainMenuCharacterPriceFrame.png");
    priceImage->setAnchorPoint(CGPointMake(0.5f, 1));
    // The top edge sits 0.32 of the plate's height above the frame's bottom edge, so the plate
    // hangs from it: a height of 50 overlaps by 16 and leaves 34 below.
    priceImage->setPosition(
        CGPointMake(fp.x + buy->contentSize().width / 2, fp.y + 0.32f * priceImage->contentSize().height));
    addChild(priceImage.get(), 1);
    priceImage_ = priceImage.get();
    CGPoint pp = priceImage->position();
    CGSize ps = priceImage->contentSize();
    Ref<CCSprite> coin = MenuScene::frameSprite("ConsumablesMenuCoin.png");
    coin->setAnchorPoint(CGPointMake(1, 0.5f));
    // The plate is anchored at its top centre, so half its width is added to reach the right edge
    // and half its height subtracted to reach the middle. The coin ends one coin width plus 3
    // scaled units inside that right edge.
    coin->setPosition(
        CGPointMake(pp.x + ps.width / 2 - coin->contentSize().width - 3 * ds, pp.y - ps.height / 2 + 4 * ds));
    addChild(coin.get(), 1);
    priceCoin_ = coin.get();
    // The "0" is a placeholder until updateCost writes the real price. The right-hand anchor makes
    // longer prices grow to the left, away from the coin.
    Ref<CCLabelTTF> price = CCLabelTTF::labelWithString("0", font("BlairITC-Bold.otf"), 20 * ds);
    if (price) {
        price->setAnchorPoint(CGPointMake(1, 0.5f));
        price->setPosition(
            CGPointMake(coin->position().x - coin->contentSize().width, coin->position().y - 2 * ds));
        addChild(price.get(), 1);
        priceLabel_ = price.get();
    }
    // Has to follow the creation of the labels and the buy button, because it reaches them through
    // the members set above.
    refreshSuitMenu();

    skillInfo_ = SkillInfo::infoWithPos(CGPointMake(0, 0.55f * win.height), c, CGPointMake(1, 0.5f));
    addChild(skillInfo_.get(), 1);
}

void BuySuitMenu::setIsTouchEnabled(bool enabled) {
    if (skillInfo_) skillInfo_->setIsTouchEnabled(enabled);
    if (menuSuits_) menuSuits_->setIsTouchEnabled(enabled);
}

// Moves just the skill symbol, and just vertically; its x is kept.
void BuySuitMenu::setDisabledHeight(float y) {
    if (skillInfo_) skillInfo_->setPosition(CGPointMake(skillInfo_->position().x, y));
}

bool BuySuitMenu::currSuitWasPurchased() const {
    Savegame* save = Savegame::sharedSavegame();
    return save->isSuitIdPurchased(save->suitId());
}

// Finds the equipped suit and returns the id of the entry after it, wrapping at the end: with ids
// 0, 3, 7 in the table, 3 leads to 7 and 7 leads back to 0. If the equipped id isn't found, the
// result is the id 0.
int BuySuitMenu::getNextSuitId() const {
    int current = Savegame::sharedSavegame()->suitId();
    for (int p = 0; p < suitCount(); ++p) {
        if (suitAt(p)->intForKey("index", -1) != current) continue;
        return suitAt(p + 1 < suitCount() ? p + 1 : 0)->intForKey("index");
    }
    return 0;
}

// Mirror of getNextSuitId: with ids 0, 3, 7, the entry before 0 is 7.
int BuySuitMenu::getPreviousSuitId() const {
    int current = Savegame::sharedSavegame()->suitId();
    for (int p = 0; p < suitCount(); ++p) {
        if (suitAt(p)->intForKey("index", -1) != current) continue;
        return suitAt(p > 0 ? p - 1 : suitCount() - 1)->intForKey("index");
    }
    return 0;
}

// The symbol is told to hide while the savegame still names the old suit; selectSuitWithId then
// switches and refreshes it.
void BuySuitMenu::selectNextSuit() {
    MenuSound::play("click");
    int id = getNextSuitId();
    deactivateSymbol();
    selectSuitWithId(id);
}

void BuySuitMenu::selectPreviousSuit() {
    MenuSound::play("click");
    int id = getPreviousSuitId();
    deactivateSymbol();
    selectSuitWithId(id);
}

// The id must be stored first, because refreshSuitMenu reads the equipped suit back from the
// savegame rather than taking it as an argument.
void BuySuitMenu::selectSuitWithId(int suitId) {
    Savegame::sharedSavegame()->setSuitId(suitId);
    Utils::notifySuitSelection(suitId);
    refreshSuitMenu();
    if (skillInfo_) skillInfo_->refreshSymbol();
}

void BuySuitMenu::refreshMenu() {
    refreshSuitMenu();
    if (skillInfo_) skillInfo_->refreshSymbol();
}

// Shows the buy button, its label and the price parts together, exactly while the equipped suit is
// not owned. Labels may be null if their creation failed, hence the checks. The price is left
// stale for an owned suit, as it is hidden then.
void BuySuitMenu::refreshSuitMenu() {
    bool owned = currSuitWasPurchased();
    if (buyButton_) {
        buyButton_->setIsEnabled(!owned);
        buyButton_->setVisible(!owned);
    }
    for (CCNode* part : {static_cast<CCNode*>(buyLabel_), static_cast<CCNode*>(priceImage_),
                         static_cast<CCNode*>(priceCoin_), static_cast<CCNode*>(priceLabel_)})
        if (part) part->setVisible(!owned);
    if (text_) text_->setString(suitTitle(Savegame::sharedSavegame()->suitId()));
    if (!owned) updateCost();
}

void BuySuitMenu::updateCost() {
    Dictionary* entry = Savegame::sharedSavegame()->getSuitConfigForId(Savegame::sharedSavegame()->suitId());
    if (!entry || !priceLabel_) return;
    priceLabel_->setString(Utils::sharedUtils()->formattedNumberStringFromInt(entry->intForKey("cost")));
}

// The purchase name contains the localised title, so the name that reaches analytics differs
// between languages.
void BuySuitMenu::buyCurrentSuit() {
    Dictionary* entry = Savegame::sharedSavegame()->getSuitConfigForId(Savegame::sharedSavegame()->suitId());
    if (!entry) return;
    std::string name = "Suit_FromMenu_" + MenuScene::text(entry->stringForKey("title"));
    MenuPurchase::purchase(name, entry->intForKey("cost"), this, true);
}

// Credits the suit that is equipped when this runs; purchaseName is merely passed on to analytics.
// Ownership is set and written before the notifications and the delegate call, so listeners that
// query the savegame see the suit as owned. The closing refresh then hides the buy controls.
void BuySuitMenu::getContent(const std::string& purchaseName) {
    Savegame* save = Savegame::sharedSavegame();
    int suitId = save->suitId();
    Dictionary* entry = save->getSuitConfigForId(suitId);
    int cost = entry ? entry->intForKey("cost") : 0;
    save->getInfoForSuitWithId(suitId)->setPurchased(true);
    save->writeSavegameInfo();
    NotificationCenter::defaultCenter()->post(Utils::suitNotificationFromSuitId(suitId));
    Utils::notifySuitSelection(suitId);
    if (delegate_) delegate_->cloneBought(cost);
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->boughtItem(purchaseName, cost);
    refreshSuitMenu();
}

void BuySuitMenu::failedPurchase() {
    if (delegate_) delegate_->clonePurchaseFailed();
}

void BuySuitMenu::activateSymbol() {
    if (skillInfo_) skillInfo_->show();
}

void BuySuitMenu::deactivateSymbol() {
    if (skillInfo_) skillInfo_->hide();
}

// Resets the position before making the symbol visible, so it isn't seen at its old place, and
// then starts its appearance.
void BuySuitMenu::notifyEnterTransitionEnded() {
    if (!skillInfo_) return;
    skillInfo_->resetPosition();
    skillInfo_->setVisible(true);
    activateSymbol();
}

void BuySuitMenu::notifyExitTransition() {
    if (skillInfo_) skillInfo_->setVisible(false);
}

// Keeps the symbol hidden until the transition has ended, and rereads the savegame because the
// equipped suit or its ownership may have changed while the picker was off the stage.
void BuySuitMenu::onEnter() {
    CCNode::onEnter();
    if (skillInfo_) skillInfo_->setVisible(false);
    refreshSuitMenu();
}

void BuySuitMenu::onExit() {
    if (skillInfo_) skillInfo_->setVisible(false);
    CCNode::onExit();
}

} // namespace pello
