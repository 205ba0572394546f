// Radial and bar progress timers over one picture, each filling again and again.
#include "ExtrasDemoSupport.h"

#include "orrery/actions/CCActionInterval.h"
#include "orrery/director/CCDirector.h"
#include "orrery/extras/nodes/CCProgressTimer.h"
#include "orrery/nodes/CCScene.h"

Ref<CCScene> makeProgressTimersScene() {
    Ref<CCScene> scene = CCScene::node();
    CGSize win = CCDirector::sharedDirector()->winSize();
    Ref<CCRenderTexture> picture = ExtrasDemo::pictureTexture({240, 240}, 4, "progress", 30);
    if (!picture) return scene;
    // Kept alive by the scene, which holds the texture's sprite through the node.
    picture->setVisible(false);
    scene->addChild(picture.get());
    const char* names[] = {"radial CCW",        "radial CW",         "bar left to right",
                           "bar right to left", "bar bottom to top", "bar top to bottom"};
    for (int type = 0; type < 6; ++type) {
        Ref<CCProgressTimer> timer = CCProgressTimer::progressWithTexture(picture->texture());
        // The render texture keeps its picture bottom row first.
        timer->sprite()->setFlipY(true);
        timer->setType(type);
        CGPoint at = {win.width * (0.18f + 0.32f * float(type % 3)), win.height * (type < 3 ? 0.68f : 0.26f)};
        timer->setPosition(at);
        timer->setPercentage(35 + 10 * float(type));
        Ref<CCFiniteTimeAction> fill = CCSequence::actions(
            {CCProgressTo::actionWithDuration(2.5f, 100).get(), CCDelayTime::actionWithDuration(0.5f).get()});
        timer->runAction(CCRepeatForever::actionWithAction(static_cast<CCActionInterval*>(fill.get())).get());
        scene->addChild(timer.get());
        if (auto label = CCLabelTTF::labelWithString(names[type], DemoAssets::kTrueTypeFont, 18)) {
            label->setPosition({at.x, at.y - 140});
            scene->addChild(label.get());
        }
    }
    return scene;
}
