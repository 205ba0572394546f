#pragma once
// A node that shows part of a sprite's texture by a percentage: a radial sweep about the anchor
// from the top middle (counter-clockwise or clockwise), or a bar growing from one edge. The
// sprite only lends its texture, colour, opacity, flips and blend pair; it is never drawn.
//
// The geometry is rebuilt in full whenever the sprite's colour, opacity or flips, or the timer's
// anchor point, changed since it was built, so such changes always show.
#include "orrery/actions/CCActionInterval.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/support/ccTypes.h"

#include <string>
#include <vector>

enum CCProgressTimerType {
    kCCProgressTimerTypeRadialCCW = 0,
    kCCProgressTimerTypeRadialCW = 1,
    kCCProgressTimerTypeHorizontalBarLR = 2,
    kCCProgressTimerTypeHorizontalBarRL = 3,
    kCCProgressTimerTypeVerticalBarBT = 4,
    kCCProgressTimerTypeVerticalBarTB = 5,
};

class CCProgressTimer : public CCNode {
  public:
    // None when the image cannot be had.
    static Ref<CCProgressTimer> progressWithFile(const std::string& file);
    static Ref<CCProgressTimer> progressWithTexture(CCTexture2D* texture);
    explicit CCProgressTimer(CCTexture2D* texture);

    int type() const { return type_; }
    void setType(int type);
    float percentage() const { return percentage_; }
    // Clamped to 0..100; the stored value again changes nothing.
    void setPercentage(float percentage);
    CCSprite* sprite() const { return sprite_.get(); }
    void setSprite(CCSprite* sprite);
    void setAnchorPoint(CGPoint point) override;

    void draw() override;

    // The geometry, for tests and the transitions: none before the first build.
    const std::vector<ccV2F_C4B_T2F>& vertexData() const { return vertexData_; }
    int vertexDataCount() const { return int(vertexData_.size()); }

    ccVertex2F vertexFromTexCoord(CGPoint texCoord) const;
    CGPoint boundaryTexCoord(int index) const;

  private:
    struct Appearance {
        ccColor3B color;
        GLubyte opacity;
        bool flipX, flipY;
        CGPoint anchor;
        bool operator==(const Appearance& other) const {
            return color.r == other.color.r && color.g == other.color.g && color.b == other.color.b &&
                   opacity == other.opacity && flipX == other.flipX && flipY == other.flipY &&
                   anchor.x == other.anchor.x && anchor.y == other.anchor.y;
        }
    };
    Appearance currentAppearance() const;
    void refreshIfChanged();
    void freeVertices();
    void updateProgress();
    void updateRadial();
    void updateBar();
    void updateColor();
    void mirror(ccV2F_C4B_T2F& vertex) const;
    void place(ccV2F_C4B_T2F& vertex, CGPoint texCoord) const;

    int type_ = kCCProgressTimerTypeRadialCCW;
    float percentage_ = 0;
    Ref<CCSprite> sprite_;
    std::vector<ccV2F_C4B_T2F> vertexData_;
    Appearance builtWith_{};
};

// Moves a progress timer's percentage from its present value to a target; a timer at exactly
// 100 starts again from 0.
class CCProgressTo : public CCActionInterval {
  public:
    static Ref<CCProgressTo> actionWithDuration(float duration, float percent);
    CCProgressTo(float duration, float percent) : CCActionInterval(duration), to_(percent) {}
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;

  private:
    float to_;
    float from_ = 0;
};

class CCProgressFromTo : public CCActionInterval {
  public:
    static Ref<CCProgressFromTo> actionWithDuration(float duration, float from, float to);
    CCProgressFromTo(float duration, float from, float to)
        : CCActionInterval(duration), to_(to), from_(from) {}
    Ref<Object> copy() const override;
    Ref<CCFiniteTimeAction> reverse() const override;
    void update(float t) override;
    float from() const { return from_; }
    float to() const { return to_; }

  private:
    float to_;
    float from_;
};
