#include "orrery/nodes/CCScene.h"

#include "orrery/director/CCDirector.h"

Ref<CCScene> CCScene::node() {
    return makeAutoreleased<CCScene>();
}

CCScene::CCScene() {
    setIsRelativeAnchorPoint(false);
    // Set directly: the content-size setter below computes the anchor point in pixels.
    anchorPoint_ = CGPoint{0.5f, 0.5f};
    setContentSize(CCDirector::hasSharedDirector() ? CCDirector::sharedDirector()->winSize() : CGSizeZero);
}
