// Sprites turned by orbit cameras: about the vertical axis, the horizontal axis and a diagonal.
#include "ExtrasDemoSupport.h"

#include "orrery/actions/CCActionInterval.h"
#include "orrery/director/CCDirector.h"
#include "orrery/extras/grids/CCActionCamera.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCSprite.h"

Ref<CCScene> makeOrbitCameraScene() {
    Ref<CCScene> scene = CCScene::node();
    CGSize win = CCDirector::sharedDirector()->winSize();
    const float azimuths[] = {0, 90, 45};
    const char* names[] = {"about y", "about x", "diagonal"};
    for (int k = 0; k < 3; ++k) {
        Ref<CCRenderTexture> picture = ExtrasDemo::pictureTexture({260, 180}, k + 1, names[k], 28);
        if (!picture) continue;
        Ref<CCSprite> sprite = CCSprite::spriteWithTexture(picture->texture());
        sprite->setFlipY(true);
        sprite->setPosition({win.width * (0.2f + 0.3f * float(k)), win.height / 2});
        // A quarter of a turn already at the start, so a first frame shows it turned.
        Ref<CCOrbitCamera> orbit = CCOrbitCamera::actionWithDuration(4, 1, 0, 30, 360, azimuths[k], 0);
        sprite->runAction(CCRepeatForever::actionWithAction(orbit.get()).get());
        scene->addChild(sprite.get());
    }
    return scene;
}
