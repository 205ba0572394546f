/*
 * Feeds a ribbon with the world positions a moving node passes through. Set-up creates the ribbon
 * as a child and schedules update, which shifts the ribbon, adds a point when the node has gone
 * far enough, and then advances the ribbon. Texture and blending are passed on to the ribbon.
 */
#include "orrery/extras/nodes/CCMotionStreak.h"

#include "orrery/support/CGPointExtension.h"
#include "orrery/support/ccUtils.h"

Ref<CCMotionStreak> CCMotionStreak::streakWithFade(float fade, float minSeg, const std::string& image,
                                                   float width, float length, ccColor4B color) {
    auto streak = makeRef<CCMotionStreak>();
    if (!streak->initWithFade(fade, minSeg, image, width, length, color)) return nullptr;
    return ccAutoreleased(std::move(streak));
}

bool CCMotionStreak::initWithFade(float fade, float minSeg, const std::string& image, float width,
                                  float length, ccColor4B color) {
    segThreshold_ = minSeg;
    width_ = width;
    lastLocation_ = {0, 0};
    Ref<CCRibbon> ribbon = CCRibbon::ribbonWithWidth(width_, image, length, color, fade);
    if (!ribbon) return false;
    ribbon_ = ribbon.get();
    // The children must hold the ribbon before the local reference goes, as ribbon_ is a bare
    // pointer.
    addChild(ribbon_);
    schedule(CC_SCHEDULE_SELECTOR(this, CCMotionStreak::update), 0);
    return true;
}

void CCMotionStreak::update(float dt) {
    const CGPoint location = convertToWorldSpace(CGPoint{0, 0});
    ribbon_->setPosition(CGPoint{-location.x, -location.y});
    // The distance is from the last point added, not from the last frame, so slow movement adds
    // up. With a threshold of 3, a move of exactly 3 adds nothing.
    if (ccpLength(ccpSub(lastLocation_, location)) > segThreshold_) {
        ribbon_->addPointAt(location, width_);
        lastLocation_ = location;
    }
    ribbon_->update(dt);
}

void CCMotionStreak::setTexture(CCTexture2D* texture) {
    if (ribbon_) ribbon_->setTexture(texture);
}

ccBlendFunc CCMotionStreak::blendFunc() const {
    return ribbon_ ? ribbon_->blendFunc() : ccBlendFunc{0, 0};
}

void CCMotionStreak::setBlendFunc(ccBlendFunc blendFunc) {
    if (ribbon_) ribbon_->setBlendFunc(blendFunc);
}
