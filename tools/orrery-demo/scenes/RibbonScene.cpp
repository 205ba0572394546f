// A ribbon fed with points along a curve, and a motion streak that follows a dragged finger or
// mouse (and a looping path while nothing touches the window): both fade out behind their head.
#include "DemoAssets.h"

#include "orrery/director/CCDirector.h"
#include "orrery/extras/nodes/CCMotionStreak.h"
#include "orrery/extras/nodes/CCRibbon.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/text/CCLabelTTF.h"
#include "platform/window/TouchSet.h"
#include "platform/window/UITouch.h"

#include <cmath>

namespace {
// Draws two fading trails from one running clock. The constructor builds the background, the
// ribbon, the streak and the caption, then asks for touches and updates. Each update ages the
// ribbon and gives it a new head point, and moves the streak along its own path unless a touch is
// leading it. The touch handlers all go through one helper, which sets the flag that update reads.
// Either trail may be null if it could not be made, so each use checks first.
class RibbonLayer : public CCLayer {
  public:
    RibbonLayer() {
        size_ = CCDirector::sharedDirector()->winSize();
        addChild(CCLayerColor::layerWithColor(ccc4(16, 20, 36, 255)));
        const std::string image = DemoAssets::path("band.png");
        ribbon_ = CCRibbon::ribbonWithWidth(28, image, 48, ccc4(120, 200, 255, 255), 1.5f);
        if (ribbon_) addChild(ribbon_);
        streak_ = CCMotionStreak::streakWithFade(0.8f, 6, image, 36, 64, ccc4(255, 170, 60, 255));
        if (streak_) addChild(streak_);
        if (auto label = CCLabelTTF::labelWithString(
                "ribbon (blue) and motion streak (orange): drag to lead the streak",
                DemoAssets::kTrueTypeFont, 18)) {
            label->setPosition(CGPoint{size_.width / 2, 24});
            addChild(label, 5);
        }
        setIsTouchEnabled(true);
        scheduleUpdate();
    }

    void update(float dt) override {
        time_ += dt;
        if (ribbon_) {
            // The ribbon is aged by hand here, before its new point goes in; the streak gets no
            // such call.
            ribbon_->update(dt);
            const float t = time_ * 1.3f;
            // The height swings twice for each swing across, which makes a figure of eight between
            // 0.1 and 0.5 of the width. The streak's own path keeps to 0.54 to 0.9, so the two
            // curves stay apart.
            ribbon_->addPointAt(CGPoint{size_.width * (0.3f + 0.2f * std::sin(t)),
                                        size_.height * (0.5f + 0.3f * std::sin(2 * t))},
                                28);
        }
        if (streak_ && !touching_) {
            const float t = time_ * 1.7f;
            streak_->setPosition(CGPoint{size_.width * (0.72f + 0.18f * std::cos(t)),
                                         size_.height * (0.5f + 0.3f * std::sin(3 * t))});
        }
    }

    void ccTouchesBegan(const TouchSet& touches, UIEvent*) override { follow(touches, true); }
    void ccTouchesMoved(const TouchSet& touches, UIEvent*) override { follow(touches, true); }
    void ccTouchesEnded(const TouchSet& touches, UIEvent*) override { follow(touches, false); }
    void ccTouchesCancelled(const TouchSet& touches, UIEvent*) override { follow(touches, false); }

  private:
    // The flag is set before the early return, so it is right even when there is no touch or no
    // streak to move. On release the streak goes to the last touch point, and the next update puts
    // it back on its path, where the clock has meanwhile run on.
    void follow(const TouchSet& touches, bool down) {
        touching_ = down;
        UITouch* touch = touches.anyObject();
        if (!touch || !streak_) return;
        // In the layer's units, which a double-density screen scales up.
        streak_->setPosition(convertTouchToNodeSpace(touch));
    }

    CGSize size_;
    Ref<CCRibbon> ribbon_;
    Ref<CCMotionStreak> streak_;
    float time_ = 0;
    bool touching_ = false;
};
} // namespace

Ref<CCScene> makeRibbonScene() {
    Ref<CCScene> scene = CCScene::node();
    scene->addChild(makeRef<RibbonLayer>());
    return scene;
}
