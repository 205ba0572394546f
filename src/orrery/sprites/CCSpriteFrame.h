#pragma once
// One named image of a sprite sheet: its rectangle in the texture, whether it is stored turned
// by a quarter turn, how it was trimmed (offset and untrimmed size) and the sheet's texture.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"
#include "orrery/textures/CCTexture2D.h"

#include <string>

class CCSpriteFrame : public Object {
  public:
    // Released when the current event ends.
    static Ref<CCSpriteFrame> frameWithTexture(CCTexture2D* texture, CGRect rect);
    static Ref<CCSpriteFrame> frameWithTexture(CCTexture2D* texture, CGRect rectInPixels, bool rotated,
                                               CGPoint offset, CGSize originalSize);
    // Owned by the caller.
    static Ref<CCSpriteFrame> create(CCTexture2D* texture, CGRect rect);
    static Ref<CCSpriteFrame> create(CCTexture2D* texture, CGRect rectInPixels, bool rotated, CGPoint offset,
                                     CGSize originalSize);

    CCSpriteFrame() = default;
    void initWithTexture(CCTexture2D* texture, CGRect rect);
    void initWithTexture(CCTexture2D* texture, CGRect rectInPixels, bool rotated, CGPoint offset,
                         CGSize originalSize);

    const CGRect& rect() const { return rect_; }
    void setRect(CGRect rect) { rect_ = rectInPixels_ = rect; }
    const CGRect& rectInPixels() const { return rectInPixels_; }
    void setRectInPixels(CGRect rect) { rect_ = rectInPixels_ = rect; }
    bool rotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    const CGPoint& offsetInPixels() const { return offsetInPixels_; }
    void setOffsetInPixels(CGPoint offset) { offsetInPixels_ = offset; }
    const CGSize& originalSizeInPixels() const { return originalSizeInPixels_; }
    void setOriginalSizeInPixels(CGSize size) { originalSizeInPixels_ = size; }
    CCTexture2D* texture() const { return texture_.get(); }
    void setTexture(CCTexture2D* texture) { texture_ = texture; }

    Ref<Object> copy() const override;
    std::string description() const override;

  private:
    CGRect rect_;
    CGRect rectInPixels_;
    bool rotated_ = false;
    CGPoint offsetInPixels_;
    CGSize originalSizeInPixels_;
    Ref<CCTexture2D> texture_;
};
