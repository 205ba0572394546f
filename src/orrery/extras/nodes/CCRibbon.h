#pragma once
// A textured band along a path of points: every added point gives a pair of edge vertices across
// the direction of travel, the texture repeats along the band by distance travelled, and each
// pair fades out a fixed time after it was added. Points live in segments of 50 pairs that are
// recycled once they have faded. The owner advances the ribbon's time with update().
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/support/ccTypes.h"
#include "orrery/textures/CCTexture2D.h"

#include <GLES/gl.h>

#include <cstdint>
#include <string>
#include <vector>

inline constexpr uint32_t kCCRibbonSegmentPairs = 50;

class CCRibbonSegment : public Object {
  public:
    CCRibbonSegment() { reset(); }
    void reset();
    // Draws the unfaded pairs at time `now`; a fade time of 0 never fades.
    void draw(float now, float fadeTime, ccColor4B color);
    std::string description() const override;

    GLfloat verts[kCCRibbonSegmentPairs * 6] = {};
    GLfloat coords[kCCRibbonSegmentPairs * 4] = {};
    GLubyte colors[kCCRibbonSegmentPairs * 8] = {};
    float creationTime[kCCRibbonSegmentPairs] = {};
    bool finished = false;
    uint32_t end = 0;
    uint32_t begin = 0;
};

class CCRibbon : public CCNode, public CCTextureProtocol {
  public:
    // Released when the current event ends. The image must have power-of-two sides (the band
    // repeats it); a texture length of 0 never repeats it along the band.
    static Ref<CCRibbon> ribbonWithWidth(float width, const std::string& image, float length, ccColor4B color,
                                         float fade);
    CCRibbon() = default;
    ~CCRibbon() override;
    bool initWithWidth(float width, const std::string& image, float length, ccColor4B color, float fade);

    void addPointAt(CGPoint location, float width);
    void update(float dt) override;
    void draw() override;

    CCTexture2D* texture() const override { return texture_.get(); }
    void setTexture(CCTexture2D* texture) override;
    ccBlendFunc blendFunc() const override { return blendFunc_; }
    void setBlendFunc(ccBlendFunc blendFunc) override { blendFunc_ = blendFunc; }
    ccColor4B color() const { return color_; }
    void setColor(ccColor4B color) { color_ = color; }
    float textureLength() const { return textureLength_; }
    void setTextureLength(float length) { textureLength_ = length; }

    static CGPoint rotatePoint(CGPoint point, float rotation);
    static float sideOfLine(CGPoint p, CGPoint l1, CGPoint l2);

    const std::vector<Ref<CCRibbonSegment>>& segments() const { return segments_; }
    const std::vector<Ref<CCRibbonSegment>>& deletedSegments() const { return deletedSegments_; }
    float currentTime() const { return curTime_; }

  private:
    std::vector<Ref<CCRibbonSegment>> segments_;
    std::vector<Ref<CCRibbonSegment>> deletedSegments_;
    CGPoint lastPoint1_;
    CGPoint lastPoint2_;
    CGPoint lastLocation_;
    float texVPos_ = 0;
    float curTime_ = 0;
    float fadeTime_ = 0;
    float delta_ = 0;
    float lastWidth_ = 0;
    bool pastFirstPoint_ = false;
    Ref<CCTexture2D> texture_;
    float textureLength_ = 0;
    ccColor4B color_;
    ccBlendFunc blendFunc_{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
};
