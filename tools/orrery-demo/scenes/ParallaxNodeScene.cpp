// A parallax node swinging left and right over three rows of blocks: the far row moves at a
// tenth of its speed, the middle one at half, the near one with it; a fourth row never moves.
#include "DemoAssets.h"

#include "orrery/director/CCDirector.h"
#include "orrery/extras/nodes/CCParallaxNode.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/text/CCLabelTTF.h"

#include <cmath>

namespace {
// A row of blocks `spacing` apart, `count` of them, of one colour.
Ref<CCNode> row(ccColor4B color, float width, float height, float spacing, int count) {
    Ref<CCNode> node = CCNode::node();
    for (int i = 0; i < count; ++i) {
        auto block =
            CCLayerColor::layerWithColor(color, width, height * (0.6f + 0.4f * float((i * 7) % 5) / 4));
        block->setPosition(CGPoint{float(i) * spacing, 0});
        node->addChild(block);
    }
    return node;
}

class SwingingParallax : public CCParallaxNode {
  public:
    void onEnter() override {
        CCParallaxNode::onEnter();
        scheduleUpdate();
    }
    void update(float dt) override {
        time_ += dt;
        setPosition(CGPoint{-400 + 300 * std::sin(time_ * 0.8f), 0});
    }

  private:
    float time_ = 0;
};
} // namespace

Ref<CCScene> makeParallaxNodeScene() {
    Ref<CCScene> scene = CCScene::node();
    const CGSize size = CCDirector::sharedDirector()->winSize();
    scene->addChild(CCLayerColor::layerWithColor(ccc4(120, 170, 220, 255)));
    auto parallax = makeRef<SwingingParallax>();
    parallax->addChild(row(ccc4(90, 110, 160, 255), 140, 420, 220, 12), 0, CGPoint{0.1f, 1}, CGPoint{0, 120});
    parallax->addChild(row(ccc4(60, 80, 120, 255), 90, 300, 160, 16), 1, CGPoint{0.5f, 1}, CGPoint{0, 80});
    parallax->addChild(row(ccc4(30, 40, 60, 255), 50, 200, 110, 24), 2, CGPoint{1, 1}, CGPoint{0, 40});
    parallax->addChild(row(ccc4(200, 90, 60, 255), 30, 60, 300, 4), 3, CGPoint{0, 0}, CGPoint{120, 0});
    scene->addChild(parallax);
    if (auto label = CCLabelTTF::labelWithString("parallax node: ratios 0.1, 0.5, 1 and 0 (red, fixed)",
                                                 DemoAssets::kTrueTypeFont, 18)) {
        label->setPosition(CGPoint{size.width / 2, size.height - 24});
        scene->addChild(label);
    }
    return scene;
}
