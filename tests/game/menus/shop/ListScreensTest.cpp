/*
 * Tests the shop's list screens from a single row up to the whole unlock shop. A counting row
 * shows the layout and press handling that rows share, a bare ShopListMenu shows how a list is
 * built, rebuilt and left, and the real unlock rows are bought through the confirmation box. The
 * purchase tests set coins and levels before they open the screen, press a row, answer the box and
 * then let time pass, because the row changes its look over several frames.
 */
#include "game/menus/shared/ListButton.h"
#include "game/menus/shop/ShopListMenu.h"
#include "game/menus/shop/UnlockShopListMenu.h"

#include "coins/AnalyticsMixpanel.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "support/LogCapture.h"

#include "ShopTestSupport.h"

using namespace pello;

namespace {
// A plain row that counts its presses.
class CountingRow : public ListButton {
  public:
    static Ref<CountingRow> row(CGSize size) {
        Ref<CountingRow> made = makeAutoreleased<CountingRow>();
        made->initWithSize(size);
        return made;
    }
    void setupButton() override { ++setups; }
    void buttonPressed(Object*) override { ++presses; }
    int setups = 0;
    int presses = 0;
};
} // namespace

class ListScreensTest : public ShopTest {
  protected:
    UnlockShopListMenu* showUnlocks() { return show(&MenuMasterScene::unlockMenu); }
    // Matches the start of the purchase name, since rfind with position 0 can succeed at the front
    // alone. A caller may thus leave off the end, as with "Unlock_Slot_FromShop_"; the first match
    // in row order wins, and null means none.
    static UnlockListButton* rowNamed(UnlockShopListMenu* menu, const std::string& purchase) {
        for (UnlockListButton* row : menu->rows())
            if (row->unlockable()->getShopPurchaseName().rfind(purchase, 0) == 0) return row;
        return nullptr;
    }
    static ConsumableInterface* consumable(const std::string& key) {
        return ConsumablesManagerInterface::ofManager()->getConsumableWithName(key);
    }
    // Raises the level directly, without a purchase, and leaves an item that is already there or
    // higher alone. The loop ends once the level is reached, so ask for one that the item has.
    static void setLevel(ConsumableInterface* item, int level) {
        while (item->currentLevel() < level)
            item->levelUp();
    }
};

TEST_F(ListScreensTest, ARowLeavesRoomForItsDividersAlongTopAndBottom) {
    makeHost();
    Ref<CountingRow> row = CountingRow::row(CGSizeMake(400, 200));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->setups, 1);
    EXPECT_FLOAT_EQ(row->contentSize().width, 400);
    EXPECT_FLOAT_EQ(row->contentSize().height, 200);
    ASSERT_EQ(row->bars().size(), 4u);
    // Read from the divider itself, so the checks hold at whatever scale it was loaded. With d =
    // 10 the background must be 192 high at y = 4, which leaves 4 of the 200 points at either end.
    const float d = row->bars()[0]->contentSize().height;
    ASSERT_GT(d, 0);
    auto* background = static_cast<CCSprite*>(row->normalImage());
    EXPECT_FLOAT_EQ(background->contentSize().height * background->scaleY(), 200 - 0.8f * d);
    EXPECT_FLOAT_EQ(background->position().y, 0.4f * d);
    EXPECT_EQ(background->opacity(), 200);
    EXPECT_FLOAT_EQ(row->bars()[0]->position().y, 200 + 1 * deviceScale)
        << "the \"bottom\" divider lies on top";
    EXPECT_FLOAT_EQ(row->bars()[1]->position().y, 0);
    EXPECT_FLOAT_EQ(row->sideBarR()->position().x, 400 - 24 * deviceScale);
    // Pressed, the highlighted background shows instead.
    row->selected();
    EXPECT_FALSE(background->visible());
    EXPECT_TRUE(row->selectedImage()->visible());
    row->unselected();
    // The selected and unselected calls above must not count as presses; activate alone brings the
    // counter to 1.
    row->activate();
    EXPECT_EQ(row->presses, 1);
}

TEST_F(ListScreensTest, TheListScreenFramesItsListOnceAndItsBackButtonLeadsToTheShop) {
    MenuMasterScene* host = makeShopHost();
    Ref<ShopListMenu> screen = makeAutoreleased<ShopListMenu>();
    ASSERT_TRUE(screen->init());
    EXPECT_EQ(screen->shopText()->string(), "SHOP");
    std::vector<ListButton*> rows = {CountingRow::row(CGSizeMake(742, 284)).get()};
    screen->setupListWithItemArray(rows);
    // Counted after the first build, so the second build can be held against it: a frame piece
    // left behind would raise the number.
    std::size_t pieces = screen->listSection()->children()->count();
    ScrollListMenu* first = screen->scrollList();
    screen->setupListWithItemArray({CountingRow::row(CGSizeMake(742, 284)).get()});
    EXPECT_NE(screen->scrollList(), first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(screen->listSection()->children()->count(), pieces) << "the frame is rebuilt, not doubled";
    // One row fits: the pointer stands in the middle of its travel.
    float t = screen->scrollBar()->contentSize().height;
    // With a bar 100 high and a pointer 20 high the travel is 80, and the expected y is 50 - 40 =
    // 10 above the bar's position. That centres a pointer placed by its top edge on a bar placed
    // by its middle.
    float travel = t - screen->scroller()->contentSize().height;
    EXPECT_NEAR(screen->scroller()->position().y, screen->scrollBar()->position().y + t / 2 - 0.5f * travel,
                0.5f);

    host->activateMenu(screen.get());
    frames(2);
    EXPECT_TRUE(screen->menu()->isTouchEnabled());
    EXPECT_TRUE(screen->scrollList()->isTouchEnabled());
    // Cleared so that the count below covers the back button alone.
    sounds.clear();
    screen->backPressed();
    EXPECT_FALSE(screen->menu()->isTouchEnabled());
    EXPECT_FALSE(screen->scrollList()->isTouchEnabled());
    EXPECT_EQ(countSound("play clickOut"), 1);
    EXPECT_EQ(host->activeMenuScene(), static_cast<MenuScene*>(host->shopMenu()));
    // The test's own Ref keeps the screen alive, so it can still be asked whether it let go of its
    // list and coin counter.
    screen->prepareDeletion();
    EXPECT_EQ(screen->scrollList(), nullptr);
    EXPECT_EQ(screen->coinCounter(), nullptr);
}

TEST_F(ListScreensTest, TheUnlockShopHasOneRowPerTableEntryAndItsTitle) {
    UnlockShopListMenu* shop = showUnlocks();
    // The count is a literal: a new entry in the unlock table has to be added here too.
    ASSERT_EQ(shop->rows().size(), 6u);
    EXPECT_EQ(shop->shopText()->string(), MenuScene::text("unlockShopMenu_title"));
    for (UnlockListButton* row : shop->rows()) {
        EXPECT_FLOAT_EQ(row->contentSize().width, 742 * deviceScale);
        EXPECT_FLOAT_EQ(row->contentSize().height, 284 * deviceScale);
    }
    UnlockListButton* slots = rowNamed(shop, "Unlock_Slot_FromShop_");
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->nextLabel(), nullptr) << "a slot row has no next-level line";
}

TEST_F(ListScreensTest, ALockedItemIsDarkWithItsLockAndFirstPriceAndBuyingItFadesToUpgrade) {
    setCoins(20000);
    makeShopHost();
    ConsumableInterface* boost = consumable("Boost");
    ASSERT_NE(boost, nullptr);
    // The expected price of 500 and the locked look both belong to level 0, so a boost that starts
    // higher stops the test here.
    ASSERT_EQ(boost->currentLevel(), 0);
    UnlockShopListMenu* shop = showUnlocks();
    seconds(0.3f);
    UnlockListButton* row = rowNamed(shop, "Unlock_Consumable_FromShop_boost");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->color().r, 0);
    EXPECT_EQ(row->color().g, 0);
    EXPECT_EQ(row->color().b, 50);
    ASSERT_NE(row->lockedSprite(), nullptr);
    EXPECT_EQ(row->lockedSprite()->opacity(), 255);
    EXPECT_EQ(row->button()->string(), MenuScene::text("shop_unlock"));
    EXPECT_EQ(row->priceLabel()->string(), "500");

    std::size_t eventsBefore = AnalyticsMixpanel::sharedAnalyticsMixpanel()->events().size();
    row->activate();
    EXPECT_TRUE(showsText(boxes().at(0), "500"));
    answerBox("spendCoinsConfirmed");
    EXPECT_EQ(coins(), 19500);
    EXPECT_EQ(boost->currentLevel(), 1);
    EXPECT_EQ(AnalyticsMixpanel::sharedAnalyticsMixpanel()->events().size(), eventsBefore + 1);
    EXPECT_TRUE(row->isChangingState());
    // Counted after the first box was answered and while the row is still changing; the press that
    // follows must not add another.
    std::size_t shown = boxes().size();
    row->activate();
    seconds(0.25f);
    EXPECT_EQ(boxes().size(), shown) << "a press during the change buys nothing";
    EXPECT_FALSE(row->isChangingState());
    EXPECT_EQ(row->lockedSprite(), nullptr);
    EXPECT_EQ(row->color().r, 255);
    EXPECT_EQ(row->color().b, 255);
    EXPECT_EQ(row->button()->string(), MenuScene::text("shop_upgrade"));
    // The price counts from the old to the new one in 1.0 s after its 0.2 s fade.
    seconds(0.45f);
    // By now 0.7 s have passed since the purchase: 0.2 s of fade and about half of the 1.0 s
    // count. The exact number depends on the frames, so it is held between the old price of 500
    // and the new one of 1,500.
    int counting = Utils::sharedUtils()->intFromFormattedString(row->priceLabel()->string());
    EXPECT_GT(counting, 500);
    EXPECT_LT(counting, 1500);
    // Brings the total to 1.3 s, past the 1.2 s that fade and count take together, so the final
    // price must stand.
    seconds(0.6f);
    EXPECT_EQ(row->priceLabel()->string(), "1,500");
    EXPECT_EQ(row->nextLabel()->opacity(), 255);
}

TEST_F(ListScreensTest, TheLastLevelRemovesPriceCoinAndButtonAndLaterPressesDoNothing) {
    setCoins(20000);
    makeShopHost();
    ConsumableInterface* magnet = consumable("Magnet");
    // One level below the top, so a single purchase reaches level 4. It costs 8000, which takes
    // the balance from 20000 to 12000.
    setLevel(magnet, 3);
    UnlockShopListMenu* shop = showUnlocks();
    seconds(0.3f);
    UnlockListButton* row = rowNamed(shop, "Unlock_Consumable_FromShop_magnet");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->button(), nullptr);
    // These references keep both nodes alive after the row drops them; without them, asking for
    // their parent below could touch freed objects.
    Ref<CCNode> price(row->priceLabel());
    Ref<CCNode> coin(row->coin());
    row->activate();
    answerBox("spendCoinsConfirmed");
    EXPECT_EQ(coins(), 12000);
    EXPECT_EQ(magnet->currentLevel(), 4);
    seconds(0.25f);
    EXPECT_EQ(row->button(), nullptr);
    EXPECT_EQ(row->priceLabel(), nullptr);
    EXPECT_EQ(row->coin(), nullptr);
    EXPECT_EQ(price->parent(), nullptr);
    EXPECT_EQ(coin->parent(), nullptr);
    EXPECT_EQ(row->nextLabel()->opacity(), 0);
    EXPECT_EQ(row->levelLabel()->string(), MenuScene::text("consumable_maxValue"));
    std::size_t shown = boxes().size();
    row->activate();
    EXPECT_EQ(boxes().size(), shown) << "no purchase at the top level";
    EXPECT_EQ(coins(), 12000);
}

TEST_F(ListScreensTest, RefusingTheBoxLeavesTheRowAsItWas) {
    setCoins(20000);
    UnlockShopListMenu* shop = showUnlocks();
    seconds(0.3f);
    UnlockListButton* row = rowNamed(shop, "Unlock_Slot_FromShop_");
    ASSERT_NE(row, nullptr);
    std::string price = row->priceLabel()->string();
    row->activate();
    answerBox("spendCoinsCanceled");
    // Longer than the 0.25 s after which a bought row has finished its change, so a change started
    // by mistake would have altered the price by now.
    seconds(0.3f);
    EXPECT_EQ(coins(), 20000);
    EXPECT_EQ(row->priceLabel()->string(), price);
    EXPECT_FALSE(save()->unlockedSlot1());
}

TEST_F(ListScreensTest, UnknownOrDamagedEntriesAreLoggedAndLeftOut) {
    makeHost();
    LogCapture log;
    // Two kinds of bad entry are tried: this type is of no known kind, while the one below has the
    // consumable form but names an item that does not exist. Both must give null and a warning
    // that names the culprit.
    Ref<Dictionary> unknown = Dictionary::create({{"type", Value("PowerUpTurbo")}});
    Ref<UnlockListButton> row =
        UnlockListButton::buttonWithSize(CGSizeMake(742, 284), unknown.get(), nullptr);
    EXPECT_FALSE(row);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "PowerUpTurbo"));
    Ref<Dictionary> missing = Dictionary::create({{"type", Value("ConsumableTeleport")}});
    EXPECT_FALSE(UnlockListButton::buttonWithSize(CGSizeMake(742, 284), missing.get(), nullptr));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Teleport"));
}

// A one-line label's baseline in window points: its text is drawn from its box's top.
static float baselineOf(CCLabelTTF* label) {
    // With y pointing up, the baseline lies one ascender below the box's top: a box at y = 100, 40
    // high, with an ascender of 30 gives 110. A font that is not found counts as ascender 0, so
    // the test checks the caption's font first.
    std::shared_ptr<Font> font = TextRenderer::findFont(label->fontName(), label->fontSize());
    CGRect box = worldBoxOf(label);
    return box.origin.y + box.size.height - (font ? font->ascender() : 0);
}

TEST_F(ListScreensTest, LevelAndNextLevelValuesStandOnTheirCaptionsBaseline) {
    makeShopHost();
    ConsumableInterface* boost = consumable("Boost");
    ASSERT_TRUE(boost);
    // At level 1 the row has both a current and a next value to compare.
    setLevel(boost, 1);
    UnlockShopListMenu* shop = showUnlocks();
    seconds(0.3f);
    int pairs = 0;
    for (UnlockListButton* row : shop->rows()) {
        SCOPED_TRACE(row->unlockable()->getShopPurchaseName());
        for (auto [caption, value] : {std::pair{row->levelTitle(), row->levelLabel()},
                                      std::pair{row->nextTitle(), row->nextLabel()}}) {
            // Rows may lack one of the lines, as a slot row has no next-level label. The pairs
            // counter makes sure that the loop did not skip them all and pass without a
            // comparison.
            if (!caption || !value) continue;
            ++pairs;
            ASSERT_TRUE(TextRenderer::findFont(caption->fontName(), caption->fontSize()));
            EXPECT_NEAR(baselineOf(value), baselineOf(caption), 0.5f)
                << caption->string() << " " << value->string();
            EXPECT_LE(worldBoxOf(caption).origin.x + worldBoxOf(caption).size.width,
                      worldBoxOf(value).origin.x);
        }
    }
    EXPECT_GT(pairs, 0) << "the boost row shows its level and next level";
}
