/*
 * Builds, copies and describes sprite frames. The short initWithTexture and both create forms lead
 * to the five-argument initWithTexture, the one place here that fills the fields; the short form
 * passes on a frame that is neither turned nor trimmed. create hands the caller its own reference,
 * while frameWithTexture wraps the result of create for release when the current event ends.
 */
#include "orrery/sprites/CCSpriteFrame.h"

#include "foundation/Text.h"
#include "orrery/support/ccUtils.h"

Ref<CCSpriteFrame> CCSpriteFrame::create(CCTexture2D* texture, CGRect rect) {
    auto frame = makeRef<CCSpriteFrame>();
    frame->initWithTexture(texture, rect);
    return frame;
}

Ref<CCSpriteFrame> CCSpriteFrame::create(CCTexture2D* texture, CGRect rectInPixels, bool rotated,
                                         CGPoint offset, CGSize originalSize) {
    auto frame = makeRef<CCSpriteFrame>();
    frame->initWithTexture(texture, rectInPixels, rotated, offset, originalSize);
    return frame;
}

Ref<CCSpriteFrame> CCSpriteFrame::frameWithTexture(CCTexture2D* texture, CGRect rect) {
    Ref<CCSpriteFrame> frame = create(texture, rect);
    return ccAutoreleased(std::move(frame));
}

Ref<CCSpriteFrame> CCSpriteFrame::frameWithTexture(CCTexture2D* texture, CGRect rectInPixels, bool rotated,
                                                   CGPoint offset, CGSize originalSize) {
    Ref<CCSpriteFrame> frame = create(texture, rectInPixels, rotated, offset, originalSize);
    return ccAutoreleased(std::move(frame));
}

void CCSpriteFrame::initWithTexture(CCTexture2D* texture, CGRect rect) {
    initWithTexture(texture, rect, false, CGPointZero, rect.size);
}

void CCSpriteFrame::initWithTexture(CCTexture2D* texture, CGRect rectInPixels, bool rotated, CGPoint offset,
                                    CGSize originalSize) {
    texture_ = texture;
    // Both rectangles take the same value, as in the header's setters, so rect() and
    // rectInPixels() agree.
    rect_ = rectInPixels_ = rectInPixels;
    rotated_ = rotated;
    offsetInPixels_ = offset;
    originalSizeInPixels_ = originalSize;
}

// The new frame has its own rectangle, offset, size and flag but refers to the same texture
// object.
Ref<Object> CCSpriteFrame::copy() const {
    return create(texture_.get(), rectInPixels_, rotated_, offsetInPixels_, originalSizeInPixels_);
}

// A frame without a texture prints 0 as its texture name.
std::string CCSpriteFrame::description() const {
    return Text::format("<%s = %08X | TextureName=%d, Rect = (%.2f,%.2f,%.2f,%.2f)> rotated:%d",
                        "CCSpriteFrame", unsigned(reinterpret_cast<uintptr_t>(this)),
                        texture_ ? int(texture_->name()) : 0, double(rect_.origin.x), double(rect_.origin.y),
                        double(rect_.size.width), double(rect_.size.height), int(rotated_));
}
