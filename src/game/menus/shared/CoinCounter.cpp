/*
 * Shows the bank's balance beside a coin and animates changes to it. Each update throws the number
 * label away and builds a new one that counts from the text last shown to the bank's current
 * amount, so the bank must be changed before an update is requested. Signed amounts float off as
 * separate labels that remove themselves. A "coinsRefunded" notification goes through the same
 * path as a direct call.
 */
#include "game/menus/shared/CoinCounter.h"

#include "foundation/events/NotificationCenter.h"
#include "game/menus/host/MenuScene.h"
#include "game/shell/Manager.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/ui/labels/InterpolateNumberLabelAction.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"

namespace pello {

Ref<CoinCounter> CoinCounter::counterWithPosition(CGPoint position, CGPoint anchor) {
    Ref<CoinCounter> counter = makeAutoreleased<CoinCounter>();
    counter->initWithPosition(position, anchor);
    return counter;
}

// The observer's callback captures this, so it has to be unregistered before the counter's memory
// goes.
CoinCounter::~CoinCounter() {
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void CoinCounter::initWithPosition(CGPoint position, CGPoint anchor) {
    setPosition(position);
    setAnchorPoint(anchor);
    createCoinCounter();
    // A notification without userInfo counts as 0 coins: "+0" floats up, and the total still moves
    // to the bank's balance.
    NotificationCenter::defaultCenter()->addObserver(this, "coinsRefunded", [this](const Notification& n) {
        int coins = n.userInfo ? n.userInfo->intForKey("coins") : 0;
        updateCurrentMoneyWithSound(true, true, coins);
    });
}

void CoinCounter::createCoinCounter() {
    const float ds = deviceScale;
    Ref<CCSprite> background = MenuScene::frameSprite("ConsumablesMenuCointCounter.png");
    background->setAnchorPoint(CGPointZero);
    background->setPosition(CGPointZero);
    // The counter keeps no size of its own: its position is the background's corner.
    addChild(background.get(), 1);
    Ref<CCSprite> coin = MenuScene::frameSprite("ConsumablesMenuCoin.png");
    coin->setAnchorPoint(CGPointMake(1, 0.5f));
    // The coin's right edge lies at 88% of the background's width, so 176 for a width of 200. The
    // number label is later placed against the coin's left edge.
    coin->setPosition(
        CGPointMake(background->position().x + 0.88f * background->contentSize().width, 29 * ds));
    addChild(coin.get(), 1);
    coin_ = coin.get();
    currentMoney_ = getCurrentMoney();
    updateCurrentMoneyWithSound(false);
}

int CoinCounter::getCurrentMoney() const {
    BankInterface* bank = Manager::sharedManager()->bank();
    return bank ? bank->currentAmount() : 0;
}

// Dropping the label first makes the next one start at the current balance, so the number jumps
// there instead of counting up or down from the old text.
void CoinCounter::updateValues() {
    if (moneyLabel_) {
        moneyLabel_->removeFromParentAndCleanup(true);
        moneyLabel_ = nullptr;
    }
    currentMoney_ = getCurrentMoney();
    updateCurrentMoneyWithSound(false);
}

// The amount feeds just the floating text; the total comes from the bank. If 1200 is shown, the
// bank now holds 950 and 250 was spent, "-250" sinks while the label counts from 1200 to 950. The
// popup comes first because it takes its place from the existing label.
void CoinCounter::updateCurrentMoneyWithSound(bool sound, bool add, int amount) {
    popupMoneyWithValue(amount, add);
    updateCurrentMoneyWithSound(sound);
}

void CoinCounter::updateCurrentMoneyWithSound(bool sound) {
    const float ds = deviceScale;
    Utils::Toolbox* utils = Utils::sharedUtils();
    std::string start = std::to_string(getCurrentMoney());
    if (moneyLabel_) {
        // The text is copied before the removal, which can destroy the label. Starting from the
        // shown text also lets an update that interrupts a running count carry on from the number
        // on display.
        start = moneyLabel_->string();
        moneyLabel_->removeFromParentAndCleanup(true);
        moneyLabel_ = nullptr;
    }
    Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(
        utils->formattedNumberStringFromString(start), CGSizeMake(170 * ds, 26 * ds), TextAlignment::Right,
        Manager::sharedManager()->getRealFontName("BlairITC-Bold.otf"), 22 * ds);
    // moneyLabel_ stays null here, so the next update starts from the bank's balance.
    if (!label) return;
    label->setColor(ccc3(0x2B, 0x1D, 0x3A));
    label->setAnchorPoint(CGPointMake(1, 0.5f));
    float coinLeft = coin_ ? coin_->position().x - coin_->contentSize().width : 0;
    label->setPosition(CGPointMake(coinLeft, 23 * ds));
    addChild(label.get(), 1);
    moneyLabel_ = label.get();
    label->runAction(InterpolateNumberLabelAction::actionWithDuration(
                         1.0f, utils->intFromFormattedString(start), getCurrentMoney(), sound)
                         .get());
}

void CoinCounter::popupMoneyWithValue(int amount, bool add) {
    popupMoneyBeside(this, moneyLabel_, amount, add, 2);
}

// Copies the position and anchor of the balance label but hangs on the parent, so replacing that
// label doesn't cut the animation short. Without a balance label nothing is shown.
void CoinCounter::popupMoneyBeside(CCNode* parent, CCLabelTTF* moneyLabel, int amount, bool add, int z) {
    if (!parent || !moneyLabel) return;
    const float ds = deviceScale;
    std::string value = Utils::sharedUtils()->formattedNumberStringFromInt(amount);
    Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(
        (add ? "+" : "-") + value, Manager::sharedManager()->getRealFontName("prometheanbe.ttf"), 22 * ds);
    if (!label) return;
    label->setColor(add ? ccc3(0x3E, 0x9A, 0x3A) : ccc3(0xFF, 0x5A, 0x5F));
    label->setPosition(moneyLabel->position());
    label->setAnchorPoint(moneyLabel->anchorPoint());
    parent->addChild(label.get(), z);
    // The move takes 0.4 seconds and the fade 0.9. The spawn lasts as long as the longer of them,
    // so the label is removed after 0.9 seconds, once fully faded.
    label->runAction(
        CCSequence::actions(
            {CCSpawn::actions(
                 {CCEaseOut::actionWithAction(
                      CCMoveBy::actionWithDuration(0.4f, CGPointMake(0, (add ? 40 : -40) * ds)).get(), 3.0f)
                      .get(),
                  CCFadeOut::actionWithDuration(0.9f).get()})
                 .get(),
             CCCallBlockN::actionWithBlock([](CCNode* node) {
                 node->removeFromParentAndCleanup(true);
             }).get()})
            .get());
}

} // namespace pello
