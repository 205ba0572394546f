#pragma once
// One of the nine places of a framed sprite. Never drawn itself: its quad (texture coordinates,
// colour, opacity) is copied into the owner's atlas once per repetition.
#include "orrery/sprites/CCSprite.h"

class CCTextureAtlas;

namespace pello {

class FramedSprite;

class FramedSpriteTile : public CCSprite {
  public:
    // The owner is not held: it holds its tiles.
    static Ref<FramedSpriteTile> tileWithFramedSprite(FramedSprite* owner);
    FramedSpriteTile();

    CGSize repetitionSize() const { return repetition_; }
    void setRepetitionSize(CGSize repetition);
    CGSize realRepetitionSize() const { return realReps_; }
    CGSize scales() const { return scales_; }
    bool allowVerticalScale() const { return allowVerticalScale_; }
    void setAllowVerticalScale(bool allow) { allowVerticalScale_ = allow; }
    bool allowHorizontalScale() const { return allowHorizontalScale_; }
    void setAllowHorizontalScale(bool allow) { allowHorizontalScale_ = allow; }

    // Writes one quad per repetition from `index`; answers the number written.
    int populateAtlas(CCTextureAtlas* atlas, int index);
    void setColor(ccColor3B color) override;
    void setOpacity(GLubyte opacity) override;

  private:
    CGSize repetition_;
    CGSize realReps_;
    CGSize scales_ = CGSizeMake(1, 1);
    FramedSprite* framedSprite_ = nullptr;
    int startIndex_ = 0;
    int written_ = 0;
    bool allowVerticalScale_ = false;
    bool allowHorizontalScale_ = false;
};

} // namespace pello
