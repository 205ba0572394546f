/*
 * Builds one row of the suit list, keeps its wording in step with the savegame and completes a
 * purchase made through it. The row's fields are filled from its table entry before the base class
 * is set up, and setupButton() lays out the labels and sprites from them. updateState() rereads
 * ownership and the suit in use, and has to run after either changes, since purchased() only
 * returns the result it stored. A press does not buy anything: it queues a preview on the screen
 * that owns the row. Once a purchase goes through, getContent() records it, refreshes row and
 * screen, and saves.
 */
#include "game/menus/shop/SuitListButton.h"

#include "coins/AnalyticsMixpanel.h"
#include "foundation/Log.h"
#include "foundation/TextTemplate.h"
#include "foundation/events/NotificationCenter.h"
#include "game/menus/host/MenuMasterScene.h"
#include "game/menus/shared/MenuControls.h"
#include "game/menus/shared/MenuSound.h"
#include "game/menus/shop/SuitMenu.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/data/SavegameSuitInfo.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/shell/utils/SuitUtils.h"
#include "game/ui/buttons/HexagonGenericButton.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/sprites/CCSpriteFrameCache.h"

#include <algorithm>

namespace pello {

namespace {
const ccColor3B kYellow = ccc3(255, 231, 3);

std::string font(const char* name) {
    return Manager::sharedManager()->getRealFontName(name);
}
} // namespace

// Gives null when the row cannot be set up, so callers have to check.
Ref<SuitListButton> SuitListButton::buttonWithId(int suitId, CGSize size, Dictionary* entry) {
    Ref<SuitListButton> row = makeAutoreleased<SuitListButton>();
    if (!row->initWithId(suitId, size, entry)) return nullptr;
    return row;
}

// Id, entry and cost are stored before initWithSize(), so that setupButton() finds them whenever
// the base class calls it. Without an entry the cost is 0.
bool SuitListButton::initWithId(int suitId, CGSize size, Dictionary* entry) {
    suitId_ = suitId;
    content_ = entry;
    cost_ = entry ? entry->intForKey("cost") : 0;
    if (!initWithSize(size)) return false;
    // Moves the right side bar 5 units outwards. The bar has to exist already, hence the place
    // after initWithSize().
    if (CCSprite* bar = sideBarR())
        updateSideBarR(CGPointMake(bar->position().x + 5 * deviceScale, bar->position().y));
    return true;
}

// Held weakly because the screen holds the rows; a strong reference back would keep both alive.
void SuitListButton::setDelegate(SuitMenu* delegate) {
    delegate_ = WeakRef<Object>(delegate);
}

// Null once the screen is gone or if none was set, so each use checks it.
SuitMenu* SuitListButton::delegate() const {
    return dynamic_cast<SuitMenu*>(delegate_.get());
}

std::string SuitListButton::titleForEntry(const Dictionary* entry) {
    if (!entry) return {};
    // The name's text is a data text: its placeholder is filled here, never used as a format.
    return TextTemplate::fill(MenuScene::text(entry->stringForKey("title")), {entry->stringForKey("value")});
}

// Places everything relative to the title, which itself hangs from the row's top. In a row 284
// high at scale 1, a title 26 high sits at 284 - 26 - 30 = 228, the icon's top is at 254 and the
// description's at 213.
void SuitListButton::setupButton() {
    const float ds = deviceScale;
    const float W = contentSize().width, H = contentSize().height;
    // The entry's own "index" wins over the id given at creation, which stays only as the
    // fallback.
    if (content_) suitId_ = content_->intForKey("index", suitId_);

    Ref<CCLabelTTF> title =
        CCLabelTTF::labelWithString(titleForEntry(content_.get()), CGSizeMake(450 * ds, 26 * ds),
                                    TextAlignment::Left, font("BlairITC-Bold.otf"), 24 * ds);
    // The layout below reads the title's position and size without a check, so a blank label
    // stands in when the real one cannot be made.
    if (!title) title = CCLabelTTF::labelWithString(" ", font("BlairITC-Bold.otf"), 24 * ds);
    title->setColor(kYellow);
    title->setAnchorPoint(CGPointZero);
    title->setPosition(CGPointMake(137 * ds, H - title->contentSize().height - 30 * ds));
    addChild(title.get());
    title_ = title.get();
    const float titleTop = title->position().y + title->contentSize().height;

    std::string iconName = Utils::suitIdToIconName(suitId_);
    if (!CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(iconName))
        iconName = "ShopMenuCategoriesSuitsIcon.png"; // the suit portraits are not in this bundle
    Ref<CCSprite> icon = MenuScene::frameSprite(iconName);
    icon->setAnchorPoint(CGPointMake(0, 1));
    icon->setPosition(CGPointMake(30 * ds, titleTop));
    icon->setScale(0.6f);
    addChild(icon.get());

    std::string description = content_ ? MenuScene::text(content_->stringForKey("name")) : std::string();
    SkillInterface* skill = nullptr;
    // The skills manager may not exist yet. The row then shows neither a skill line nor a skill
    // icon.
    if (SkillsManagerInterface* skills = SkillsManagerInterface::existingInstance())
        skill = skills->getSkillBySuitId(suitId_);
    if (skill && !skill->getReadableDescription().empty())
        description += "\n" + MenuScene::text("cloneMenu_skill") + " " + skill->getReadableDescription();
    // The text wraps at 65% of the row's width, 325 of 500 units.
    Ref<CCLabelTTF> desc =
        CCLabelTTF::labelWithString(description, CGSizeMake(0.65f * W, 200 * ds), TextAlignment::Left,
                                    font("BlairITC-Bold.otf"), 21 * ds);
    if (desc) {
        desc->setAnchorPoint(CGPointMake(0, 1));
        desc->setPosition(CGPointMake(title->position().x, title->position().y - 15 * ds));
        addChild(desc.get());
    }

    Ref<CCSprite> coin = MenuScene::frameSprite("ConsumablesMenuCoin.png");
    coin->setAnchorPoint(CGPointZero);
    // In a row 500 wide at scale 1 the coin starts at 440, and the price ends 3 units before it,
    // at 437.
    coin->setPosition(CGPointMake(W - 60 * ds, title->position().y - 5 * ds));
    addChild(coin.get());
    coin_ = coin.get();
    Ref<CCLabelTTF> price = CCLabelTTF::labelWithString(
        Utils::sharedUtils()->formattedNumberStringFromInt(cost_), font("BlairITC-Bold.otf"), 24 * ds);
    if (price) {
        // Anchored on its right edge, so longer prices grow to the left, away from the coin.
        price->setAnchorPoint(CGPointMake(1, 0));
        price->setPosition(CGPointMake(coin->position().x - 3 * ds, coin->position().y + 4 * ds));
        addChild(price.get());
        price_ = price.get();
    }

    // The select button only shows the way: the tap goes through to the row.
    Ref<CCMenu> menu = CCMenu::menuWithNothing();
    menu->setPosition(CGPointZero);
    menu->setAnchorPoint(CGPointZero);
    Ref<HexagonGenericButton> select =
        HexagonGenericButton::genericButtonWithText(MenuScene::text("item_select"), int(30 * ds));
    // Anchored by its top right corner: in a row 500 wide at scale 1 the button covers 255 to 475
    // across and 25 to 95 up.
    select->setupPosition(CGPointMake(W - 25 * ds, 95 * ds), CGPointMake(1, 1), this, menu.get(),
                          CGSizeMake(220 * ds, 70 * ds), 6);
    select_ = select.get();
    menu->setIsTouchEnabled(false);
    addChild(menu.get());

    if (skill && !skill->getIconFilename().empty()) {
        Ref<CCSprite> skillIcon = MenuScene::frameSprite(skill->getIconFilename());
        skillIcon->setAnchorPoint(CGPointZero);
        skillIcon->setPosition(CGPointMake(icon->position().x, 25 * ds));
        skillIcon->setScale(0.5f);
        addChild(skillIcon.get());
    }
    // Comes last because it shows or hides the select button, price and coin made above.
    updateState();
}

// Ownership or the suit in use may have changed while the row was off the screen.
void SuitListButton::onEnter() {
    ListButton::onEnter();
    updateState();
}

// Three cases: a suit not owned shows its price and the select button, an owned one "owned" and
// the button, the one in use "equipped" and no button. With suit 3 in use, an owned row 4 still
// offers selection and row 3 does not.
void SuitListButton::updateState() {
    Savegame* save = Savegame::sharedSavegame();
    purchased_ = save->getInfoForSuitWithId(suitId_)->purchased();
    // The suit in use has nothing left to select: its row says "equipped" and offers no button.
    if (select_) {
        bool offered = !(purchased_ && suitId_ == save->suitId());
        select_->setVisible(offered);
        // The button and its menu item are switched together, so both agree on whether the row
        // offers a selection.
        if (select_->menuItem()) select_->menuItem()->setVisible(offered);
    }
    // A suit not yet owned keeps the price and coin that setupButton() made.
    if (!purchased_) return;
    setupStateLabelWithString(
        MenuScene::text(suitId_ == save->suitId() ? "suitMenu_equipped" : "suitMenu_owned"));
}

// Puts the state word where the price stood. A new label is built each time, so the old one is
// removed first and its pointer cleared in case the new one fails.
void SuitListButton::setupStateLabelWithString(const std::string& text) {
    const float ds = deviceScale;
    if (stateLabel_) {
        stateLabel_->removeFromParentAndCleanup(true);
        stateLabel_ = nullptr;
    }
    Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(text, font("BlairITC-Bold.otf"), 24 * ds);
    if (label) {
        label->setAnchorPoint(CGPointMake(1, 0));
        // The word ends where the coin does. With a coin at 440 and 40 wide that is 480; if the
        // side bar's box begins at 478, the limit below brings it to 474.
        float right =
            coin_ ? coin_->position().x + coin_->contentSize().width : contentSize().width - 20 * ds;
        // Where the price's coin is wide, its right edge reaches the row's side bar: the word
        // stops short of the frame.
        if (CCSprite* bar = sideBarR(); bar && bar->rotation() != 0)
            right = std::min(right, bar->boundingBox().origin.x - 4 * ds);
        label->setPosition(CGPointMake(right, contentSize().height - label->contentSize().height - 25 * ds));
        addChild(label.get());
        stateLabel_ = label.get();
    }
    // Hidden, not removed: the coin's position is still needed to place the next state word.
    if (price_) price_->setVisible(false);
    if (coin_) coin_->setVisible(false);
}

// Queues the preview on the screen: dissolve the character, select this row, wait, then change the
// suit. The screen does the waiting, so all rows share one queue.
void SuitListButton::buttonPressed(Object*) {
    MenuSound::play("click");
    SuitMenu* screen = delegate();
    if (!screen) return;
    // Cancels what an earlier press still had waiting, so after quick taps only the last row's
    // suit is shown.
    screen->stopAllActions();
    // The queue belongs to the screen and may outlast the row, so each step looks both up again
    // and skips itself when one is gone.
    WeakRef<Object> weakScreen(screen);
    WeakRef<Object> weakRow(this);
    screen->runAction(CCSequence::actions({CCCallBlock::actionWithBlock([weakScreen] {
                                               if (auto* s = dynamic_cast<SuitMenu*>(weakScreen.get()))
                                                   s->changeMenuStateTo(SuitMenu::kDisintegrate);
                                           }).get(),
                                           CCCallBlock::actionWithBlock([weakScreen, weakRow] {
                                               auto* s = dynamic_cast<SuitMenu*>(weakScreen.get());
                                               auto* row = dynamic_cast<SuitListButton*>(weakRow.get());
                                               if (s && row) s->suitButtonPressed(row);
                                           }).get(),
                                           CCDelayTime::actionWithDuration(SuitMenu::kPreviewDelay).get(),
                                           CCCallBlock::actionWithBlock([weakScreen] {
                                               if (auto* s = dynamic_cast<SuitMenu*>(weakScreen.get()))
                                                   s->changeMenuGuyTexture();
                                           }).get()})
                          .get());
}

// Completes a purchase. The coin count is not changed here; the counter just runs to the amount
// the savegame holds.
void SuitListButton::getContent(const std::string& purchaseName) {
    Savegame* save = Savegame::sharedSavegame();
    // Posts only names that begin with "BUY_"; rfind() with position 0 tests the beginning and
    // nothing further on.
    if (std::string note = Utils::suitNotificationFromSuitId(suitId_); note.rfind("BUY_", 0) == 0)
        NotificationCenter::defaultCenter()->post(note);
    save->getInfoForSuitWithId(suitId_)->setPurchased(true);
    Dictionary* config = save->getSuitConfigForId(suitId_);
    // The savegame's table has the say on the cost; the row's own figure serves when it has no
    // entry.
    int cost = config ? config->intForKey("cost") : cost_;
    SuitMenu* screen = nullptr;
    // The money change belongs on the screen now showing. If that is not a suit screen, the row's
    // own one takes it.
    if (MenuMasterScene* host = MenuControls::host())
        screen = dynamic_cast<SuitMenu*>(host->activeMenuScene());
    if (!screen) screen = delegate();
    if (screen) screen->updateCurrentMoneyWithSound(true, false, cost);
    // Must precede updateButtonText(), which reads the stored purchased() of the selected row to
    // choose between buy and equip.
    updateState();
    if (SuitMenu* owner = delegate()) owner->updateButtonText();
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->boughtItem(purchaseName, cost);
    // Written last, when the purchase is already recorded in the savegame.
    save->writeSavegameInfo();
}

// Releases the table entry. From here on content() is null, which titleForEntry() accepts.
void SuitListButton::prepareDeletion() {
    content_ = nullptr;
}

} // namespace pello
