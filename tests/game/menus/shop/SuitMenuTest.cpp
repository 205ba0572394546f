/*
 * Plays the suit screen from opening to leaving, starting from a savegame in which, of suits 0 to
 * 7, only suit 0 is owned and it is also worn. Pressing a row selects a suit at once and previews
 * it after a delay, while the screen's button buys or equips the selection. Changes of look arrive
 * as notifications, whose suit ids the fixture collects in order. The tests compare that list with
 * the savegame and with the labels and buttons on the rows. Damaged suit tables are prepared
 * before the screen opens, so that its rows are built from them.
 */
#include "game/menus/shop/SuitMenu.h"

#include "coins/AnalyticsMixpanel.h"
#include "foundation/events/NotificationCenter.h"
#include "game/shell/data/SavegameSuitInfo.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescription.h"
#include "support/LogCapture.h"

#include "ShopTestSupport.h"

using namespace pello;

class SuitMenuTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        // A notification without user info is recorded as -1, which matches no expected suit id
        // and so makes the comparison fail instead of passing unnoticed.
        NotificationCenter::defaultCenter()->addObserver(
            this, "suitChangeNotification", [this](const Notification& n) {
                looks.push_back(n.userInfo ? n.userInfo->intForKey("suitId") : -1);
            });
        // Ownership is set explicitly for ids 0 to 7, so the tests do not depend on what the
        // savegame held before.
        for (int id = 1; id < 8; ++id)
            save()->getInfoForSuitWithId(id)->setPurchased(false);
        save()->getInfoForSuitWithId(0)->setPurchased(true);
        save()->setSuitId(0);
    }
    void TearDown() override {
        // The observer's lambda captures this fixture, so it is removed before the base class
        // tears down and before the list it writes to is destroyed.
        NotificationCenter::defaultCenter()->removeObserver(this);
        ShopTest::TearDown();
    }
    SuitMenu* showSuits() { return show(&MenuMasterScene::suitMenu); }
    // Finds a row by suit id and not by place, so the tests do not depend on the order of the
    // list. The result is null when no row has the id.
    static SuitListButton* rowOf(SuitMenu* menu, int suitId) {
        for (SuitListButton* row : menu->rows())
            if (row->suitId() == suitId) return row;
        return nullptr;
    }
    // Suit ids from the look notifications, in order of arrival. Tests clear the list just before
    // the step they want to observe.
    std::vector<int> looks;
};

TEST_F(SuitMenuTest, OneRowPerSuitWithItsNamePriceAndState) {
    SuitMenu* menu = showSuits();
    ASSERT_EQ(menu->rows().size(), save()->suitsConfig()->count());
    SuitListButton* prototype = rowOf(menu, 3);
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->titleLabel()->string(), "Prototype 0")
        << "the name's placeholder is filled with \"value\"";
    EXPECT_EQ(prototype->priceLabel()->string(), "8,000");
    EXPECT_TRUE(prototype->priceLabel()->visible());
    // A suit that is not owned has no state label at all, whereas the price label exists on both
    // rows and is only hidden on the owned one. That is why one is checked for null and the other
    // for visibility.
    EXPECT_EQ(prototype->stateLabel(), nullptr);
    SuitListButton* starter = rowOf(menu, 0);
    ASSERT_NE(starter->stateLabel(), nullptr);
    EXPECT_EQ(starter->stateLabel()->string(), MenuScene::text("suitMenu_equipped"));
    EXPECT_FALSE(starter->priceLabel()->visible());
    EXPECT_FALSE(starter->selectButton()->visible()) << "the equipped suit has nothing to select";
    EXPECT_TRUE(prototype->selectButton()->visible());
    EXPECT_EQ(menu->selectedSuit(), starter) << "the equipped suit is selected";
    EXPECT_TRUE(starter->isSelected());
    // The button reads kEquip even though the selected suit is already worn; kBuy appears once a
    // suit that is not owned is selected.
    EXPECT_EQ(menu->buttonState(), SuitMenu::kEquip);
    EXPECT_EQ(menu->contentSize().width, Utils::winSize().width);
    EXPECT_FLOAT_EQ(starter->contentSize().width, 500 * deviceScale);
    EXPECT_FLOAT_EQ(starter->contentSize().height, 284 * deviceScale);
}

TEST_F(SuitMenuTest, APressedRowDisintegratesTheCharacterAndShowsTheSuitAfterSixTenths) {
    SuitMenu* menu = showSuits();
    seconds(0.2f);
    ASSERT_NE(menu->menuGuy(), nullptr);
    // The position is read before the first press, because the press raises the character by 20 *
    // deviceScale and the end of the animation has to bring it back here.
    CGPoint rest = menu->menuGuyPosition();
    sounds.clear();
    looks.clear();
    SuitListButton* girl = rowOf(menu, 1);
    girl->activate();
    frame();
    EXPECT_EQ(countSound("play click"), 1);
    EXPECT_EQ(countSound("play warpOut"), 1);
    EXPECT_EQ(menu->state(), SuitMenu::kDisintegrate);
    EXPECT_FLOAT_EQ(menu->menuGuy()->position().y, rest.y + 20 * deviceScale);
    EXPECT_EQ(menu->selectedSuit(), girl) << "the selection moves at once";
    EXPECT_EQ(menu->buttonState(), SuitMenu::kBuy);
    EXPECT_EQ(menu->buttonText()->string(), MenuScene::text("suitMenu_buy"));

    // Another row within the 0.6 s replaces the first preview.
    seconds(0.3f);
    EXPECT_TRUE(looks.empty());
    SuitListButton* neon = rowOf(menu, 2);
    neon->activate();
    // By now more than 0.8 s have passed since the first press. Had its 0.6 s delay not been
    // replaced, suit 1 would already be in the list.
    seconds(0.5f);
    EXPECT_TRUE(looks.empty()) << "0.5 s after the second press";
    // 0.5 + 0.15 = 0.65 s after the second press, just past its own 0.6 s delay.
    seconds(0.15f);
    EXPECT_EQ(looks, std::vector<int>{2}) << "only the second suit is shown";
    EXPECT_EQ(save()->suitId(), 0) << "a preview equips nothing";

    // The disintegration's end forms the character again at its rest position.
    menu->vszAnimationEnded(menu->menuGuy());
    EXPECT_EQ(menu->state(), SuitMenu::kBirth);
    EXPECT_EQ(countSound("play morph"), 1);
    EXPECT_FLOAT_EQ(menu->menuGuy()->position().y, rest.y);
    // The second end belongs to the forming animation. The test reports both ends itself, so the
    // state goes from kDisintegrate to kBirth to kIdle without waiting for the real animations.
    menu->vszAnimationEnded(menu->menuGuy());
    EXPECT_EQ(menu->state(), SuitMenu::kIdle);
}

TEST_F(SuitMenuTest, BuyingAsksFirstThenOwnsAndTheButtonEquips) {
    setCoins(10000);
    SuitMenu* menu = showSuits();
    SuitListButton* girl = rowOf(menu, 1);
    // The selection changes at once, so the button can be pressed without waiting for the preview.
    menu->suitButtonPressed(girl);
    // The event list belongs to a shared object and may hold earlier entries, so the purchase is
    // checked as a growth by one.
    std::size_t eventsBefore = AnalyticsMixpanel::sharedAnalyticsMixpanel()->events().size();
    menu->buttonPressed();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(showsText(boxes()[0], "2,500")) << "the box names the price";
    EXPECT_EQ(coins(), 10000) << "nothing is paid before the answer";
    EXPECT_FALSE(save()->isSuitIdPurchased(1));

    // Only this answer carries out the purchase: 10000 - 2500 = 7500 coins, while the worn suit
    // stays 0.
    answerBox("spendCoinsConfirmed");
    EXPECT_EQ(coins(), 7500);
    EXPECT_TRUE(save()->isSuitIdPurchased(1));
    EXPECT_EQ(count("BUY_GIRL"), 1);
    ASSERT_NE(girl->stateLabel(), nullptr);
    EXPECT_EQ(girl->stateLabel()->string(), MenuScene::text("suitMenu_owned")) << "owned, not equipped";
    EXPECT_FALSE(girl->priceLabel()->visible());
    EXPECT_EQ(menu->buttonState(), SuitMenu::kEquip);
    EXPECT_EQ(menu->buttonText()->string(), MenuScene::text("suitMenu_equip"));
    EXPECT_EQ(save()->suitId(), 0);
    const auto& events = AnalyticsMixpanel::sharedAnalyticsMixpanel()->events();
    ASSERT_EQ(events.size(), eventsBefore + 1);
    EXPECT_EQ(events.back().name, "Bought Item");
    EXPECT_EQ(events.back().properties->stringForKey("Item Name"), "Suit_FromShop_Pella");
    // The balance counts down over 1.0 s.
    seconds(0.5f);
    // The label holds formatted text such as "7,500", so it is turned back into a number. Both
    // bounds are strict, so neither the old balance nor the final one passes halfway through.
    int halfway = Utils::sharedUtils()->intFromFormattedString(menu->moneyLabel()->string());
    EXPECT_GT(halfway, 7500);
    EXPECT_LT(halfway, 10000);
    // 0.5 + 0.6 = 1.1 s, just past the end of the 1.0 s count.
    seconds(0.6f);
    EXPECT_EQ(menu->moneyLabel()->string(), "7,500");

    // The 1.1 s above are longer than the preview delay, so suit 1 may already be in the list.
    // Clearing it makes the check below count only the notification from equipping.
    looks.clear();
    // The same button that bought the suit now equips it, because the purchase moved its state
    // from kBuy to kEquip.
    menu->buttonPressed();
    EXPECT_EQ(save()->suitId(), 1);
    EXPECT_EQ(looks, std::vector<int>{1});
    EXPECT_EQ(girl->stateLabel()->string(), MenuScene::text("suitMenu_equipped"));
    EXPECT_EQ(rowOf(menu, 0)->stateLabel()->string(), MenuScene::text("suitMenu_owned"));
    // Only the suit in use offers no "Select": the screen's own button equips the others.
    EXPECT_FALSE(girl->selectButton()->visible());
    EXPECT_TRUE(rowOf(menu, 0)->selectButton()->visible());
    // The savegame was written: a fresh one reads the new suit.
    Savegame::destroySharedInstanceForTesting();
    EXPECT_EQ(save()->suitId(), 1);
    EXPECT_TRUE(save()->isSuitIdPurchased(1));
}

TEST_F(SuitMenuTest, RefusingOrTooFewCoinsChangeNothing) {
    // 100 coins are below the price of 2,500 for suit 1, which leads to the box about missing
    // coins.
    setCoins(100);
    SuitMenu* menu = showSuits();
    menu->suitButtonPressed(rowOf(menu, 1));
    menu->buttonPressed();
    // No confirmation for a purchase the balance cannot pay: the box tells what is missing.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->boxDescription()->name(), "notEnoughCoins");
    answerBox("shortBalanceCanceled");
    EXPECT_EQ(coins(), 100);
    EXPECT_FALSE(save()->isSuitIdPurchased(1));
    // The first box is taken away by hand before the next attempt, so that its answer cannot be
    // mixed up with the answer to the second box.
    boxes()[0]->removeFromParentAndCleanup(true);
    // 5000 coins cover the price, so the same press now leads to the confirmation, and refusing it
    // must leave the balance and the button as they were.
    setCoins(5000);
    menu->buttonPressed();
    answerBox("spendCoinsCanceled");
    EXPECT_EQ(coins(), 5000);
    EXPECT_FALSE(save()->isSuitIdPurchased(1));
    EXPECT_EQ(menu->buttonState(), SuitMenu::kBuy);
}

TEST_F(SuitMenuTest, LeavingAfterAPreviewPutsTheEquippedLookBack) {
    SuitMenu* menu = showSuits();
    rowOf(menu, 4)->activate();
    // 0.7 s is past the 0.6 s preview delay, so suit 4 is on show while the savegame still has
    // suit 0 as the worn one.
    seconds(0.7f);
    ASSERT_FALSE(looks.empty());
    EXPECT_EQ(looks.back(), 4);
    looks.clear();
    sounds.clear();
    menu->backPressed();
    EXPECT_EQ(countSound("play clickOut"), 1);
    EXPECT_FALSE(menu->menu()->isTouchEnabled());
    EXPECT_FALSE(menu->scrollList()->isTouchEnabled());
    seconds(0.6f);
    EXPECT_EQ(host_->activeMenuScene(), static_cast<MenuScene*>(host_->shopMenu()));
    EXPECT_EQ(menu->parent(), nullptr);
    // Comparing the whole list also proves that leaving sends exactly one notification.
    EXPECT_EQ(looks, std::vector<int>{0}) << "every menu shows the equipped suit again";
    EXPECT_EQ(countSound("fade"), 1) << "the screen's loop fades out";
}

TEST_F(SuitMenuTest, ADamagedSuitTableIsLoggedAndLeavesAUsableScreen) {
    Array* table = save()->suitsConfig();
    ASSERT_NE(table, nullptr);
    // The count is taken before the damage, so it is the number of rows expected afterwards.
    std::size_t good = table->count();
    // Two kinds of damage: an entry that is no dictionary, and below it a dictionary that has a
    // title but no index. Each must give one warning and no row.
    table->add(Value("not a suit"));
    table->add(Value(Dictionary::create({{"title", Value("suit_Guy_title")}})));
    LogCapture log;
    SuitMenu* menu = showSuits();
    EXPECT_EQ(menu->rows().size(), good);
    int logged = 0;
    for (const std::string& line : log.linesAt(LogLevel::Warning))
        if (line.find("SuitMenu: entry") != std::string::npos) ++logged;
    EXPECT_EQ(logged, 2);
    // Suit 0 still has a sound entry, so the screen can select the equipped suit as usual.
    EXPECT_NE(menu->selectedSuit(), nullptr);
}

// A suit table that lost every entry (as an empty or wrongly typed list reads): the screen still
// opens, its button buys nothing and back still leads to the shop.
TEST_F(SuitMenuTest, ASuitTableWithNoUsableEntryLeavesAScreenThatStillLeadsBack) {
    Array* table = save()->suitsConfig();
    ASSERT_NE(table, nullptr);
    std::size_t entries = table->count();
    table->removeAll();
    // The table keeps its length, but in each entry both the index and the title have the wrong
    // type. The number of warnings can therefore be compared with the number of entries.
    for (std::size_t i = 0; i < entries; ++i)
        table->add(Value(Dictionary::create({{"index", Value("zero")}, {"title", Value(7)}})));
    setCoins(10000);
    LogCapture log;
    SuitMenu* menu = showSuits();
    EXPECT_TRUE(menu->rows().empty());
    EXPECT_EQ(menu->selectedSuit(), nullptr);
    int logged = 0;
    for (const std::string& line : log.linesAt(LogLevel::Warning))
        if (line.find("SuitMenu: entry") != std::string::npos) ++logged;
    EXPECT_EQ(logged, int(entries)) << "each unusable entry is named";
    // With no row there is no selected suit, so the press has nothing to price and must end
    // without a box.
    menu->buttonPressed();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(coins(), 10000);
    EXPECT_EQ(save()->suitId(), 0);
    menu->backPressed();
    seconds(0.6f);
    EXPECT_EQ(host_->activeMenuScene(), static_cast<MenuScene*>(host_->shopMenu()));
}

TEST_F(SuitMenuTest, ATitleFromDataIsNeverAFormat) {
    Ref<Dictionary> entry =
        Dictionary::create({{"title", Value("suit_Prototype_title")}, {"value", Value("%s%n%@")}});
    // Had the value been used as a format, its % sequences would ask for arguments that were not
    // passed. The expected text shows that they are copied into the title unchanged.
    EXPECT_EQ(SuitListButton::titleForEntry(entry.get()), "Prototype %s%n%@");
    Ref<Dictionary> number =
        Dictionary::create({{"title", Value("suit_Prototype_title")}, {"value", Value(7)}});
    // A number is accepted as a value too and is written as its digits.
    EXPECT_EQ(SuitListButton::titleForEntry(number.get()), "Prototype 7");
}
TEST_F(SuitMenuTest, TheOwnedAndEquippedWordsStopShortOfTheRowsFrame) {
    // Owning suit 1 while suit 0 is worn puts both state words on screen, one on each row.
    save()->getInfoForSuitWithId(1)->setPurchased(true);
    SuitMenu* menu = showSuits();
    for (int suitId : {0, 1}) {
        SCOPED_TRACE(suitId);
        SuitListButton* row = rowOf(menu, suitId);
        ASSERT_TRUE(row && row->stateLabel() && row->sideBarR());
        // World boxes put the word and the bar into one coordinate system, whatever nodes they
        // hang on.
        CGRect word = worldBoxOf(row->stateLabel());
        CGRect bar = worldBoxOf(row->sideBarR());
        // An empty word would pass the comparison below without proving anything, so its width is
        // checked first.
        ASSERT_GT(word.size.width, 0);
        // A word that starts at x = 300 and is 80 wide ends at 380, so the bar has to begin at 380
        // or further right.
        EXPECT_LE(word.origin.x + word.size.width, bar.origin.x) << "the word runs into the side bar";
        EXPECT_FALSE(boxesOverlap(word, bar));
    }
}
