/*
 * Exercises small interface parts one at a time: swipe tracking, scrolling menus and lists, frame
 * animation and a node that carries a platform view. Time is passed in by hand through tick calls
 * or stepped with frames, so expected values follow from plain arithmetic. Where a part reports
 * through a delegate, a small recorder collects what it sends. Image frames are registered in the
 * shared cache before a definition looks them up by name.
 */
#include "UITestSupport.h"

#include "game/ui/animation/Animation.h"
#include "game/ui/lists/ScrollList.h"
#include "game/ui/lists/ScrollMenu.h"
#include "game/ui/misc/CCUIViewWrapper.h"
#include "game/ui/misc/SwipeHelper.h"
#include "orrery/director/EAGLView.h"

namespace {

using SmallWidgetsTest = UITest;

TEST_F(SmallWidgetsTest, SwipeClicksEndAtTenPoints) {
    auto swipe = makeRef<SwipeHelper>();
    swipe->setTouchPos(CGPointMake(0, 0));
    EXPECT_TRUE(swipe->isClick());
    swipe->setTouchPos(CGPointMake(40, 0));
    // The detour to 40 is not remembered. The distance from the first point to the latest one
    // decides, so 9 is a click again and 10 is not.
    swipe->setTouchPos(CGPointMake(9, 0));
    EXPECT_TRUE(swipe->isClick());
    swipe->setTouchPos(CGPointMake(10, 0));
    EXPECT_FALSE(swipe->isClick());
    swipe->disableClick();
    EXPECT_FALSE(swipe->isClick());
    // Clearing also lifts disableClick and empties the trail, and a swipe without points has the
    // direction zero.
    swipe->clear();
    EXPECT_TRUE(swipe->isClick());
    EXPECT_EQ(swipe->swipeDirection(), CGPointZero);
}

TEST_F(SmallWidgetsTest, SwipeVelocityDividesByTheAgesAtLeastAHundredth) {
    auto swipe = makeRef<SwipeHelper>();
    swipe->setTouchPos(CGPointMake(0, 0));
    swipe->setTouchPos(CGPointMake(5, 0));
    // No time passes between the two points, so the age is raised to 0.01 s and the result is 5 /
    // 0.01 = 500, where a division by zero would threaten.
    EXPECT_NEAR(swipe->swipeDirection().x, 500, 1e-2);
    swipe->clear();
    // A rest of 0.5 s stays as the oldest point and slows the swipe.
    swipe->setTouchPos(CGPointMake(0, 0));
    swipe->tick(0.5f);
    swipe->setTouchPos(CGPointMake(50, 0));
    swipe->tick(0.1f);
    swipe->setTouchPos(CGPointMake(100, 0));
    EXPECT_EQ(swipe->points().size(), 3u);
    // The oldest point has aged 0.5 + 0.1 = 0.6 s and lies 100 points back, which gives about
    // 166.7 points a second.
    EXPECT_NEAR(swipe->swipeDirection().x, 100 / 0.6f, 1e-3);
    // Of a trail longer than a second only the newest part stays.
    swipe->clear();
    for (int i = 0; i < 8; ++i) {
        swipe->setTouchPos(CGPointMake(float(i), 0));
        swipe->tick(0.25f);
    }
    swipe->setTouchPos(CGPointMake(100, 0));
    // The new point stays together with the five before it, whose ages run from 0.25 to 1.25 s.
    // The three oldest, from 1.5 to 2 s, are dropped.
    EXPECT_EQ(swipe->points().size(), 6u);
}

TEST_F(SmallWidgetsTest, ScrollMenuNeverAnswersItsLastChild) {
    Ref<CCMenuItem> a = CCMenuItem::itemWithBlock(nullptr), b = CCMenuItem::itemWithBlock(nullptr),
                    c = CCMenuItem::itemWithBlock(nullptr);
    Ref<ScrollMenu> menu = ScrollMenu::menuWithItems({a.get(), b.get(), c.get()});
    EXPECT_EQ(menu->getItemWithIndex(0), a.get());
    EXPECT_EQ(menu->getItemWithIndex(1), b.get());
    // The index is valid, yet the last of the three items is withheld. Whoever fills such a menu
    // has to reckon with that.
    EXPECT_EQ(menu->getItemWithIndex(2), nullptr);
}

TEST_F(SmallWidgetsTest, AScrollMenuRowAnswersATapAnywhereOnIt) {
    int activated = 0;
    std::vector<Ref<CCMenuItem>> rows;
    for (int i = 0; i < 2; ++i) {
        // The block captures the counter by reference, so the counter has to outlive the rows.
        rows.push_back(CCMenuItem::itemWithBlock([&activated](Object*) { ++activated; }));
        rows.back()->setContentSize(CGSizeMake(200, 40));
    }
    Ref<ScrollMenu> menu = ScrollMenu::menuWithItems({rows[0].get(), rows[1].get()});
    menu->setPosition(CGPointMake(300, 200));
    menu->setContentSize(CGSizeMake(200, 160));
    menu->alignItemsVerticallyWithPadding(-1);
    scene_->addChild(menu.get());
    // Near the top and the bottom edge of each row, in the middle of its width.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The rect is in the menu's space, so the menu's position (300, 200) is added below to get
        // screen points. Samples lie 3 points inside the edges, clear of the strip where the
        // padding of -1 makes neighbours overlap.
        CGRect box = rows[i]->rect();
        for (float y : {box.origin.y + 3, box.origin.y + box.size.height - 3}) {
            SCOPED_TRACE("row " + std::to_string(i) + " at " + std::to_string(y));
            EXPECT_TRUE(rows[i]->visible());
            Ref<UITouch> touch = touchAt(300 + box.origin.x + box.size.width / 2, 200 + y);
            const int before = activated;
            ASSERT_TRUE(menu->ccTouchBegan(touch.get(), nullptr));
            menu->ccTouchEnded(touch.get(), nullptr);
            EXPECT_EQ(activated, before + 1);
        }
    }
}

// Stores each reported fraction, so a test can look at the latest one after a drag or a release.
class DragListener : public Object, public ScrollListDelegate {
  public:
    void listScrolledWithDrag(float fraction) override { fractions.push_back(fraction); }
    std::vector<float> fractions;
};

TEST_F(SmallWidgetsTest, ScrollListSpringsBackIntoRange) {
    // The list is given raw pointers, so this vector holds the references that keep the items
    // alive while the test uses them.
    std::vector<Ref<CCMenuItem>> held;
    std::vector<CCMenuItem*> items;
    for (int i = 0; i < 6; ++i) {
        Ref<CCMenuItem> item = CCMenuItem::itemWithBlock(nullptr);
        item->setContentSize(CGSizeMake(200, 80));
        held.push_back(item);
        items.push_back(item);
    }
    auto listener = makeRef<DragListener>();
    Ref<ScrollList> list = ScrollList::scrollListWithPosition(CGPointMake(60, 400), CGPointMake(0.5f, 0.5f),
                                                              CGSizeMake(200, 300), items, listener);
    ASSERT_TRUE(list);
    scene_->addChild(list);
    // Six items of 80 make 480, and the view shows 300 of them, which leaves 180 to scroll.
    EXPECT_FLOAT_EQ(list->calcMaxDragValue(), 180);
    list->dragButtons(-40);
    list->endDrag();
    list->handleScrollerDrag();
    // The release already reports the corrected place, here 0 after a pull of 40 before the start.
    // The items themselves need the frames below to get there.
    EXPECT_FLOAT_EQ(listener->fractions.back(), 0);
    frames(30);
    EXPECT_FLOAT_EQ(held[0]->position().y, 0);
    list->dragButtons(200);
    // During the drag the fraction is not limited: 200 / 180 is about 1.11. Only after the release
    // does it become 1, with the items resting at 180.
    EXPECT_FLOAT_EQ(listener->fractions.back(), 200.0f / 180);
    list->endDrag();
    list->handleScrollerDrag();
    EXPECT_FLOAT_EQ(listener->fractions.back(), 1);
    frames(30);
    EXPECT_FLOAT_EQ(held[0]->position().y, 180);
}

class FrameRecorder : public Object, public AnimationTarget {
  public:
    void animationChangedToFrame(Animation*, int frame) override { frames.push_back(frame); }
    void animationFinished(Animation*) override { ++finished; }
    std::vector<int> frames;
    int finished = 0;
};

TEST_F(SmallWidgetsTest, AnimationStepsByTimeAndReportsTheEndOfAPass) {
    CCTexture2D* texture = writeImage("anim.png", 40, 10);
    for (int i = 0; i < 4; ++i)
        addFrame(texture, "f" + std::to_string(i), CGRectMake(10.0f * i, 0, 10, 10));
    std::vector<std::string> names = {"f0", "f1", "f2", "f3"};
    auto recorder = makeRef<FrameRecorder>();
    Ref<Animation> looping = Animation::animationWithDefinition(
        AnimationDefinition::definitionWithName("run", 10, names, true), recorder);
    for (int i = 0; i < 3; ++i)
        looping->tick(0.15f);
    // At 10 frames a second the time after each tick is 0.15, 0.30 and 0.45 s. That gives frames 1
    // and 3, then a wrap past 0.4 s to frame 0 with 0.05 s left over.
    EXPECT_EQ(recorder->frames, (std::vector<int>{1, 3, 0}));
    EXPECT_NEAR(looping->elapsedTime(), 0.05f, 1e-5);

    recorder->frames.clear();
    Ref<Animation> once = Animation::animationWithDefinition(
        AnimationDefinition::definitionWithName("once", 10, names, false), recorder);
    for (int i = 0; i < 3; ++i)
        once->tick(0.15f);
    // The third tick passes the end, so an animation that does not loop reports its finish and no
    // frame.
    EXPECT_EQ(recorder->frames, (std::vector<int>{1, 3}));
    EXPECT_EQ(recorder->finished, 1);
    once->tick(0.15f);
    // Time runs on after the finish: the 0.05 s left over plus 0.15 s make 0.20 s, which is frame
    // 2.
    EXPECT_EQ(recorder->frames.back(), 2);
    // Speed changes are ignored unless asked for.
    once->setSpeed(2);
    EXPECT_FLOAT_EQ(once->spf(), 0.1f);
}

TEST_F(SmallWidgetsTest, DefinitionsKeepFramesUpToTheFirstMissingName) {
    CCTexture2D* texture = writeImage("anim.png", 40, 10);
    addFrame(texture, "a", CGRectMake(0, 0, 10, 10));
    addFrame(texture, "b", CGRectMake(10, 0, 10, 10));
    addFrame(texture, "d", CGRectMake(30, 0, 10, 10));
    Ref<AnimationDefinition> definition = AnimationDefinition::definitionWithName(
        "gap", Dictionary::create({{"fps", 5}, {"frames", Value(Array::create({"a", "b", "c", "d"}))}}));
    // The count of frames includes all four names, while only "a" and "b" were found before the
    // gap at "c". "d" is registered, but it lies behind the gap and so gives null.
    EXPECT_EQ(definition->numFrames(), 4);
    EXPECT_EQ(definition->foundFrames(), 2u);
    EXPECT_EQ(definition->getFrame(1), CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("b"));
    EXPECT_EQ(definition->getFrame(3), nullptr);
    EXPECT_FALSE(definition->isLoopable());
    EXPECT_FLOAT_EQ(definition->spf(), 0.2f);
}

TEST_F(SmallWidgetsTest, ViewWrapperFollowsItsNodeOnAndOffTheStage) {
    auto platformView = makeRef<UIView>(CGRectMake(0, 0, 50, 20));
    Ref<CCUIViewWrapper> wrapper = CCUIViewWrapper::wrapperForUIView(platformView);
    scene_->addChild(wrapper);
    EXPECT_EQ(platformView->superview(), static_cast<UIView*>(view.get()));
    wrapper->setPosition(CGPointMake(30, 40));
    // The placement is saved before the node leaves the stage, to prove below that the view
    // returns to the same spot and not to its default transform.
    CGAffineTransform placed = platformView->transform();
    scene_->removeChild(wrapper, true);
    EXPECT_EQ(platformView->superview(), nullptr);
    scene_->addChild(wrapper);
    EXPECT_EQ(platformView->superview(), static_cast<UIView*>(view.get()));
    EXPECT_FLOAT_EQ(platformView->transform().tx, placed.tx);
    EXPECT_FLOAT_EQ(platformView->transform().ty, placed.ty);
    wrapper->setOpacity(255);
    EXPECT_FLOAT_EQ(platformView->alpha(), 1);
    EXPECT_EQ(wrapper->opacity(), 255);
    // A platform view has no tint, so the colour set here is ignored and white is reported.
    wrapper->setColor(ccc3(1, 2, 3));
    EXPECT_EQ(wrapper->color(), ccc3(255, 255, 255));
    // Removing the wrapper takes the platform view off the shared stage view before the test ends.
    scene_->removeChild(wrapper, true);
}

} // namespace
