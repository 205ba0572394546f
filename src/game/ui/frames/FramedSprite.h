#pragma once
// A nine-slice frame: four corners drawn once, four edges and a centre repeated a whole number of
// times (or stretched) to reach a requested size, all from one texture in one draw call through
// the frame's own atlas. Made from a description dictionary (see FramedSpriteCache).
#include "foundation/objects/Dictionary.h"
#include "game/ui/frames/FramedSpriteTile.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/nodes/CCRGBAProtocol.h"
#include "orrery/textures/CCTextureAtlas.h"

#include <string>

namespace pello {

class FramedSprite : public CCNode, public CCRGBAProtocol {
  public:
    // "Bottom_Left" ... "Top_Right": the vertical word, "_", the horizontal word.
    static std::string placeToString(int horizontal, int vertical);
    // Why the description cannot make a framed sprite (logged by the callers), or empty when it can.
    static std::string checkDictionary(const Dictionary* description);

    // Nothing (logged) for a description that is not in the expected form or whose texture or
    // frames are missing.
    static Ref<FramedSprite> framedSpriteWithDictionary(const Dictionary* description);
    static Ref<FramedSprite> framedSpriteWithContentsOfFile(const std::string& name);
    FramedSprite() = default;
    ~FramedSprite() override;
    bool initWithDictionary(const Dictionary* description);

    // Lays the frame out for the size; answers the size obtained. Preference 0 rounds the middle
    // pieces down, 1 to the nearest, 2 nearly always up.
    CGSize requestSize(CGSize size, int preference);
    static int calAproximatedSize(float length, int preference, float unit);
    CGSize calcSizeForRepetition(CGSize repetitions, int preference);

    void draw() override;
    void visit() override;
    CCTexture2D* texture() const { return atlas_ ? atlas_->texture() : nullptr; }
    CCTextureAtlas* atlas() const { return atlas_.get(); }
    int frameCount() const { return frameCount_; }
    FramedSpriteTile* tile(int horizontal, int vertical) const {
        return placeSprites_[horizontal][vertical].get();
    }

    ccColor3B color() const override { return color_; }
    void setColor(ccColor3B color) override;
    GLubyte opacity() const override { return opacity_; }
    void setOpacity(GLubyte opacity) override;

  private:
    Ref<FramedSpriteTile> placeSprites_[3][3];
    Ref<CCTextureAtlas> atlas_;
    int frameCount_ = 0;
    ccColor3B color_ = ccc3(255, 255, 255);
    GLubyte opacity_ = 255;
    bool allowVerticalScale_ = false;
    bool allowHorizontalScale_ = false;
};

} // namespace pello
