// Drawn views in a controller's view: the overlay host draws their colours and pictures over the
// scene at their frames (pictures stretched to them), fades them with the root's alpha, shows a
// control's pressed picture while a touch is on it, acts on a tap that ends on it, and keeps every
// touch from the game while a swallowing tree is up.
#include "orrery/LayerTestStage.h"

#include "foundation/events/RunLoop.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/overlay/OverlayHost.h"
#include "platform/system/MainQueue.h"
#include "platform/views/UIDrawnView.h"
#include "platform/views/UIViewController.h"
#include "platform/views/UIWindow.h"

namespace {
class ClaimingHandler : public Object, public CCTargetedTouchDelegate {
  public:
    bool ccTouchBegan(UITouch*, UIEvent*) override {
        ++began;
        return true;
    }
    int began = 0;
};

// A 4 x 2 picture of one colour, another when pressed.
class SolidView : public UIDrawnView {
  public:
    SolidView(CGRect frame, uint8_t red, uint8_t blue) : UIDrawnView(frame), red_(red), blue_(blue) {}
    Picture drawPicture(float, bool pressed) override {
        Picture p{4, 2, {}};
        for (int i = 0; i < 8; ++i)
            p.rgba.insert(p.rgba.end(), {pressed ? uint8_t(255) : red_, pressed ? uint8_t(255) : uint8_t(0),
                                         pressed ? uint8_t(0) : blue_, 255});
        return p;
    }
    bool hasPressedPicture() const override { return true; }

  private:
    uint8_t red_, blue_;
};
} // namespace

class OverlayDrawnTreeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!stage.ready()) GTEST_SKIP() << "no headless GL context: " << stage.error();
        CCTouchDispatcher::sharedDispatcher()->addTargetedDelegate(game.get(), -128, true);
        stage.scene()->addChild(CCLayerColor::layerWithColor(ccc4(0, 200, 0, 255), 1024, 768).get());
    }
    void frame() {
        AutoreleasePool event;
        MainQueue::pump();
        stage.drawFrame();
        OverlayHost::shared()->advanceFrame();
        stage.drawOver(OverlayHost::shared());
    }
    // Scene coordinates from a view point (top-left origin).
    static CGPoint scene(float x, float y) { return CGPointMake(x, 768 - y); }

    LayerTestStage stage;
    AutoreleasePool pool;
    Ref<ClaimingHandler> game = makeRef<ClaimingHandler>();
};

TEST_F(OverlayDrawnTreeTest, ATreeIsDrawnAtItsFramesFadesWithItsRootAndItsControlsAct) {
    Ref<UIDrawnView> root = makeRef<UIDrawnView>(CGRectMake(0, 0, 1024, 768));
    root->setBackgroundColor(0, 0, 0, 0.5f);
    root->setSwallowsTouches(true);
    Ref<UIDrawnView> panel = makeRef<UIDrawnView>(CGRectMake(100, 100, 400, 300));
    Ref<SolidView> button =
        makeRef<SolidView>(CGRectMake(50, 60, 200, 100), 200, 30); // at 150, 160 on screen
    int taps = 0;
    button->setTouchUpInside([&taps] { ++taps; });
    panel->addSubview(button.get());
    root->addSubview(panel.get());
    UIWindow::keyWindow()->rootViewController()->view()->addSubview(root.get());
    frame();

    EXPECT_NEAR(stage.pixel(20, 20).g, 100, 3) << "the scene dimmed by half";
    ccColor4B face = stage.pixel(int(scene(240, 250).x), int(scene(240, 250).y));
    EXPECT_EQ(face.r, 200) << "the picture stretched over the button's frame";
    EXPECT_EQ(face.b, 30);
    ccColor4B outside = stage.pixel(int(scene(360, 250).x), int(scene(360, 250).y));
    EXPECT_NEAR(outside.g, 100, 3) << "nothing drawn beside the button";

    // Pressed while the touch is on it; a tap beside it reaches neither it nor the game.
    Ref<UITouch> touch = stage.touchAtScene(scene(200, 200));
    stage.began(touch.get());
    frame();
    face = stage.pixel(int(scene(240, 250).x), int(scene(240, 250).y));
    EXPECT_EQ(face.g, 255) << "the pressed picture";
    stage.ended(touch.get());
    EXPECT_EQ(taps, 1);
    Ref<UITouch> beside = stage.touchAtScene(scene(800, 600));
    stage.began(beside.get());
    stage.ended(beside.get());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(game->began, 0) << "the game gets no touch under the tree";

    // The root's alpha fades every part; a hidden view is left out.
    root->setAlpha(0.5f);
    button->setHidden(true);
    frame();
    EXPECT_NEAR(stage.pixel(20, 20).g, 150, 3);
    EXPECT_NEAR(stage.pixel(int(scene(240, 250).x), int(scene(240, 250).y)).g, 150, 3);

    root->removeFromSuperview();
    frame();
    EXPECT_FALSE(OverlayHost::shared()->isShowingAnything());
    Ref<UITouch> again = stage.touchAtScene(scene(800, 600));
    stage.began(again.get());
    EXPECT_EQ(game->began, 1) << "touches reach the game again";
}
