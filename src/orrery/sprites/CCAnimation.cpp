/*
 * Builds and edits the frame list, name and delay that an animating action reads. The static
 * makers go through one helper, which initialises a new object with an empty name, a zero delay or
 * no frames for whatever the caller left out. Frames can then be added one at a time, from a
 * sprite frame, an image file or a part of a texture.
 */
#include "orrery/sprites/CCAnimation.h"

#include "foundation/Text.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/support/CCArray.h"
#include "orrery/support/ccUtils.h"
#include "orrery/textures/CCTextureCache.h"

namespace {
Ref<CCAnimation> made(const std::string& name, float delay, CCArray* frames) {
    auto animation = makeRef<CCAnimation>();
    animation->initWithName(name, delay, frames);
    return ccAutoreleased(std::move(animation));
}
} // namespace

Ref<CCAnimation> CCAnimation::animation() {
    return made("", 0, nullptr);
}
Ref<CCAnimation> CCAnimation::animationWithFrames(CCArray* frames) {
    return made("", 0, frames);
}
Ref<CCAnimation> CCAnimation::animationWithFrames(CCArray* frames, float delay) {
    return made("", delay, frames);
}
Ref<CCAnimation> CCAnimation::animationWithName(const std::string& name) {
    return made(name, 0, nullptr);
}
Ref<CCAnimation> CCAnimation::animationWithName(const std::string& name, CCArray* frames) {
    return made(name, 0, frames);
}
Ref<CCAnimation> CCAnimation::animationWithName(const std::string& name, float delay) {
    return made(name, delay, nullptr);
}
Ref<CCAnimation> CCAnimation::animationWithName(const std::string& name, float delay, CCArray* frames) {
    return made(name, delay, frames);
}

// Starting with an empty array lets addFrame work on an animation that was never initialised with
// frames.
CCAnimation::CCAnimation() : frames_(CCArray::create()) {}

CCAnimation::~CCAnimation() = default;

void CCAnimation::initWithName(const std::string& name, float delay, CCArray* frames) {
    name_ = name;
    delay_ = delay;
    // A null list becomes an empty array, so the makers without frames can pass null.
    frames_ = frames ? CCArray::createWithArray(frames) : CCArray::create();
}

// Keeps the caller's own array, so frames added through either side show on both.
void CCAnimation::setFrames(CCArray* frames) {
    frames_ = frames;
}

void CCAnimation::addFrame(CCSpriteFrame* frame) {
    frames_->addObject(frame);
}

void CCAnimation::addFrameWithFilename(const std::string& filename) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(filename);
    // An image that does not load still adds a frame, with a zero rect, so the frame count stays
    // as the caller expects.
    CGRect rect = CGRectZero;
    if (texture) rect.size = texture->contentSize();
    addFrame(CCSpriteFrame::frameWithTexture(texture, rect));
}

void CCAnimation::addFrameWithTexture(CCTexture2D* texture, CGRect rect) {
    addFrame(CCSpriteFrame::frameWithTexture(texture, rect));
}

std::string CCAnimation::description() const {
    return Text::format("<%s = %08X | frames=%d, delay:%f>", "CCAnimation",
                        unsigned(reinterpret_cast<uintptr_t>(this)), int(frames_ ? frames_->count() : 0),
                        double(delay_));
}
