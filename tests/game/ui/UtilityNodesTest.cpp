// The small nodes: the switchable touch layer, the scissor clip, colour-delegating nodes, the
// menu that hands touches to a layer, and the alpha-limited colour layer and sprite.
#include "UITestSupport.h"

#include "game/ui/buttons/ExternalSpriteButtonMenuItem.h"
#include "game/ui/nodes/BatchDelegateToChildrenNode.h"
#include "game/ui/nodes/CustomLayerColor.h"
#include "game/ui/nodes/CustomSprite.h"
#include "game/ui/nodes/DelegateToLayerMenu.h"
#include "game/ui/nodes/ScissorTestNode.h"
#include "game/ui/nodes/TouchInputLayer.h"
#include "orrery/touch/CCTouchDispatcher.h"
#include "platform/views/UIView.h"

#include <GLES/gl.h>

namespace {

// Adds nothing to UITest: it only gives the tests that need no menu and button a suite of their
// own, apart from DelegateToLayerMenuTest.
class UtilityNodesTest : public UITest {};

// A layer that counts what it is handed.
class RecordingLayer : public CCLayer {
  public:
    // The handlers store only their names and ignore the touches, so a test can compare the number
    // and the order of the calls with one list.
    void ccTouchesBegan(const TouchSet&, UIEvent*) override { calls.push_back("began"); }
    void ccTouchesMoved(const TouchSet&, UIEvent*) override { calls.push_back("moved"); }
    void ccTouchesEnded(const TouchSet&, UIEvent*) override { calls.push_back("ended"); }
    void ccTouchesCancelled(const TouchSet&, UIEvent*) override { calls.push_back("cancelled"); }
    std::vector<std::string> calls;
};

// Touches start out enabled, and turning the flag off and on must carry through to the touch state
// of CCLayer, which is why isTouchEnabled is read beside the flag.
TEST_F(UtilityNodesTest, TouchInputLayerFollowsItsFlag) {
    Ref<TouchInputLayer> layer = TouchInputLayer::node();
    EXPECT_TRUE(layer->enableTouch());
    EXPECT_TRUE(layer->isTouchEnabled());
    layer->setEnableTouch(false);
    EXPECT_FALSE(layer->enableTouch());
    EXPECT_FALSE(layer->isTouchEnabled());
    layer->setEnableTouch(true);
    EXPECT_TRUE(layer->isTouchEnabled());
}

TEST_F(UtilityNodesTest, ScissorBoxTurnsWithTheOrientation) {
    struct Case {
        int orientation;
        ScissorBox box;
    };
    // A 100 x 50 rectangle at (10, 20) in a 480 x 320 window.
    const Case cases[] = {
        {1, {10, 20, 100, 50}},
        {2, {370, 250, 100, 50}},
        {3, {20, 370, 50, 100}},
        {4, {250, 10, 50, 100}},
    };
    // Orientation 2 measures from the opposite corner: 480 - 10 - 100 = 370 and 320 - 20 - 50 =
    // 250. Orientations 3 and 4 also swap width and height: 3 gives x = 20 and y = 480 - 10 - 100
    // = 370, and 4 gives x = 320 - 20 - 50 = 250 and y = 10.
    for (const Case& c : cases)
        EXPECT_EQ(ScissorTestNode::boxFor(10, 20, 100, 50, CGSizeMake(480, 320), c.orientation), c.box)
            << "orientation " << c.orientation;
}

TEST_F(UtilityNodesTest, ScissorNodeClipsItsChildrenAndAnInvisibleOneTouchesNothing) {
    Ref<ScissorTestNode> clip = ScissorTestNode::scissorNodeWithRect(CGRectMake(0, 0, 100, 50));
    // With the anchor at zero the position is the lower left corner of the box, so the rectangle
    // at (0, 0) lands at (10, 20).
    clip->setAnchorPoint(CGPointZero);
    clip->setPosition(CGPointMake(10, 20));
    scene_->addChild(clip);
    EXPECT_EQ(clip->currentBox(), (ScissorBox{10, 20, 100, 50}));

    // A red layer over the whole window draws only inside the box.
    clip->addChild(CCLayerColor::layerWithColor(ccc4(255, 0, 0, 255), kWidth, kHeight));
    frame();
    // glReadPixels counts from the lower left corner, as the scissor box does, so the points need
    // no flip of y.
    auto redAt = [](int x, int y) {
        GLubyte pixel[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        return pixel[0] > 200 && pixel[1] < 50;
    };
    director->drawScene();
    // The box spans x 10 to 110 and y 20 to 70: (50, 40) is inside, (5, 40) lies left of it and
    // (50, 80) above it.
    EXPECT_TRUE(redAt(50, 40));
    EXPECT_FALSE(redAt(5, 40));
    EXPECT_FALSE(redAt(50, 80));
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST)) << "the test is off again after the visit";

    clip->setVisible(false);
    // The test sets a scissor state of its own before the visit, so that a change made by the
    // hidden node would show; box[2] is the width, 3.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 2, 3, 4);
    clip->visit();
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(box[2], 3) << "an invisible node leaves the scissor state alone";
    // The GL surface is shared by the tests of one process, so a scissor test left on could clip
    // what later ones draw.
    glDisable(GL_SCISSOR_TEST);
}

TEST_F(UtilityNodesTest, BatchDelegateFadesItsSpritesAndAnswersWhiteWithoutThem) {
    CCTexture2D* texture = writeImage("dot.png", 8, 8);
    Ref<BatchDelegateToChildrenNode> batch = BatchDelegateToChildrenNode::batchNodeWithTexture(texture);
    EXPECT_EQ(batch->opacity(), 255);
    EXPECT_EQ(batch->color().r, 255);
    Ref<CCSprite> one = CCSprite::spriteWithTexture(texture);
    Ref<CCSprite> two = CCSprite::spriteWithTexture(texture);
    batch->addChild(one);
    batch->addChild(two);
    // The setters have to reach both sprites, and the node's own getters then answer with the new
    // values instead of white.
    batch->setOpacity(100);
    batch->setColor(ccc3(10, 20, 30));
    EXPECT_EQ(one->opacity(), 100);
    EXPECT_EQ(two->opacity(), 100);
    EXPECT_EQ(two->color().g, 20);
    EXPECT_EQ(batch->opacity(), 100);
    EXPECT_EQ(batch->color().b, 30);
}

class DelegateToLayerMenuTest : public UITest {
  protected:
    // The 60 x 40 button has its lower left corner at (100, 100), so it covers x 100 to 160 and y
    // 100 to 140. Touches at (120, 120) hit it; those at (300, 300) and (10, 10) miss.
    void SetUp() override {
        UITest::SetUp();
        CCTexture2D* texture = writeImage("button.png", 60, 40);
        // Both names show the same pixels, so the tests tell the normal look from the highlighted
        // one by which sprite is visible.
        addFrame(texture, "Button.png", CGRectMake(0, 0, 60, 40));
        addFrame(texture, "ButtonHL.png", CGRectMake(0, 0, 60, 40));
        normal = CCSprite::spriteWithSpriteFrameName("Button.png");
        scene_->addChild(normal);
        item = ExternalSpriteButtonMenuItem::externalSpriteButtonMI(
            normal, scene_, ObjectSelector([this](Object*) { ++clicks; }));
        lit = item->createHLSpriteWithSpriteFrameName("ButtonHL.png");
        item->setBottomLeft(CGPointMake(100, 100), CGSizeMake(60, 40));
        menu = DelegateToLayerMenu::menuWithNothing();
        // Position and anchor at zero keep the menu's space equal to the window's, so touches can
        // use the item's coordinates as they are.
        menu->setPosition(CGPointZero);
        menu->setAnchorPoint(CGPointZero);
        menu->addChild(item, 0, 0);
        scene_->addChild(menu);
        // The fixture's reference keeps the layer alive: the layer is not in the scene, and the
        // menu does not hold on to it.
        layer = makeRef<RecordingLayer>();
        menu->setLayer(layer);
    }
    Ref<CCSprite> normal;
    // A plain pointer, unlike its neighbours: the fixture does not keep this sprite alive.
    CCSprite* lit = nullptr;
    Ref<ExternalSpriteButtonMenuItem> item;
    Ref<DelegateToLayerMenu> menu;
    Ref<RecordingLayer> layer;
    int clicks = 0;
};

TEST_F(DelegateToLayerMenuTest, ATouchSlidOffTheButtonGoesToTheLayerAndDoesNotPressIt) {
    // Turned off first, so that finding it on after ccTouchBegan shows that the menu turned it on.
    view->setMultipleTouchEnabled(false);
    Ref<UITouch> touch = touchAt(120, 120);
    ASSERT_TRUE(menu->ccTouchBegan(touch, nullptr));
    EXPECT_TRUE(lit->visible());
    EXPECT_TRUE(view->isMultipleTouchEnabled()) << "the run keeps its other fingers";

    // This point is off the button, so the move hands the touch over. The layer never saw the
    // touch start, so it gets "began" here and not "moved".
    moveTouch(touch, 300, 300);
    menu->ccTouchMoved(touch, nullptr);
    EXPECT_FALSE(lit->visible());
    EXPECT_TRUE(normal->visible());
    // Back over the button, this move reaches the layer as "moved" and the release as "ended",
    // which makes three calls and no click.
    moveTouch(touch, 120, 120);
    menu->ccTouchMoved(touch, nullptr);
    EXPECT_FALSE(item->isSelected()) << "once handed over the touch stays with the layer";
    menu->ccTouchEnded(touch, nullptr);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(layer->calls, (std::vector<std::string>{"began", "moved", "ended"}));

    // A new touch starts afresh with the button: it clicks once and leaves the layer's three calls
    // as they were.
    Ref<UITouch> tap = touchAt(120, 120);
    ASSERT_TRUE(menu->ccTouchBegan(tap, nullptr));
    menu->ccTouchEnded(tap, nullptr);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(layer->calls.size(), 3u);
}

TEST_F(DelegateToLayerMenuTest, ATouchOutsideTheItemsIsNotClaimedAndAHiddenMenuTakesNone) {
    Ref<UITouch> outside = touchAt(10, 10);
    EXPECT_FALSE(menu->ccTouchBegan(outside, nullptr));
    menu->setVisible(false);
    Ref<UITouch> onButton = touchAt(120, 120);
    EXPECT_FALSE(menu->ccTouchBegan(onButton, nullptr));
    EXPECT_TRUE(layer->calls.empty());
}

// The finger is still over the button at the release, so only the hiding can keep the click away.
// The second touch then gives the single click counted.
TEST_F(DelegateToLayerMenuTest, AMenuHiddenWhileAButtonIsHeldLetsGoAndTakesTouchesWhenShownAgain) {
    Ref<UITouch> touch = touchAt(120, 120);
    ASSERT_TRUE(menu->ccTouchBegan(touch, nullptr));
    menu->setVisible(false);
    menu->ccTouchEnded(touch, nullptr);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(item->isSelected());
    menu->setVisible(true);
    Ref<UITouch> next = touchAt(120, 120);
    ASSERT_TRUE(menu->ccTouchBegan(next, nullptr)) << "the menu is not stuck tracking the old touch";
    menu->ccTouchEnded(next, nullptr);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DelegateToLayerMenuTest, AGoneLayerIsSkipped) {
    // Drops the fixture's reference, and the drain releases any that the pool still holds, so the
    // layer is gone before the touch begins.
    layer = nullptr;
    pool_.drain();
    Ref<UITouch> touch = touchAt(120, 120);
    ASSERT_TRUE(menu->ccTouchBegan(touch, nullptr));
    moveTouch(touch, 300, 300);
    menu->ccTouchMoved(touch, nullptr);
    menu->ccTouchEnded(touch, nullptr);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(menu->layer(), nullptr);
}

// The multiplier cuts the alpha: 255 x 0.5 = 127.5 is stored as 127. Reading back divides again,
// 127 / 0.5 = 254, so a caller does not get back the exact 255 it set.
TEST_F(UtilityNodesTest, AlphaLimitedLayerAndSpriteScaleTheirOpacity) {
    Ref<CustomLayerColor> layer = CustomLayerColor::customLayerColorWithColor(ccc3(0, 0, 0), 0.5f, 200, 100);
    EXPECT_FLOAT_EQ(layer->contentSize().width, 200);
    EXPECT_FLOAT_EQ(layer->contentSize().height, 100);
    EXPECT_EQ(layer->squareColors()[0].a, 127) << "made at its maximum";
    layer->setOpacity(255);
    EXPECT_EQ(layer->squareColors()[0].a, 127);
    EXPECT_EQ(layer->squareColors()[3].a, 127);
    EXPECT_EQ(layer->opacity(), 254) << "read back after the cut";
    layer->setOpacity(0);
    EXPECT_EQ(layer->squareColors()[0].a, 0);
    EXPECT_EQ(layer->opacity(), 0);

    // The form with an end colour and a direction cuts its start opacity in the same way, to 127.
    Ref<CustomLayerColor> fading = CustomLayerColor::customLayerColorWithColor(
        ccc3(255, 255, 255), 0.5f, 50, 60, ccc4(0, 0, 0, 0), CGPointMake(0, -1));
    EXPECT_FLOAT_EQ(fading->contentSize().height, 60);
    EXPECT_EQ(fading->startOpacity(), 127);
    EXPECT_FLOAT_EQ(fading->alphaMultiplier(), 0.5f);

    CCTexture2D* texture = writeImage("dot.png", 8, 8);
    addFrame(texture, "Dot.png", CGRectMake(0, 0, 8, 8));
    Ref<CustomSprite> sprite = CustomSprite::spriteWithSpriteFrameName("Dot.png");
    EXPECT_FLOAT_EQ(sprite->alphaMultiplier(), 1.0f);
    sprite->setAlphaMultiplier(0.5f);
    sprite->setOpacity(255);
    // The qualified call skips the override of CustomSprite and reads the stored 127; the plain
    // call after it undoes the multiplier and gives 254.
    EXPECT_EQ(sprite->CCSprite::opacity(), 127);
    EXPECT_EQ(sprite->opacity(), 254);
}

} // namespace
