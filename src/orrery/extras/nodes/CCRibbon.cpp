/*
 * Draws a textured band through a run of points, whose older end can fade away. addPointAt turns a
 * point into a left and a right vertex and appends the pair to the last segment, a triangle strip
 * of limited size; draw then sends the segments out in order. update must advance the clock for
 * the band to fade, since creation times and ages both come from curTime_. A segment marks itself
 * finished while drawing, and a later addPointAt moves it to a pool that new segments are taken
 * from first.
 */
#include "orrery/extras/nodes/CCRibbon.h"
#include "orrery/director/CCFrameDamage.h"

#include "orrery/support/CGPointExtension.h"
#include "orrery/support/ccUtils.h"
#include "orrery/textures/CCTextureCache.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// Makes a pooled segment usable again. The arrays keep their old values, which are overwritten as
// end grows.
void CCRibbonSegment::reset() {
    end = 0;
    begin = 0;
    finished = false;
}

std::string CCRibbonSegment::description() const {
    char text[96];
    std::snprintf(text, sizeof text, "<CCRibbonSegment = %08llX | end = %u, begin = %u>",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(this)), end, begin);
    return text;
}

void CCRibbonSegment::draw(float now, float fadeTime, ccColor4B color) {
    // begin gets this far once all pairs have faded; the flag lets addPointAt move the segment to
    // the pool.
    if (begin > kCCRibbonSegmentPairs - 1) {
        finished = true;
        return;
    }
    // While the clock stands at 0 there are no ages to work out, so one flat colour serves;
    // CCRibbon::draw has switched the colour array off for this.
    if (now == 0) {
        glColor4ub(color.r, color.g, color.b, color.a);
    } else {
        glEnableClientState(GL_COLOR_ARRAY);
        // Pairs are stored oldest first, so the expired ones sit at the front and each ++begin
        // steps past the pair just handled.
        for (uint32_t i = begin; i < end; ++i) {
            GLubyte alpha = 255;
            // A fade time of 0 means the band never fades.
            if (fadeTime > 0) {
                // With a fade time of 2, a pair made at 3 and drawn at 4 has age 0.5 and alpha 255
                // - 127.5, cut to 127.
                const float age = (now - creationTime[i]) / fadeTime;
                if (age > 1) {
                    alpha = 0;
                    ++begin;
                } else {
                    alpha = static_cast<GLubyte>(static_cast<int>(255 - age * 255));
                }
            }
            GLubyte* c = &colors[i * 8];
            c[0] = c[4] = color.r;
            c[1] = c[5] = color.g;
            c[2] = c[6] = color.b;
            c[3] = c[7] = alpha;
        }
        // A pair is two vertices: 8 colour bytes, 6 position floats and 4 texture floats, hence
        // the offsets here and below.
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, &colors[begin * 8]);
    }
    if (end <= begin) return;
    glVertexPointer(3, GL_FLOAT, 0, &verts[begin * 6]);
    glTexCoordPointer(2, GL_FLOAT, 0, &coords[begin * 4]);
    ccDrawArrays(GL_TRIANGLE_STRIP, 0, GLsizei((end - begin) * 2));
}

Ref<CCRibbon> CCRibbon::ribbonWithWidth(float width, const std::string& image, float length, ccColor4B color,
                                        float fade) {
    auto ribbon = makeRef<CCRibbon>();
    if (!ribbon->initWithWidth(width, image, length, color, fade)) return nullptr;
    return ccAutoreleased(std::move(ribbon));
}

CCRibbon::~CCRibbon() = default;

bool CCRibbon::initWithWidth(float width, const std::string& image, float length, ccColor4B color,
                             float fade) {
    segments_.clear();
    segments_.push_back(makeRef<CCRibbonSegment>());
    deletedSegments_.clear();
    textureLength_ = length;
    color_ = color;
    fadeTime_ = fade;
    lastLocation_ = {0, 0};
    lastWidth_ = width * 0.5f;
    texVPos_ = 0;
    curTime_ = 0;
    pastFirstPoint_ = false;
    blendFunc_ = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    setTexture(CCTextureCache::sharedTextureCache()->addImage(image));
    // v can grow past 1 along the band, so the texture has to repeat.
    if (texture_) texture_->setTexParameters({GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT});
    return true;
}

void CCRibbon::setTexture(CCTexture2D* texture) {
    texture_ = texture;
    setContentSizeInPixels(texture ? texture->contentSizeInPixels() : CGSize{});
}

CGPoint CCRibbon::rotatePoint(CGPoint p, float rotation) {
    const float c = std::cos(rotation), s = std::sin(rotation);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

float CCRibbon::sideOfLine(CGPoint p, CGPoint l1, CGPoint l2) {
    return (l1.x - l2.x) * (p.y - l1.y) - (l1.y - l2.y) * (p.x - l1.x);
}

void CCRibbon::update(float dt) {
    curTime_ += dt;
    delta_ = dt;
}

void CCRibbon::addPointAt(CGPoint location, float width) {
    const float half = width * 0.5f;
    // One point gives no direction, so it is just remembered; its vertices are made when the next
    // point comes.
    if (!pastFirstPoint_) {
        lastWidth_ = half;
        lastLocation_ = location;
        pastFirstPoint_ = true;
        return;
    }
    // The angle points back to the last location, and the quarter turn sets the edge across the
    // path. Going from (0,0) to (10,0) with width 4, theta is 270 degrees, left is (10,2) and
    // right is (10,-2).
    const float theta = ccpToAngle(ccpSub(lastLocation_, location)) + 1.5707964f;
    const CGPoint left = ccpAdd(location, rotatePoint(CGPoint{-half, 0}, theta));
    const CGPoint right = ccpAdd(location, rotatePoint(CGPoint{half, 0}, theta));
    // A texture length of 0 means the texture does not repeat along the band.
    float v = texVPos_;
    if (textureLength_ > 0) v += ccpLength(ccpSub(lastLocation_, location)) / textureLength_;

    // Faded segments other than the last go to the pool.
    for (std::size_t i = 0; i + 1 < segments_.size();) {
        if (segments_[i]->finished) {
            deletedSegments_.push_back(segments_[i]);
            segments_.erase(segments_.begin() + long(i));
        } else {
            ++i;
        }
    }
    CCRibbonSegment* segment = segments_.back().get();
    // A full segment hands on its last pair, with position, texture and creation time, as the
    // first pair of the next, so the two strips meet without a gap and fade alike at the seam.
    if (segment->end >= kCCRibbonSegmentPairs) {
        Ref<CCRibbonSegment> next;
        if (!deletedSegments_.empty()) {
            next = deletedSegments_.front();
            deletedSegments_.erase(deletedSegments_.begin());
            next->reset();
        } else {
            next = makeRef<CCRibbonSegment>();
        }
        const uint32_t last = segment->end - 1;
        next->creationTime[0] = segment->creationTime[last];
        std::memcpy(&next->verts[0], &segment->verts[last * 6], 6 * sizeof(GLfloat));
        std::memcpy(&next->coords[0], &segment->coords[last * 4], 4 * sizeof(GLfloat));
        next->end = 1;
        segments_.push_back(next);
        segment = next.get();
    }
    if (segment->end == 0) {
        const CGPoint firstLeft = ccpAdd(lastLocation_, rotatePoint(CGPoint{-lastWidth_, 0}, theta));
        const CGPoint firstRight = ccpAdd(lastLocation_, rotatePoint(CGPoint{lastWidth_, 0}, theta));
        const GLfloat verts[6] = {firstLeft.x, firstLeft.y, 0, firstRight.x, firstRight.y, 0};
        std::memcpy(&segment->verts[0], verts, sizeof verts);
        // This pair belongs to the earlier point, so it is dated one update back.
        segment->creationTime[0] = curTime_ - delta_;
        const GLfloat coords[4] = {0, texVPos_, 1, texVPos_};
        std::memcpy(&segment->coords[0], coords, sizeof coords);
        segment->end = 1;
    }
    const uint32_t n = segment->end;
    segment->creationTime[n] = curTime_;
    const GLfloat verts[6] = {left.x, left.y, 0, right.x, right.y, 0};
    std::memcpy(&segment->verts[n * 6], verts, sizeof verts);
    const GLfloat coords[4] = {0, v, 1, v};
    std::memcpy(&segment->coords[n * 4], coords, sizeof coords);
    // Moved on last, because the code above still needs the previous location, width and v.
    texVPos_ = v;
    lastLocation_ = location;
    lastPoint1_ = left;
    lastPoint2_ = right;
    lastWidth_ = half;
    segment->end += 1;
}

void CCRibbon::draw() {
    CCNode::draw();
    if (segments_.empty()) return;
    glDisableClientState(GL_COLOR_ARRAY);
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_->name() : 0);
    const bool newBlend = blendFunc_.src != CC_BLEND_SRC || blendFunc_.dst != CC_BLEND_DST;
    if (newBlend) glBlendFunc(blendFunc_.src, blendFunc_.dst);
    for (const Ref<CCRibbonSegment>& segment : segments_)
        segment->draw(curTime_, fadeTime_, color_);
    if (newBlend) glBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);
    // The flat colour of an unfaded draw must not tint the next node.
    glColor4ub(255, 255, 255, 255);
    glEnableClientState(GL_COLOR_ARRAY);
}
