/*
 * Runs two scene changes as action sequences that onEnter starts and that end by calling the base
 * class's finish. The fade lays one colour layer over the scenes and calls hideOutShowIn while
 * that layer is opaque. The cross-fade first draws both scenes into textures, then lowers the
 * opacity of the outgoing picture alone. In both, the layer carries the tag kSceneFade, by which
 * onExit finds and removes it.
 */
#include "orrery/extras/transitions/CCTransitionFade.h"

#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/director/CCDirector.h"
#include "orrery/extras/nodes/CCRenderTexture.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/support/ccUtils.h"

Ref<CCTransitionFade> CCTransitionFade::transitionWithDuration(float duration, CCScene* scene,
                                                               ccColor3B color) {
    Ref<CCTransitionFade> made = makeRef<CCTransitionFade>();
    // A failed init gives null, so callers must test the result.
    if (!made->initWithDuration(duration, scene, color)) return nullptr;
    return ccAutoreleased(made);
}

Ref<CCTransitionFade> CCTransitionFade::transitionWithDuration(float duration, CCScene* scene) {
    return transitionWithDuration(duration, scene, ccColor3B{0, 0, 0});
}

bool CCTransitionFade::initWithDuration(float duration, CCScene* scene, ccColor3B color) {
    if (!CCTransitionScene::initWithDuration(duration, scene)) return false;
    color_ = {color.r, color.g, color.b, 0};
    return true;
}

void CCTransitionFade::onEnter() {
    CCTransitionScene::onEnter();
    Ref<CCLayerColor> layer = CCLayerColor::layerWithColor(color_);
    inScene_->setVisible(false);
    addChild(layer.get(), 2, kSceneFade);
    CCNode* f = getChildByTag(kSceneFade);
    // Each fade takes half of duration_: with 1.2 seconds the layer turns opaque by 0.6, the
    // scenes swap beneath it, and it clears by 1.2. The swap must stay between the two fades, or
    // it would be seen.
    f->runAction(
        CCSequence::actions(
            {CCFadeIn::actionWithDuration(duration_ / 2).get(),
             CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, CCTransitionScene::hideOutShowIn)).get(),
             CCFadeOut::actionWithDuration(duration_ / 2).get(),
             CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, CCTransitionScene::finish)).get()})
            .get());
}

void CCTransitionFade::onExit() {
    CCTransitionScene::onExit();
    removeChildByTag(kSceneFade, false);
}

void CCTransitionCrossFade::draw() {
    // Only the snapshots, which are children, show.
}

void CCTransitionCrossFade::onEnter() {
    CCTransitionScene::onEnter();
    CGSize size = CCDirector::sharedDirector()->winSize();
    Ref<CCLayerColor> layer = CCLayerColor::layerWithColor({0, 0, 0, 0});
    // Gives null only when the texture cannot be made. With a null scene, or when begin() fails,
    // the texture still comes back, but with no scene drawn into it.
    auto snapshot = [&](CCScene* scene) -> Ref<CCRenderTexture> {
        Ref<CCRenderTexture> texture =
            CCRenderTexture::renderTextureWithWidth(int(size.width), int(size.height));
        if (!texture) return nullptr;
        texture->sprite()->setAnchorPoint({0.5f, 0.5f});
        texture->setPosition({size.width / 2, size.height / 2});
        texture->setAnchorPoint({0.5f, 0.5f});
        if (texture->begin()) {
            if (scene) scene->visit();
            texture->end();
        }
        return texture;
    };
    Ref<CCRenderTexture> inTexture = snapshot(inScene_.get());
    Ref<CCRenderTexture> outTexture = snapshot(outScene_.get());
    Ref<CCCallFunc> finishCall =
        CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, CCTransitionScene::finish));
    if (!inTexture || !outTexture) {
        // No snapshots: swap plainly at the end.
        hideOutShowIn();
        // The scenes have already been swapped; the delay keeps the transition running for its
        // full duration_ before finish.
        runAction(
            CCSequence::actions({CCDelayTime::actionWithDuration(duration_).get(), finishCall.get()}).get());
        return;
    }
    // GL_ONE, GL_ONE adds the incoming picture to what is already drawn, so it relies on draw()
    // painting nothing underneath. The outgoing picture lies over it, weighted by its alpha, so
    // lowering that one opacity is enough to blend the two.
    inTexture->sprite()->setBlendFunc({GL_ONE, GL_ONE});
    outTexture->sprite()->setBlendFunc({GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
    layer->addChild(inTexture.get());
    layer->addChild(outTexture.get());
    inTexture->sprite()->setOpacity(255);
    outTexture->sprite()->setOpacity(255);
    outTexture->sprite()->runAction(
        CCSequence::actions(
            {CCFadeTo::actionWithDuration(duration_, 0).get(),
             CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, CCTransitionScene::hideOutShowIn)).get(),
             finishCall.get()})
            .get());
    addChild(layer.get(), 2, kSceneFade);
}

void CCTransitionCrossFade::onExit() {
    removeChildByTag(kSceneFade, false);
    CCTransitionScene::onExit();
}
