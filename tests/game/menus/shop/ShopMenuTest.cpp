/*
 * Runs the shop menu inside its host scene and checks what is visible and touchable at each
 * moment, from the pillars' slide-in through the flicker of the holograms to the first accepted
 * touch. The other tests press a category's touch area or call a button's handler, then check the
 * sound, the menu that becomes active and how the shop locks its touches and moves away. Each
 * check depends on the sum of the seconds and frames run before it, so changing one wait shifts
 * the checks after it.
 */
#include "game/menus/shop/ShopMenu.h"
#include "game/shell/utils/WindowUtils.h"

#include "ShopTestSupport.h"

using namespace pello;

class ShopMenuTest : public ShopTest {};

TEST_F(ShopMenuTest, PillarsSlideInThenTheHologramsFlickerAndTouchesStartAfterEightTenths) {
    MenuMasterScene* host = makeShopHost();
    ShopMenu* shop = host->shopMenu();
    CGSize win = Utils::winSize();
    const float ds = deviceScale;
    EXPECT_FALSE(shop->tmPillar()->visible());
    EXPECT_FLOAT_EQ(shop->tmPillar()->position().y, win.height) << "waiting above the top edge";
    EXPECT_FLOAT_EQ(shop->bmPillar()->position().y, 0) << "waiting below the bottom edge";
    host->activateMenu(shop);
    // The loop stops at the first frame that shows the pillar, so the times below count from the
    // start of its movement.
    for (int i = 0; i < 3 && !shop->tmPillar()->visible(); ++i)
        frame();
    ASSERT_TRUE(shop->tmPillar()->visible()) << "the slide-in has ended";
    const float target = win.height / 2 + 180 * ds;
    // Half of the 0.3 s slide. The checks only ask for a place at least one unit away from both
    // ends, so they hold for a linear or an eased movement.
    seconds(0.15f);
    float halfway = shop->tmPillar()->position().y;
    EXPECT_LT(halfway, win.height - 1);
    EXPECT_GT(halfway, target + 1) << "still moving halfway through the 0.3 s";
    for (HexagonGenericButton* button : {shop->listButton(0), shop->listButton(1)})
        EXPECT_FALSE(button->isEnabled()) << "not before the holograms are on";
    // 0.15 + 0.17 = 0.32 s, just past the end of the 0.3 s slide.
    seconds(0.17f);
    EXPECT_FLOAT_EQ(shop->tmPillar()->position().y, target);
    EXPECT_FLOAT_EQ(shop->trPillar()->position().x, win.width - 27 * ds);
    EXPECT_EQ(countSound("play flickerIn"), 1) << "as the last pillar arrives";
    seconds(0.3f); // five flicker steps of 0.05 s
    for (CCSprite* panel : shop->holograms())
        EXPECT_EQ(panel->opacity(), 255);
    EXPECT_TRUE(shop->listButton(0)->isEnabled());
    EXPECT_EQ(shop->listButton(1)->opacity(), 255);
    EXPECT_FALSE(shop->menuShop()->isTouchEnabled()) << "0.63 s after the slide-in";
    EXPECT_FALSE(shop->menu()->isTouchEnabled());
    // 0.32 + 0.3 + 0.2 = 0.82 s, which crosses the 0.8 s mark between the two pairs of touch
    // checks.
    seconds(0.2f);
    EXPECT_TRUE(shop->menuShop()->isTouchEnabled()) << "0.83 s after the slide-in";
    EXPECT_TRUE(shop->menu()->isTouchEnabled());
    seconds(0.1f);
    EXPECT_EQ(shop->middleContent()->opacity(), 255) << "the icons fade in over 0.3 s";
}

TEST_F(ShopMenuTest, ATapAnywhereOnAPanelOpensItsCategoryOnce) {
    ShopMenu* shop = show(&MenuMasterScene::shopMenu);
    seconds(1.0f);
    CCMenuItem* suitsArea = shop->listButton(0)->menuItem();
    CGRect area = suitsArea->rect();
    EXPECT_FLOAT_EQ(area.size.width, 298 * deviceScale);
    EXPECT_FLOAT_EQ(area.size.height, shop->holograms()[0]->contentSize().height);
    // The panel's upper part, far above the hexagon button.
    CGPoint onPanel = CGPointMake(area.origin.x + 20, area.origin.y + area.size.height - 20);
    // The same x but one area height lower gives y = area.origin.y - 20, just below the touch
    // area.
    EXPECT_FALSE(shop->listButton(0)->isPointInside(CGPointMake(onPanel.x, onPanel.y - area.size.height)));
    sounds.clear();
    // The item is activated directly, without a touch point, which is why the size of its area is
    // checked separately above.
    suitsArea->activate();
    EXPECT_EQ(countSound("play clickIn"), 1);
    EXPECT_FALSE(shop->menuShop()->isTouchEnabled()) << "no second press during the switch";
    EXPECT_FALSE(shop->menu()->isTouchEnabled());
    EXPECT_EQ(host_->activeMenuScene(), static_cast<MenuScene*>(host_->suitMenu()));
    EXPECT_EQ(countSound("play flickerOut"), 1) << "the holograms go off as the shop slides away";
    EXPECT_FALSE(shop->listButton(0)->isEnabled());
    seconds(0.65f);
    EXPECT_FLOAT_EQ(shop->tmPillar()->position().y, Utils::winSize().height) << "back above the top";
    EXPECT_FALSE(shop->tmPillar()->visible());
}

TEST_F(ShopMenuTest, EachButtonLeadsWhereItShould) {
    // The target is a function and not a menu pointer, so that it is looked up in the host after
    // the press.
    struct Case {
        const char* name;
        void (ShopMenu::*press)();
        MenuScene* (*target)(MenuMasterScene*);
        const char* sound;
    };
    const Case cases[] = {
        {"back", &ShopMenu::backPressed, [](MenuMasterScene* h) -> MenuScene* { return h->mainMenu(); },
         "play clickOut"},
        {"suits", &ShopMenu::suitsPressed, [](MenuMasterScene* h) -> MenuScene* { return h->suitMenu(); },
         "play clickIn"},
        {"unlocks", &ShopMenu::unlocksPressed,
         [](MenuMasterScene* h) -> MenuScene* { return h->unlockMenu(); }, "play clickIn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopMenu* shop = show(&MenuMasterScene::shopMenu);
        seconds(1.0f);
        sounds.clear();
        (shop->*c.press)();
        EXPECT_EQ(countSound(c.sound), 1);
        EXPECT_EQ(host_->activeMenuScene(), c.target(host_.get()));
        // The slide starts after 0.5 s: the shop has not moved yet.
        seconds(0.4f);
        EXPECT_FLOAT_EQ(shop->position().x, 0);
        EXPECT_FLOAT_EQ(shop->position().y, 0);
        // Together with the 0.4 s above this gives 1.1 s, so the switch that starts at 0.5 s has
        // time to run before the next case opens the shop again.
        seconds(0.7f);
    }
}
