/*
 * Drives a menu and its kinds of items with simulated fingers on a headless stage. A touch goes
 * through the dispatcher to the menu first; if it lands on an item the menu keeps it, otherwise it
 * falls through to the layer below. Activations end up in the recorder and leftover touches in the
 * layer, so a test compares these two lists to see who got what. The later tests lay out items and
 * work label, sprite and toggle items, partly without touches. Fingers follow the order began,
 * moved, then ended or cancelled.
 */
#include "orrery/LayerTestStage.h"
#include "orrery/menus/CCMenu.h"
#include "orrery/menus/CCMenuItemLabel.h"
#include "orrery/menus/CCMenuItemSprite.h"
#include "orrery/menus/CCMenuItemToggle.h"
#include "orrery/nodes/CCLayer.h"
#include "orrery/support/CCArray.h"
#include "orrery/support/ccSelector.h"
#include "orrery/text/CCLabelProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A label without text rendering: a node of a given size that keeps its text and colour.
class FakeLabel : public CCNode, public CCLabelProtocol, public CCRGBAProtocol {
  public:
    explicit FakeLabel(CGSize size) { setContentSize(size); }
    // Ten units of width per character, with the height kept, so a new text changes the size by a
    // known amount and an item has to take that size over.
    void setString(const std::string& text) override {
        text_ = text;
        setContentSize(CGSizeMake(10.0f * text.size(), contentSize().height));
    }
    std::string string() const override { return text_; }
    ccColor3B color() const override { return color_; }
    void setColor(ccColor3B color) override { color_ = color; }
    GLubyte opacity() const override { return opacity_; }
    void setOpacity(GLubyte opacity) override { opacity_ = opacity; }

  private:
    std::string text_;
    ccColor3B color_ = ccWHITE;
    GLubyte opacity_ = 255;
};

// An empty node with a size, which is enough to serve as an item's image.
Ref<CCNode> box(float width, float height) {
    auto node = CCNode::node();
    node->setContentSize(CGSizeMake(width, height));
    return node;
}

// Records activations of named items.
struct Recorder : Object {
    std::vector<std::string> activated;
    void clicked(Object* sender) {
        // Item A carries tag 1; another tag is recorded as "B". The cast relies on the sender
        // being the item itself.
        activated.push_back(static_cast<CCNode*>(sender)->tag() == 1 ? "A" : "B");
    }
};

// A layer under the menu that reports the touches the menu left over.
struct ReportingLayer : CCLayer {
    std::vector<std::string> seen;
    // Switched on in the constructor, so the layer is already asking for touches when it enters
    // the stage.
    ReportingLayer() { setIsTouchEnabled(true); }
    void ccTouchesBegan(const TouchSet& touches, UIEvent*) override { seen.push_back("began"); }
    void ccTouchesEnded(const TouchSet& touches, UIEvent*) override { seen.push_back("ended"); }
};

class MenuTest : public ::testing::Test {
  protected:
    // Builds the stage that the tests share: menu and layer are both children of a running scene.
    // Without a GL context the tests are skipped, not failed.
    void SetUp() override {
        if (!stage.ready()) GTEST_SKIP() << "no headless GL context: " << stage.error();
        // Takes the counts that the factories hand over and releases them at the end of SetUp, so
        // that afterwards the fixture's handles and the scene tree are what keeps the objects
        // alive.
        AutoreleasePool event;
        recorder = makeRef<Recorder>();
        // Item A: 100 x 50 centred on the menu's origin (the window's centre, (512, 384)):
        // it covers x 462..562 and y 359..409 of the scene. Item B: just above it.
        itemA = CCMenuItem::itemWithTarget(recorder, CC_SELECTOR(recorder.get(), Recorder::clicked));
        itemA->setContentSize(CGSizeMake(100, 50));
        itemA->setTag(1);
        itemB = CCMenuItem::itemWithTarget(recorder, CC_SELECTOR(recorder.get(), Recorder::clicked));
        itemB->setContentSize(CGSizeMake(100, 50));
        itemB->setPosition(CGPointMake(0, 100));
        itemB->setTag(2);
        // The order matters: A is the earlier child, which decides who wins where the two overlap.
        menu = CCMenu::menuWithItems({itemA, itemB});
        layer = makeRef<ReportingLayer>();
        // The layer is added before the menu, and both get their touches by dispatcher priority.
        stage.scene()->addChild(layer);
        stage.scene()->addChild(menu);
    }

    // Declared first and so destroyed last, after the handles to the nodes that live on it.
    LayerTestStage stage;
    Ref<Recorder> recorder;
    Ref<CCMenuItem> itemA, itemB;
    Ref<CCMenu> menu;
    Ref<ReportingLayer> layer;
    // onA lies 12 left of and 4 below the centre of A. onB lies in item B, which is centred on
    // (512, 484) and covers y 459..509. offItems is clear of both.
    const CGPoint onA = CGPointMake(500, 380);
    const CGPoint onB = CGPointMake(500, 480);
    const CGPoint offItems = CGPointMake(100, 100);
};

} // namespace

TEST_F(MenuTest, IsCentredOnTheWindowAndTakesTouchesFirstAtPriorityMinus128) {
    EXPECT_EQ(menu->position(), CGPointMake(512, 384));
    EXPECT_EQ(menu->contentSize(), CGSizeMake(1024, 768));
    // With the anchor left out, the position is the origin for the children, so an item at (0, 0)
    // sits in the middle of the 1024 x 768 window.
    EXPECT_FALSE(menu->isRelativeAnchorPoint());
    const auto& targeted = stage.dispatcher()->targetedHandlers();
    // The menu is the one targeted handler, which may swallow touches. The layer is a standard
    // handler at 0, and the lower number -128 is served first.
    ASSERT_EQ(targeted.size(), 1u);
    EXPECT_EQ(targeted[0]->delegate(), menu.get());
    EXPECT_EQ(targeted[0]->priority(), -128);
    EXPECT_TRUE(targeted[0]->swallowsTouches());
    ASSERT_EQ(stage.dispatcher()->standardHandlers().size(), 1u);
    EXPECT_EQ(stage.dispatcher()->standardHandlers()[0]->priority(), 0);
}

TEST_F(MenuTest, PressAndLiftOnAnItemActivatesItAndHidesTheTouchFromTheLayer) {
    auto finger = stage.touchAtScene(onA);
    stage.began(finger);
    EXPECT_TRUE(itemA->isSelected());
    EXPECT_EQ(menu->state(), kCCMenuStateTrackingTouch);
    // Multi-touch is switched off while an item is held and comes back when the finger lifts.
    EXPECT_FALSE(stage.view()->isMultipleTouchEnabled());
    stage.ended(finger);
    EXPECT_FALSE(itemA->isSelected());
    EXPECT_EQ(recorder->activated, std::vector<std::string>({"A"}));
    EXPECT_TRUE(stage.view()->isMultipleTouchEnabled());
    // The menu swallowed both the press and the lift.
    EXPECT_TRUE(layer->seen.empty());
}

TEST_F(MenuTest, TouchOutsideEveryItemPassesOnAndSwitchesMultiTouchOn) {
    // Switched off by hand first, so that the check below can succeed only if the menu itself has
    // switched it on.
    stage.view()->setMultipleTouchEnabled(false);
    auto finger = stage.touchAtScene(offItems);
    stage.began(finger);
    stage.ended(finger);
    EXPECT_EQ(layer->seen, std::vector<std::string>({"began", "ended"}));
    EXPECT_TRUE(stage.view()->isMultipleTouchEnabled());
    EXPECT_TRUE(recorder->activated.empty());
}

TEST_F(MenuTest, SlidingOntoAnotherItemActivatesThatOne) {
    auto finger = stage.touchAtScene(onA);
    stage.began(finger);
    // moveTo changes where the finger is, and moved then reports it. The menu keeps following the
    // finger it claimed on A, and what counts is the item under it at the lift.
    stage.moveTo(finger, onB);
    stage.moved(finger);
    EXPECT_FALSE(itemA->isSelected());
    EXPECT_TRUE(itemB->isSelected());
    stage.ended(finger);
    EXPECT_EQ(recorder->activated, std::vector<std::string>({"B"}));
}

TEST_F(MenuTest, SlidingOffEveryItemCancelsAndFreesOtherFingersAtOnce) {
    auto finger = stage.touchAtScene(onA);
    stage.began(finger);
    stage.moveTo(finger, offItems);
    stage.moved(finger);
    EXPECT_FALSE(itemA->isSelected());
    // Off the items there is nothing selected and multi-touch is back before the finger lifts. The
    // lift still has to be sent, and afterwards the menu is waiting again.
    EXPECT_EQ(menu->selectedItem(), nullptr);
    EXPECT_TRUE(stage.view()->isMultipleTouchEnabled());
    stage.ended(finger);
    EXPECT_TRUE(recorder->activated.empty());
    EXPECT_EQ(menu->state(), kCCMenuStateWaiting);

    // A cancelled press activates nothing either.
    auto second = stage.touchAtScene(onA);
    stage.began(second);
    stage.cancelled(second);
    EXPECT_TRUE(recorder->activated.empty());
    EXPECT_FALSE(itemA->isSelected());
    EXPECT_TRUE(stage.view()->isMultipleTouchEnabled());
}

TEST_F(MenuTest, FollowsOneFingerAtATime) {
    auto first = stage.touchAtScene(onA);
    stage.began(first);
    auto second = stage.touchAtScene(onB);
    // The menu is busy with the first finger, so the second one goes to the layer although it is
    // on item B. The first finger still activates A when it lifts.
    stage.began(second);
    EXPECT_FALSE(itemB->isSelected());
    EXPECT_EQ(layer->seen, std::vector<std::string>({"began"}));
    stage.ended(first);
    EXPECT_EQ(recorder->activated, std::vector<std::string>({"A"}));
}

TEST_F(MenuTest, DisabledAndInvisibleItemsAreNotHitButAnInvisibleParentDoesNotMatter) {
    itemA->setIsEnabled(false);
    auto finger = stage.touchAtScene(onA);
    stage.began(finger);
    EXPECT_EQ(menu->state(), kCCMenuStateWaiting);
    stage.ended(finger);
    itemA->setIsEnabled(true);
    itemA->setVisible(false);
    stage.began(finger);
    EXPECT_EQ(menu->state(), kCCMenuStateWaiting);
    stage.ended(finger);
    // Two presses and two lifts, one pair for the disabled and one for the hidden item, have all
    // gone through to the layer.
    EXPECT_EQ(layer->seen.size(), 4u);

    itemA->setVisible(true);
    // The menu looks at its own visibility and at the item's, not at that of the scene above it.
    // Hiding the scene therefore still lets A be pressed, while hiding the menu does not.
    stage.scene()->setVisible(false);
    stage.began(finger);
    EXPECT_EQ(menu->state(), kCCMenuStateTrackingTouch);
    stage.ended(finger);
    menu->setVisible(false);
    stage.began(finger);
    EXPECT_EQ(menu->state(), kCCMenuStateWaiting);
}

TEST_F(MenuTest, HitTestIncludesLeftAndBottomEdgesAndExcludesRightAndTopEdges) {
    struct Case {
        CGPoint point;
        bool hits;
    };
    // The area is half open: 462 <= x < 562 and 359 <= y < 409. The first edge in each direction
    // is a hit and the second is not, so two items placed edge to edge do not both claim their
    // common border.
    const Case cases[] = {
        {{462, 380}, true},    {{561.5f, 380}, true}, {{562, 380}, false},    {{500, 359}, true},
        {{500, 408.5f}, true}, {{500, 409}, false},   {{461.5f, 380}, false}, {{500, 358.5f}, false},
    };
    for (const Case& c : cases) {
        auto finger = stage.touchAtScene(c.point);
        // Asks the menu directly and sends no touch events, so no item stays selected between the
        // cases.
        EXPECT_EQ(menu->itemForTouch(finger) == itemA.get(), c.hits) << c.point.x << ", " << c.point.y;
    }
}

TEST_F(MenuTest, OverlappingItemsGoToTheEarlierChild) {
    // B is now centred on (532, 394) and covers x 482..582 and y 369..419. The point (515, 400)
    // lies in both items.
    itemB->setPosition(CGPointMake(20, 10));
    EXPECT_EQ(menu->itemForTouch(stage.touchAtScene(CGPointMake(515, 400))), itemA.get());
    // A higher z moves A behind B in the order of the children, and the same point now belongs to
    // B.
    menu->reorderChild(itemA, 5);
    EXPECT_EQ(menu->itemForTouch(stage.touchAtScene(CGPointMake(515, 400))), itemB.get());
}

TEST_F(MenuTest, LeavingTheStageWhileAnItemIsHeldReleasesItAndRestoresMultiTouch) {
    auto finger = stage.touchAtScene(onA);
    stage.began(finger);
    EXPECT_FALSE(stage.view()->isMultipleTouchEnabled());
    // Removing the menu has to do what the lift would have done: deselect the item, return to
    // waiting and restore multi-touch. It must also leave the dispatcher, so that the late lift
    // below activates nothing.
    menu->removeFromParentAndCleanup(true);
    EXPECT_FALSE(itemA->isSelected());
    EXPECT_EQ(menu->state(), kCCMenuStateWaiting);
    EXPECT_TRUE(stage.view()->isMultipleTouchEnabled());
    EXPECT_TRUE(stage.dispatcher()->targetedHandlers().empty());
    stage.ended(finger);
    EXPECT_TRUE(recorder->activated.empty());
}

TEST_F(MenuTest, ACallbackThatRemovesTheMenuTakesEffectSafely) {
    itemA = nullptr;
    // A plain pointer on purpose. A counted handle inside the block would make menu, item and
    // block hold each other, and none of them could be freed.
    CCMenu* shown = menu.get();
    auto remover = CCMenuItem::itemWithBlock([shown](Object*) { shown->removeFromParentAndCleanup(true); });
    remover->setContentSize(CGSizeMake(40, 40));
    // 300 left of the window's centre, which is the scene point (212, 384) touched below.
    remover->setPosition(CGPointMake(-300, 0));
    menu->addChild(remover);
    remover = nullptr;
    menu = nullptr; // the scene is the last holder
    auto finger = stage.touchAtScene(CGPointMake(212, 384));
    stage.began(finger);
    // The callback takes away the menu's last holder while the menu is still handling this lift,
    // so menu and item must stay alive until the call has returned.
    stage.ended(finger);
    // The layer alone is left in the scene.
    EXPECT_EQ(stage.scene()->children()->count(), 1u);
    EXPECT_TRUE(stage.dispatcher()->targetedHandlers().empty());
}

TEST_F(MenuTest, OnlyMenuItemsMayBeChildrenAndPlainInitIsRefused) {
    // A death test runs its statement in a child process, so the menu here is unharmed and can be
    // used by the next line.
    EXPECT_DEATH(menu->addChild(CCNode::node()), "Menu only supports MenuItem objects as children");
    EXPECT_DEATH(CCMenu::node(), "CCMenu: Init not supported.");
    EXPECT_DEATH(CCMenuItem::node(), "MenuItemInit: Init not supported.");
    // No press has been claimed, so the menu is waiting and must not be given a move, lift or
    // cancel. The message is a regular expression, hence the escaped brackets.
    EXPECT_DEATH(menu->ccTouchMoved(stage.touch(1, 1), nullptr), "\\[Menu ccTouchMoved\\] -- invalid state");
    EXPECT_DEATH(menu->ccTouchEnded(stage.touch(1, 1), nullptr), "\\[Menu ccTouchEnded\\] -- invalid state");
    EXPECT_DEATH(menu->ccTouchCancelled(stage.touch(1, 1), nullptr),
                 "\\[Menu ccTouchCancelled\\] -- invalid state");
}

TEST_F(MenuTest, AlignsItemsVerticallyAndHorizontally) {
    AutoreleasePool event;
    auto tall = CCMenuItem::itemWithBlock(nullptr);
    tall->setContentSize(CGSizeMake(30, 40));
    auto taller = CCMenuItem::itemWithBlock(nullptr);
    taller->setContentSize(CGSizeMake(50, 60));
    auto column = CCMenu::menuWithItems({tall, taller});
    column->alignItemsVertically();
    // The heights 40 and 60 with a gap of 5 make 105, so the block starts at 52.5. The first
    // centre is 52.5 - 20 = 32.5 and the second is 52.5 - 40 - 5 - 30 = -22.5.
    EXPECT_EQ(tall->position(), CGPointMake(0, 32.5f));
    EXPECT_EQ(taller->position(), CGPointMake(0, -22.5f));

    taller->setScale(2); // scaled sizes count: widths 30 and 100
    column->alignItemsHorizontallyWithPadding(10);
    // The widths 30 and 100 with a gap of 10 make 140, starting at -70. The centres are -70 + 15 =
    // -55 and -70 + 30 + 10 + 50 = 20.
    EXPECT_EQ(tall->position(), CGPointMake(-55, 0));
    EXPECT_EQ(taller->position(), CGPointMake(20, 0));
}

TEST_F(MenuTest, AlignsItemsInRowsAndColumns) {
    AutoreleasePool event;
    std::vector<Ref<CCMenuItem>> items;
    auto grid = CCMenu::menuWithNothing();
    for (int i = 0; i < 3; ++i) {
        auto item = CCMenuItem::itemWithBlock(nullptr);
        // The sizes grow with the index, 40 x 20.5, 50 x 30.5 and 60 x 40.5. The half units show
        // where the layout truncates.
        item->setContentSize(CGSizeMake(40.0f + 10 * i, 20.5f + 10 * i));
        grid->addChild(item, i);
        items.push_back(item);
    }
    // Rows of 2 and 1: heights (truncated) 30 and 40, so the block is -5 + 35 + 45 = 75 high;
    // each row's columns are spread over the window's width.
    grid->alignItemsInColumns({2, 1});
    // The height 75 is halved in whole numbers, so the first row starts at 37. Two items in a row
    // divide the width into thirds, while a single one sits in the middle, at 0. The second row
    // starts 35 lower.
    EXPECT_EQ(items[0]->position(), CGPointMake(1024.0f / 3 - 512, 37 - 10.25f));
    EXPECT_EQ(items[1]->position(), CGPointMake(2 * 1024.0f / 3 - 512, 37 - 15.25f));
    EXPECT_EQ(items[2]->position(), CGPointMake(0, 37 - 35 - 20.25f));

    // Columns of 1 and 2: widths 40 and 60; measured width -10 + 50 + 70 = 110.
    grid->alignItemsInRows({1, 2});
    // The block's left edge is -110 / 2 = -55, plus half of the column's width 40. The first
    // column's height is -5 + 20.5 + 5, truncated to 20, which puts the item at y = 10.
    EXPECT_EQ(items[0]->position(), CGPointMake(-55 + 20, (20 + 768.0f) / 2 - 384));
    // Measured height of the second column: -5, then 30.5 + 5 truncated to 30, then 40.5 + 5 to 75.
    float secondColumnTop = (75 + 768.0f) / 2 - 384;
    // The second column begins after 40 + 5 and is centred on half of its width 60, so x is 20 for
    // both of its items. Their y values are 37.5 and 37.5 - 40.5 = -3.
    EXPECT_EQ(items[1]->position(), CGPointMake(-55 + 45 + 30, secondColumnTop));
    EXPECT_EQ(items[2]->position(), CGPointMake(-55 + 45 + 30, secondColumnTop - 30.5f - 10));

    // The counts must be above zero and add up to the number of items. With three items, {2}
    // leaves one over and {2, 2} asks for one too many.
    EXPECT_DEATH(grid->alignItemsInColumns({2}), "Too many menu items for the amount of rows/columns.");
    EXPECT_DEATH(grid->alignItemsInColumns({0, 3}), "Can't have zero columns on a row");
    EXPECT_DEATH(grid->alignItemsInColumns({2, 2}), "Too many rows/columns for available menu items.");
    EXPECT_DEATH(grid->alignItemsInRows({2, 2}), "Too many rows/columns for available menu items.");
    EXPECT_DEATH(grid->alignItemsInRows({0}), "Can't have zero rows on a column");
}

TEST_F(MenuTest, LabelItemZoomsFromTheScaleBeforeTheFirstPress) {
    int clicks = 0;
    auto label = makeRef<FakeLabel>(CGSizeMake(100, 50));
    auto item = CCMenuItemLabel::itemWithLabel(label, [&clicks](Object*) { ++clicks; });
    EXPECT_EQ(item->contentSize(), CGSizeMake(100, 50));
    // The label is anchored at its lower left corner, so that it fills the item's own area.
    EXPECT_EQ(label->anchorPoint(), CGPointZero);
    item->setPosition(CGPointMake(-300, 0));
    menu->addChild(item);
    const CGPoint onLabel = CGPointMake(212, 384);

    auto finger = stage.touchAtScene(onLabel);
    stage.began(finger);
    // Eight frames are enough for the zoom to finish at 1.2.
    stage.frames(8);
    EXPECT_FLOAT_EQ(item->scale(), 1.2f);
    stage.moveTo(finger, offItems);
    stage.moved(finger);
    // Three frames catch the item on its way back, between 1.2 and 1.
    stage.frames(3);
    EXPECT_LT(item->scale(), 1.2f);
    EXPECT_GT(item->scale(), 1.0f);
    // Back on while still shrinking: the original scale stays 1, not the intermediate one.
    stage.moveTo(finger, onLabel);
    stage.moved(finger);
    stage.frames(8);
    EXPECT_FLOAT_EQ(item->scale(), 1.2f);
    EXPECT_FLOAT_EQ(item->originalScale(), 1.0f);
    stage.ended(finger);
    // The lift sets the scale back at once instead of shrinking over some frames, and no action is
    // left running that could change it afterwards.
    EXPECT_EQ(item->scale(), 1.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(item->numberOfRunningActions(), 0u);
}

TEST_F(MenuTest, LabelItemGreysOutWhileDisabledAndTakesTheLabelsSize) {
    auto label = makeRef<FakeLabel>(CGSizeMake(100, 50));
    auto item = CCMenuItemLabel::itemWithLabel(label);
    item->setColor(ccc3(10, 20, 30));
    item->setIsEnabled(false);
    EXPECT_EQ(label->color(), ccc3(126, 126, 126));
    // Disabling twice must not store the grey as the colour to go back to; otherwise enabling
    // would leave the label grey.
    item->setIsEnabled(false);
    item->setIsEnabled(true);
    EXPECT_EQ(label->color(), ccc3(10, 20, 30));
    item->setString("abc");
    EXPECT_EQ(label->string(), "abc");
    // Three characters at 10 each make 30, and the height stays.
    EXPECT_EQ(item->contentSize(), CGSizeMake(30, 50));
}

TEST_F(MenuTest, SpriteItemShowsTheImageOfItsState) {
    auto normal = box(80, 40), pressed = box(80, 40), disabled = box(80, 40);
    // Without target and selector: the test calls the item's state changes itself and needs no
    // callback.
    auto item = CCMenuItemSprite::itemFromNormalSprite(normal, pressed, disabled, nullptr, SEL_MenuHandler());
    EXPECT_EQ(item->contentSize(), CGSizeMake(80, 40));
    EXPECT_EQ(normal->anchorPoint(), CGPointZero);
    // One letter for each visible image, n, s or d, so a result of a single letter also proves
    // that the other two are hidden.
    auto shown = [&] {
        return std::string(normal->visible() ? "n" : "") + (pressed->visible() ? "s" : "") +
               (disabled->visible() ? "d" : "");
    };
    EXPECT_EQ(shown(), "n");
    item->selected();
    EXPECT_EQ(shown(), "s");
    item->unselected();
    EXPECT_EQ(shown(), "n");
    item->setIsEnabled(false);
    EXPECT_EQ(shown(), "d");
    item->setIsEnabled(true);
    EXPECT_EQ(shown(), "n");

    auto plain = box(80, 40);
    auto single = CCMenuItemSprite::itemFromNormalSprite(plain, nullptr);
    single->selected();
    EXPECT_TRUE(plain->visible()); // no pressed image: the normal one stays
    // There is no disabled image either, and the normal one has to stand in for it.
    single->setIsEnabled(false);
    EXPECT_TRUE(plain->visible());

    auto replacement = box(20, 20);
    // Replacing an image detaches the old node from the item and attaches the new one in its
    // place.
    item->setNormalImage(replacement);
    EXPECT_EQ(normal->parent(), nullptr);
    EXPECT_EQ(replacement->parent(), item.get());
}

TEST_F(MenuTest, ToggleCyclesAndItsCallbackSeesTheNewIndex) {
    std::vector<unsigned> seen;
    auto a = CCMenuItem::itemWithBlock(nullptr), b = CCMenuItem::itemWithBlock(nullptr),
         c = CCMenuItem::itemWithBlock(nullptr);
    b->setContentSize(CGSizeMake(60, 30));
    Ref<CCMenuItemToggle> toggle;
    toggle = CCMenuItemToggle::itemWithBlock(
        [&](Object* sender) { seen.push_back(static_cast<CCMenuItemToggle*>(sender)->selectedIndex()); },
        {a, b, c});
    EXPECT_EQ(toggle->selectedIndex(), 0u);
    EXPECT_EQ(toggle->getChildByTag(kCCCurrentItemTag), a.get());
    // The index moves on before the callback runs, so the first call sees 1 and not 0. With three
    // items it wraps round after 2, giving 1, 2, 0, 1.
    for (int i = 0; i < 4; ++i)
        toggle->activate();
    EXPECT_EQ(seen, std::vector<unsigned>({1, 2, 0, 1}));
    EXPECT_EQ(toggle->selectedItem(), b.get());
    // The toggle takes the size of the item it shows and centres that item in itself: 60 x 30
    // gives (30, 15).
    EXPECT_EQ(toggle->contentSize(), CGSizeMake(60, 30));
    EXPECT_EQ(b->position(), CGPointMake(30, 15));
    // The item shown before has been taken out of the toggle again.
    EXPECT_EQ(a->parent(), nullptr);

    toggle->setIsEnabled(false);
    // Disabling reaches the toggle's items too, including c, which is not shown at the moment.
    EXPECT_FALSE(c->isEnabled());
    // While disabled, activating neither moves the index nor calls back.
    toggle->activate();
    EXPECT_EQ(toggle->selectedIndex(), 1u);
    EXPECT_EQ(seen.size(), 4u);
}
