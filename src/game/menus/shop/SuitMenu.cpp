/*
 * Runs the suit screen: a scrolling list of rows, a coin counter, one button that buys or equips,
 * and a character that previews the chosen suit. init() builds the list first, because the menu
 * setup ends by selecting the row of the suit in use. Selection lives in selectedSuit_, a plain
 * pointer into the list's rows, and is cleared whenever the list is replaced or torn down.
 * Equipping is done here, while buying is handed to the purchase code with the row as the buyer. A
 * preview only sends a notification, and onExit() sends the saved suit again to undo it.
 */
#include "game/menus/shop/SuitMenu.h"

#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "game/menus/host/MenuMasterScene.h"
#include "game/menus/shared/CoinCounter.h"
#include "game/menus/shared/MenuControls.h"
#include "game/menus/shared/MenuSound.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/shell/utils/SuitUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/labels/InterpolateNumberLabelAction.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"

#include <algorithm>

namespace pello {

namespace {
std::string suitMenuFont(const char* name) {
    return Manager::sharedManager()->getRealFontName(name);
}
} // namespace

Ref<SuitMenu> SuitMenu::node() {
    Ref<SuitMenu> menu = makeAutoreleased<SuitMenu>();
    menu->init();
    return menu;
}

// The "coinsRefunded" callback captures this as a plain pointer, so it has to be removed before
// the object is gone.
SuitMenu::~SuitMenu() {
    NotificationCenter::defaultCenter()->removeObserver(this);
}

bool SuitMenu::init() {
    if (!MenuScene::init()) return false;
    // The shared sheet is optional: without it there is no batch node, and addSprite() adds each
    // sprite to the screen itself.
    if (CCTexture2D* sheet = resourceTexture("ConsumablesMenu")) {
        Ref<CCSpriteBatchNode> batch = CCSpriteBatchNode::batchNodeWithTexture(sheet);
        batchNode_ = batch.get();
        addChild(batchNode_, 7);
    }
    // The order matters: setupMenu() ends by selecting a row, so the list must be there by then.
    setupSuitList();
    setupCoinCounter();
    setupMenu();
    NotificationCenter::defaultCenter()->addObserver(this, "coinsRefunded", [this](const Notification& n) {
        // A notification without details counts as a refund of 0 coins; the counter still runs to
        // the saved amount.
        updateCurrentMoneyWithSound(true, true, n.userInfo ? n.userInfo->intForKey("coins") : 0);
    });
    return true;
}

// A batch node can draw only sprites that use its own texture. Any other sprite goes straight on
// the screen at layer 7, where z has no effect; z orders the sprites inside the batch.
void SuitMenu::addSprite(CCSprite* sprite, int z) {
    if (batchNode_ && sprite->texture() == batchNode_->texture())
        batchNode_->addChild(sprite, z);
    else
        addChild(sprite, 7);
}

// Makes one row for each usable table entry. The list setup runs even with no rows, so the frame
// and title appear around an empty list.
void SuitMenu::setupSuitList() {
    std::vector<SuitListButton*> rows;
    Array* table = Savegame::sharedSavegame()->suitsConfig();
    if (!table)
        logLine(LogLevel::Warning, "SuitMenu: the suit table \"suitsList\" is missing; the list is empty");
    const float ds = deviceScale;
    int position = 0;
    if (table) {
        for (const Value& value : *table) {
            Dictionary* entry = value.dictionary();
            // Counts every entry, also those left out: if the second of three is bad, the rows are
            // created with ids 0 and 2. The row then takes its final id from the entry's "index".
            int at = position++;
            if (!entry || !entry->valueForKey("index").isNumber() || !entry->valueForKey("title").string()) {
                logLine(
                    LogLevel::Warning,
                    "SuitMenu: entry %d of \"suitsList\" is not a suit (it needs \"index\" and \"title\"); "
                    "it is left out",
                    at);
                continue;
            }
            Ref<SuitListButton> row = SuitListButton::buttonWithId(
                at, CGSizeMake(SuitListButton::kWidth * ds, SuitListButton::kHeight * ds), entry);
            if (!row) continue;
            row->setDelegate(this);
            rows.push_back(row.get());
        }
    }
    setupListWithItemArray(rows);
}

// Replaces the list. With no rows scrollList_ stays null and rows_ stays empty, which the other
// methods check for.
void SuitMenu::setupListWithItemArray(const std::vector<SuitListButton*>& rows) {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    if (scrollList_) {
        // The callback is detached before the old list goes, so nothing that happens during its
        // removal calls back into this screen.
        scrollList_->viewChangedCallback()->set(ObjectSelector(), nullptr, nullptr);
        scrollList_->removeFromParentAndCleanup(true);
        scrollList_ = nullptr;
    }
    // Both refer to rows of the old list and must not outlive it.
    selectedSuit_ = nullptr;
    rows_.clear();
    std::vector<CCMenuItem*> items(rows.begin(), rows.end());
    if (!items.empty())
        scrollList_ = ScrollListMenu::scrollListWithPosition(
            CGPointMake(win.width - 280 * ds, win.height / 2 + 211 * ds), CGSizeMake(500 * ds, 426 * ds),
            items);
    if (scrollList_) {
        rows_ = rows;
        // Off until transitionEnded(), as for the menu.
        scrollList_->setIsTouchEnabled(false);
        // The list belongs to this screen, so its callback must not hold the screen strongly in
        // return.
        WeakRef<Object> weak(this);
        scrollList_->viewChangedCallback()->set(ObjectSelector([weak](Object*) {
                                                    if (auto* self = dynamic_cast<SuitMenu*>(weak.get()))
                                                        self->listScrolledWithDrag();
                                                }),
                                                makeRef<Object>().get(), nullptr);
        addChild(scrollList_.get(), 6);
    }
    setupListVisuals();
}

// Draws the frame, title plate and scroll bar around the list. Inside the batch the sides lie at
// the back, then the bottom, the track and its pointer, with the top edge over all of them.
void SuitMenu::setupListVisuals() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    Ref<CCSprite> right = frameSprite("ConsumablesMenuFrameSide.png");
    right->setFlipX(true);
    right->setAnchorPoint(CGPointMake(1, 0));
    right->setPosition(CGPointMake(win.width, win.height / 2 - 250 * ds));
    addSprite(right.get(), 0);
    Ref<CCSprite> left = frameSprite("ConsumablesMenuFrameSide.png");
    left->setAnchorPoint(CGPointMake(1, 0));
    left->setPosition(CGPointMake(win.width - 520 * ds, win.height / 2 - 250 * ds));
    addSprite(left.get(), 0);
    Ref<CCSprite> bottom = frameSprite("ConsumablesMenuFrameBottom.png");
    bottom->setAnchorPoint(CGPointMake(0.5f, 1));
    bottom->setPosition(CGPointMake(win.width - 280 * ds, win.height / 2 - 215 * ds));
    addSprite(bottom.get(), 1);
    Ref<CCSprite> top = frameSprite("ConsumablesMenuFrameTop.png");
    top->setAnchorPoint(CGPointMake(0.5f, 0));
    top->setPosition(CGPointMake(win.width - 280 * ds, win.height / 2 + 211 * ds));
    addSprite(top.get(), 7);

    Ref<CCSprite> plate = frameSprite("ConsumablesMenuTopFrame.png");
    plate->setPosition(CGPointMake(win.width - 317 * ds, win.height / 2 + 262 * ds));
    addChild(plate.get(), 8);
    Ref<CCLabelTTF> title =
        CCLabelTTF::labelWithString(text("suitMenu_title"), suitMenuFont("prometheanbe.ttf"), 30 * ds);
    if (title) {
        title->setPosition(CGPointMake(plate->position().x, plate->position().y + 4 * ds));
        addChild(title.get(), 8);
    }

    Ref<CCSprite> track = frameSprite("ConsumablesMenuFrameScroll.png");
    track->setAnchorPoint(CGPointMake(1, 0.5f));
    // The track is anchored at mid-height, so adding half the side frame's height to its base
    // centres the track on it.
    track->setPosition(
        CGPointMake(right->position().x - 6 * ds, right->position().y + right->contentSize().height / 2));
    addSprite(track.get(), 2);
    scrollBar_ = track.get();
    Ref<CCSprite> pointer = frameSprite("ConsumablesMenuFrameScrollPointer.png");
    pointer->setAnchorPoint(CGPointMake(1, 1));
    // The pointer's top edge meets the track's top, which is the place for progress 0.
    pointer->setPosition(
        CGPointMake(track->position().x - 2 * ds, track->position().y + track->contentSize().height / 2));
    addSprite(pointer.get(), 3);
    scroller_ = pointer.get();
}

// Turns scroll progress into the pointer's height. With a track 400 high and a pointer of 60,
// progress 0 puts the pointer's top 200 above the track's centre, 0.5 puts it at +30, and 1 at
// -140, so its lower edge ends exactly at -200.
void SuitMenu::listScrolledWithDrag() {
    if (!scrollList_ || !scrollBar_ || !scroller_) return;
    float p = scrollList_->currentScrollProgress();
    // A negative progress leaves the pointer where it is, while one above 1 is held at the bottom.
    if (p < 0) return;
    p = std::clamp(p, 0.0f, 1.0f);
    float h = scrollBar_->contentSize().height * scrollBar_->scaleY();
    scroller_->setPosition(
        CGPointMake(scroller_->position().x,
                    scrollBar_->position().y + h / 2 - p * (h - scroller_->contentSize().height)));
}

void SuitMenu::setupCoinCounter() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    Ref<CCSprite> counter = frameSprite("ConsumablesMenuCointCounter.png");
    counter->setAnchorPoint(CGPointMake(0, 0.5f));
    counter->setPosition(CGPointMake(win.width - 635 * ds, 58 * ds));
    addChild(counter.get(), 8);
    Ref<CCSprite> coin = frameSprite("ConsumablesMenuCoin.png");
    coin->setAnchorPoint(CGPointMake(0, 0.5f));
    coin->setPosition(CGPointMake(counter->position().x + 0.75f * counter->contentSize().width, 58 * ds));
    addChild(coin.get(), 8);
    // Stored before the money update below, which lines the new label up with the coin.
    coin_ = coin.get();
    updateCurrentMoneyWithSound(false);
}

int SuitMenu::getCurrentMoney() const {
    return Savegame::sharedSavegame()->coinCount();
}

// Creates the label on first use, then counts from the number it shows to the saved amount in one
// second. A label showing 500 with 350 saved runs down from 500 to 350; a new label already shows
// the right amount.
void SuitMenu::updateCurrentMoneyWithSound(bool sound) {
    const float ds = deviceScale;
    Utils::Toolbox* utils = Utils::sharedUtils();
    if (!moneyLabel_) {
        Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(
            utils->formattedNumberStringFromInt(getCurrentMoney()), CGSizeMake(170 * ds, 26 * ds),
            TextAlignment::Right, suitMenuFont("BlairITC-Bold.otf"), 22 * ds);
        // Without a label there is nothing to animate; the next call tries again.
        if (!label) return;
        label->setColor(ccc3(0x2B, 0x1D, 0x3A));
        label->setAnchorPoint(CGPointMake(1, 0.5f));
        label->setPosition(CGPointMake(coin_ ? coin_->position().x : 0, 54 * ds));
        addChild(label.get(), 8);
        moneyLabel_ = label.get();
    }
    // Stops a count that is still running. The new one starts from the number on display, so the
    // figure does not jump.
    moneyLabel_->stopAllActions();
    moneyLabel_->runAction(
        InterpolateNumberLabelAction::actionWithDuration(
            1.0f, utils->intFromFormattedString(moneyLabel_->string()), getCurrentMoney(), sound)
            .get());
}

// Shows the amount gained or spent beside the counter, then lets the counter run. The coins passed
// in are only displayed; the total comes from the savegame.
void SuitMenu::updateCurrentMoneyWithSound(bool sound, bool add, int coins) {
    popupMoneyWithValue(coins, add);
    updateCurrentMoneyWithSound(sound);
}

void SuitMenu::popupMoneyWithValue(int coins, bool add) {
    CoinCounter::popupMoneyBeside(this, moneyLabel_, coins, add, 12);
}

void SuitMenu::setupMenu() {
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    setupMenuWithPod(true, true, true);
    Ref<CCMenu> menu = CCMenu::menuWithNothing();
    menu->setPosition(CGPointZero);
    menu->setAnchorPoint(CGPointZero);
    menu->setIsTouchEnabled(false);
    menu_ = menu.get();

    Ref<CCLabelTTF> label =
        CCLabelTTF::labelWithString(text("suitMenu_buy"), suitMenuFont("prometheanbe.ttf"), 39 * ds);
    // The label is coloured and handed to the button unchecked, so a blank one stands in when the
    // text cannot be made.
    if (!label) label = CCLabelTTF::labelWithString(" ", suitMenuFont("prometheanbe.ttf"), 39 * ds);
    label->setColor(ccc3(243, 109, 0));
    // Kept so that updateButtonText() can change the wording between buy and equip.
    buttonText_ = label.get();
    Ref<WendmoorsGenericButton> action = WendmoorsGenericButton::genericButtonWithTopContent(label.get());
    action->setupPosition(CGPointMake(win.width - 309 * ds, win.height / 2 - 316 * ds), CGPointZero, this,
                          menu_, CGSizeMake(402 * ds, 66 * ds), 10);
    action->setClickInvocation(
        MenuControls::invocation(this, "buttonPressed:", &SuitMenu::buttonPressed).get());
    actionButton_ = action.get();

    Ref<WendmoorsGenericButton> back =
        WendmoorsGenericButton::genericButtonWithIconFrameName("GenericBack.png");
    back->setupPosition(CGPointMake(8 * ds, 17 * ds), CGPointZero, this, menu_, CGSizeMake(280 * ds, 88 * ds),
                        10);
    back->setClickInvocation(MenuControls::invocation(this, "backPressed:", &SuitMenu::backPressed).get());
    backButton_ = back.get();
    addChild(menu_, 10);
    // Comes last, since it sets the text and enabled state of the button made above.
    forceSelectionOfEquippedSuit();
}

void SuitMenu::addTopCover(CCSprite* cover) {
    addChild(cover, 7);
}

void SuitMenu::addBottomCover(CCSprite* cover) {
    addChild(cover, 7);
}

// Gives 0, the first row, when no row has this id, so the caller must make sure there are rows.
// rowForSuitId() gives null instead.
int SuitMenu::findButtonIndexForSuitId(int suitId) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i]->suitId() == suitId) return int(i);
    return 0;
}

SuitListButton* SuitMenu::rowForSuitId(int suitId) const {
    for (SuitListButton* row : rows_)
        if (row->suitId() == suitId) return row;
    return nullptr;
}

// Moves the selection back to the suit in use and scrolls to it. If that suit has no row the first
// one is selected; with no rows at all nothing is, and the button is disabled.
void SuitMenu::forceSelectionOfEquippedSuit() {
    if (selectedSuit_) selectedSuit_->unselect();
    selectedSuit_ = nullptr;
    if (rows_.empty()) {
        updateButtonText();
        return;
    }
    selectedSuit_ = rows_[std::size_t(findButtonIndexForSuitId(Savegame::sharedSavegame()->suitId()))];
    selectedSuit_->select();
    if (scrollList_) scrollList_->snapToCellItem(selectedSuit_);
    updateButtonText();
}

// Chooses between buy and equip from the row's stored purchased(), so the row's updateState() has
// to run first after a purchase.
void SuitMenu::updateButtonText() {
    bool owned = selectedSuit_ && selectedSuit_->purchased();
    buttonState_ = owned ? kEquip : kBuy;
    if (buttonText_) buttonText_->setString(text(owned ? "suitMenu_equip" : "suitMenu_buy"));
    // Without a suit to act on, the button does nothing.
    if (actionButton_) actionButton_->setIsEnabled(selectedSuit_ != nullptr);
}

// The old row is unselected before the new one is selected, so pressing the same row twice leaves
// it selected. A null row clears the selection.
void SuitMenu::suitButtonPressed(SuitListButton* row) {
    if (selectedSuit_) selectedSuit_->unselect();
    selectedSuit_ = row;
    if (row) row->select();
    updateButtonText();
}

// Shows the selected suit without saving it. It reads the selection when it runs, at the end of
// the delay a row press sets up.
void SuitMenu::changeMenuGuyTexture() {
    if (selectedSuit_) Utils::notifySuitSelection(selectedSuit_->suitId());
}

void SuitMenu::buttonPressed() {
    MenuSound::play("clickIn");
    if (!selectedSuit_) return;
    Savegame* save = Savegame::sharedSavegame();
    if (buttonState_ == kEquip) {
        // Looked up before setSuitId() replaces the id; afterwards the former row could no longer
        // be found this way.
        SuitListButton* old = rowForSuitId(save->suitId());
        save->setSuitId(selectedSuit_->suitId());
        Utils::notifySuitSelection(selectedSuit_->suitId());
        // Both rows compare themselves with the saved id, so they are refreshed only after it has
        // changed: one turns to "equipped", the other back to "owned".
        if (SuitListButton* now = rowForSuitId(save->suitId())) now->updateState();
        if (old) old->updateState();
        save->writeSavegameInfo();
        return;
    }
    std::string name = "Suit_FromShop_" + SuitListButton::titleForEntry(selectedSuit_->content());
    // The row is passed as the buyer, so its getContent() marks the suit as owned and updates this
    // screen.
    MenuPurchase::purchase(name, selectedSuit_->cost(), selectedSuit_, true);
}

// Switches the buttons and the list together, so neither reacts while the screen is coming or
// going.
void SuitMenu::setTouches(bool enabled) {
    if (menu_) menu_->setIsTouchEnabled(enabled);
    if (scrollList_) scrollList_->setIsTouchEnabled(enabled);
}

void SuitMenu::backPressed() {
    setTouches(false);
    MenuSound::play("clickOut");
    if (MenuMasterScene* host = MenuControls::host()) host->switchToShopMenuWithOrientation(3);
}

// Starts the animation and sound of a state. vszAnimationEnded() moves on from there: disintegrate
// leads to birth, birth to idle.
void SuitMenu::changeMenuStateTo(int state) {
    state_ = state;
    switch (state) {
    case kBirth:
        playOnMenuGuy("birth.vsz");
        MenuSound::play("morph");
        break;
    case kIdle:
        if (menuGuy_) menuGuy_->setPosition(menuGuyPosition_);
        playOnMenuGuy("idleMainMenu.vsz");
        break;
    case kDisintegrate:
        // The dissolve plays 20 units higher than the other animations; vszAnimationEnded() and
        // the idle state put the character back.
        if (menuGuy_)
            menuGuy_->setPosition(CGPointMake(menuGuyPosition_.x, menuGuyPosition_.y + 20 * deviceScale));
        MenuSound::play("warpOut");
        playOnMenuGuy("desintegrate.vsz");
        break;
    default:
        break;
    }
}

// Ignores other nodes. Idle has no successor here, so the chain rests there until a row is
// pressed.
void SuitMenu::vszAnimationEnded(VSZAnimationNode* node) {
    if (node != menuGuy_) return;
    if (state_ == kDisintegrate) {
        menuGuy_->setPosition(menuGuyPosition_);
        changeMenuStateTo(kBirth);
    } else if (state_ == kBirth) {
        changeMenuStateTo(kIdle);
    }
}

// Keeps the character out of sight until playAnimations() brings it in with the birth animation.
void SuitMenu::onEnter() {
    MenuScene::onEnter();
    if (menuGuy_) menuGuy_->setVisible(false);
}

void SuitMenu::playAnimations() {
    // Made on first use; the check after it covers the case where none could be created.
    if (!menuGuy_) createPlayer();
    if (!menuGuy_) return;
    menuGuy_->setVisible(true);
    changeMenuStateTo(kBirth);
}

// Selects and scrolls again now that the screen is in place, brings the counter up to date without
// sound, and only then lets touches in.
void SuitMenu::transitionEnded() {
    forceSelectionOfEquippedSuit();
    playLoop();
    updateCurrentMoneyWithSound(false);
    setTouches(true);
}

void SuitMenu::playLoop() {
    // The id is kept so that stopLoop() can fade this one sound; 0 is taken there as no sound
    // playing.
    loopSoundId_ = MenuSound::playLooped("cloneLoop", 1.0f);
}

void SuitMenu::stopLoop() {
    if (loopSoundId_ != 0) MenuSound::fadeTo(0, loopSoundId_, 0.3f);
}

void SuitMenu::onExit() {
    stopLoop();
    // A suit only previewed here shows nowhere once the screen is left.
    Utils::notifySuitSelection(Savegame::sharedSavegame()->suitId());
    MenuScene::onExit();
}

// Takes the list apart ahead of deletion. The rows let go of their entries while the list still
// exists, and the pointers to them are cleared before it is removed.
void SuitMenu::prepareDeletion() {
    for (SuitListButton* row : rows_)
        row->prepareDeletion();
    rows_.clear();
    selectedSuit_ = nullptr;
    if (scrollList_) {
        scrollList_->viewChangedCallback()->set(ObjectSelector(), nullptr, nullptr);
        scrollList_->removeFromParentAndCleanup(true);
        scrollList_ = nullptr;
    }
}

} // namespace pello
