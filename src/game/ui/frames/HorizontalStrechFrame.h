#pragma once
// A picture that stretches horizontally without distorting its ends: left, centre and right
// pieces of one image (sprite frames named prefix + "Left.png", "Center.png", "Right.png"),
// scaled to the node's height, the centre filling the width between the ends. One batch draw.
#include "orrery/nodes/CCRGBAProtocol.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteBatchNode.h"

#include <string>

namespace pello {

class HorizontalStrechFrame : public CCSpriteBatchNode, public CCRGBAProtocol {
  public:
    enum Tag { kLeft = 0, kCenter = 2, kRight = 4 };

    // Cuts the named frame at leftX and rightX (texture pixels from its left edge) into three
    // frames registered as name-without-extension + "Left.png" / "Center.png" / "Right.png";
    // answers the name without extension, or empty (logged) when the frame is unknown or rotated.
    static std::string splitFrame(const std::string& frameName, float leftX, float rightX);

    static Ref<HorizontalStrechFrame> horizontalStrechFrameWithPrefix(const std::string& prefix);
    void initWithPrefix(const std::string& prefix);

    void setupPosition(CGPoint position, CGPoint anchorPoint, CCNode* parent, CGSize size, int z = 0);
    void setupFromHorizontalStrechFrame(HorizontalStrechFrame* other);
    void createSprites();
    void positionSprites();
    // Lays out the pieces of a picture of `size` as positionSprites does, in the picture's own
    // space: the ends scaled to its height, the centre filling the width between them, or hidden
    // when the ends alone are wider (each end then taking half). Any piece may be missing. For
    // pieces that are drawn by another batch (a tower's) and never need a frame node of their own.
    static void layoutPieces(CCSprite* left, CCSprite* center, CCSprite* right, CGSize size);

    CCSprite* leftSprite() const;
    CCSprite* centerSprite() const;
    CCSprite* rightSprite() const;
    void setLeftSprite(CCSprite* sprite) { replaceSprite(kLeft, sprite); }
    void setCenterSprite(CCSprite* sprite) { replaceSprite(kCenter, sprite); }
    void setRightSprite(CCSprite* sprite) { replaceSprite(kRight, sprite); }

    ccColor3B color() const override;
    void setColor(ccColor3B color) override;
    GLubyte opacity() const override;
    void setOpacity(GLubyte opacity) override;
    void setFlipX(bool flip);
    void setFlipY(bool flip);

    const std::string& prefix() const { return imgPrefix_; }

  private:
    void replaceSprite(int tag, CCSprite* sprite);

    std::string imgPrefix_;
};

} // namespace pello
