/*
 * Shows a share of a sprite's picture, either as a fan swept round the anchor point or as a bar
 * growing from one side. A new percentage updates the vertex array: the fixed vertices and the
 * colours are written when the array is made, the moving ones each time. An empty array means that
 * it must be made anew, which is how changes of type or sprite take effect. Drawing first compares
 * the sprite's look with the one the array was built from. The actions at the end drive the
 * percentage over time.
 */
#include "orrery/extras/nodes/CCProgressTimer.h"
#include "orrery/director/CCFrameDamage.h"

#include "foundation/Log.h"
#include "orrery/support/CGPointExtension.h"
#include "orrery/textures/CCTexture2D.h"
#include "orrery/textures/CCTextureCache.h"

#include <cfloat>

namespace {
constexpr float kTwoPi = 6.2831855f;
} // namespace

Ref<CCProgressTimer> CCProgressTimer::progressWithFile(const std::string& file) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file);
    if (!texture) {
        logLine(LogLevel::Error, "CCProgressTimer: no image \"%s\"", file.c_str());
        return nullptr;
    }
    return progressWithTexture(texture);
}

Ref<CCProgressTimer> CCProgressTimer::progressWithTexture(CCTexture2D* texture) {
    return makeAutoreleased<CCProgressTimer>(texture);
}

CCProgressTimer::CCProgressTimer(CCTexture2D* texture) {
    setSprite(CCSprite::spriteWithTexture(texture).get());
    CCNode::setAnchorPoint({0.5f, 0.5f});
    setContentSize(sprite_ ? sprite_->contentSize() : CGSize{0, 0});
    type_ = kCCProgressTimerTypeRadialCCW;
}

void CCProgressTimer::freeVertices() {
    vertexData_.clear();
    vertexData_.shrink_to_fit();
}

// The old vertices don't fit another type, even when their number is the same. Nothing is drawn
// until setPercentage gets a new value and fills the array.
void CCProgressTimer::setType(int type) {
    if (type == type_) return;
    freeVertices();
    type_ = type;
}

void CCProgressTimer::setSprite(CCSprite* sprite) {
    if (sprite == sprite_.get()) return;
    sprite_ = sprite;
    freeVertices();
}

void CCProgressTimer::setPercentage(float percentage) {
    if (percentage == percentage_) return;
    // Values outside the range are clamped, so the code below can count on a share between 0 and
    // 1.
    percentage_ = ccClampFloat(percentage, 0, 100);
    updateProgress();
}

void CCProgressTimer::setAnchorPoint(CGPoint point) {
    CCNode::setAnchorPoint(point);
    // The anchor is the centre of the radial sweep, so an array built around the old one must be
    // replaced.
    refreshIfChanged();
}

CCProgressTimer::Appearance CCProgressTimer::currentAppearance() const {
    Appearance a{};
    if (sprite_) {
        a.color = sprite_->color();
        a.opacity = sprite_->opacity();
        a.flipX = sprite_->flipX();
        a.flipY = sprite_->flipY();
    }
    a.anchor = anchorPoint();
    return a;
}

void CCProgressTimer::refreshIfChanged() {
    // An empty array is left alone: the first build belongs to setPercentage.
    if (vertexData_.empty() || currentAppearance() == builtWith_) return;
    // The fixed vertices and the colours are written only when the array is made: make it anew.
    freeVertices();
    updateProgress();
}

void CCProgressTimer::updateProgress() {
    if (type_ == kCCProgressTimerTypeRadialCCW || type_ == kCCProgressTimerTypeRadialCW)
        updateRadial();
    else if (type_ >= kCCProgressTimerTypeHorizontalBarLR && type_ <= kCCProgressTimerTypeVerticalBarTB)
        updateBar();
}

ccVertex2F CCProgressTimer::vertexFromTexCoord(CGPoint texCoord) const {
    CCTexture2D* texture = sprite_ ? sprite_->texture() : nullptr;
    if (!texture) return {0, 0};
    CGSize size = texture->contentSizeInPixels();
    // Texture v runs down while y runs up, hence the 1 - v. For a content height of 100 and maxT
    // of 0.8, v = 0.2 gives 100 * (1 - 0.25) = 75.
    return {texCoord.x * size.width / texture->maxS(), size.height * (1 - texCoord.y / texture->maxT())};
}

// The corners come in the order in which the sweep passes them after leaving the top: top left
// first when counterclockwise, top right first when clockwise. updateRadial relies on this order.
CGPoint CCProgressTimer::boundaryTexCoord(int index) const {
    if (index < 0 || index > 3) return {0, 0};
    static const CGPoint ccw[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const CGPoint cw[4] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
    if (type_ == kCCProgressTimerTypeRadialCCW) return ccw[index];
    if (type_ == kCCProgressTimerTypeRadialCW) return cw[index];
    return {0, 0};
}

void CCProgressTimer::mirror(ccV2F_C4B_T2F& vertex) const {
    CCTexture2D* texture = sprite_ ? sprite_->texture() : nullptr;
    if (!texture) return;
    if (sprite_->flipX()) vertex.texCoords.u = texture->maxS() - vertex.texCoords.u;
    if (sprite_->flipY()) vertex.texCoords.v = texture->maxT() - vertex.texCoords.v;
}

void CCProgressTimer::place(ccV2F_C4B_T2F& vertex, CGPoint texCoord) const {
    vertex.texCoords = {texCoord.x, texCoord.y};
    // The position is taken before mirroring, so a flipped sprite shows a mirrored picture while
    // the sweep or bar keeps its direction.
    vertex.vertices = vertexFromTexCoord(texCoord);
    mirror(vertex);
}

void CCProgressTimer::updateRadial() {
    CCTexture2D* texture = sprite_ ? sprite_->texture() : nullptr;
    const float maxS = texture ? texture->maxS() : 0, maxT = texture ? texture->maxT() : 0;
    const CGPoint tMax = {maxS, maxT};
    const float alpha = percentage_ / 100.0f;
    const CGPoint mid = ccpCompMult(anchorPoint(), tMax);
    // A positive turn looks clockwise here because v points down. At 25 percent the clockwise type
    // turns a quarter and points right; the other turns three quarters and points left.
    const float angle = kTwoPi * (type_ == kCCProgressTimerTypeRadialCW ? alpha : 1 - alpha);
    const CGPoint top = {mid.x, 0};
    const CGPoint percentagePt = ccpRotateByAngle(top, mid, angle);

    int index = 0;
    CGPoint hit = top;
    // At 0 and 100 percent the ray points straight up alike, so these cases are set by hand: no
    // corner passed, giving a fan without area, or all four passed, giving the full picture.
    if (alpha == 0) {
        index = 0;
    } else if (alpha == 1) {
        index = 4;
    } else {
        float best = FLT_MAX;
        // The top edge is tried as two halves, first (i = 0) and last (i = 4), since the sweep
        // starts and ends there. The index of the edge hit is thus the number of corners already
        // passed.
        for (int i = 0; i <= 4; ++i) {
            int pIndex = (i + 3) % 4;
            CGPoint edgeA = ccpCompMult(boundaryTexCoord(i % 4), tMax);
            CGPoint edgeB = ccpCompMult(boundaryTexCoord(pIndex), tMax);
            if (i == 0)
                edgeB = ccpLerp(edgeA, edgeB, 0.5f);
            else if (i == 4)
                edgeA = ccpLerp(edgeA, edgeB, 0.5f);
            float s = 0, t = 0;
            if (!ccLineIntersect(edgeA, edgeB, mid, percentagePt, &s, &t)) continue;
            // Both halves lie on the same line, so only s, the place along the edge, tells them
            // apart. For the other edges the smallest t that isn't negative, the nearest crossing
            // ahead on the ray, is enough.
            if ((i == 0 || i == 4) && !(s >= 0 && s <= 1)) continue;
            if (t >= 0 && t < best) {
                best = t;
                index = i;
            }
        }
        if (best != FLT_MAX) hit = ccpAdd(mid, ccpMult(ccpSub(percentagePt, mid), best));
    }

    // The fan holds the centre, the top point, the corners passed and the hit point. A
    // counterclockwise 25 percent about the middle hits the left edge, index 1, and needs 4
    // vertices.
    const size_t count = size_t(index + 3);
    bool sameCount = vertexData_.size() == count;
    // While the ray stays on one edge the count is unchanged and only the last vertex moves.
    // Crossing a corner changes the count and rebuilds the fan.
    if (!sameCount) {
        freeVertices();
        vertexData_.resize(count);
        updateColor();
        place(vertexData_[0], mid);
        place(vertexData_[1], top);
        for (int i = 0; i < index; ++i)
            place(vertexData_[size_t(i + 2)], ccpCompMult(boundaryTexCoord(i), tMax));
        builtWith_ = currentAppearance();
    }
    place(vertexData_[count - 1], hit);
}

void CCProgressTimer::updateBar() {
    CCTexture2D* texture = sprite_ ? sprite_->texture() : nullptr;
    const float maxS = texture ? texture->maxS() : 0, maxT = texture ? texture->maxT() : 0;
    const float alpha = percentage_ / 100.0f;
    const bool made = vertexData_.size() == 4;
    if (!made) {
        vertexData_.assign(4, ccV2F_C4B_T2F{});
        // Only the side the bar grows from is placed here; it stays put at every percentage. The
        // slots are chosen so that the four vertices zigzag, as a triangle strip needs.
        switch (type_) {
        case kCCProgressTimerTypeHorizontalBarLR:
            place(vertexData_[0], {0, 0});
            place(vertexData_[1], {0, maxT});
            break;
        case kCCProgressTimerTypeHorizontalBarRL:
            place(vertexData_[2], {maxS, maxT});
            place(vertexData_[3], {maxS, 0});
            break;
        case kCCProgressTimerTypeVerticalBarBT:
            place(vertexData_[1], {0, maxT});
            place(vertexData_[3], {maxS, maxT});
            break;
        default:
            place(vertexData_[0], {0, 0});
            place(vertexData_[2], {maxS, 0});
            break;
        }
        updateColor();
        builtWith_ = currentAppearance();
    }
    // The moving side follows the percentage. With maxS 0.8 at 25 percent, left-to-right puts its
    // edge at u = 0.2 and right-to-left at 0.6.
    switch (type_) {
    case kCCProgressTimerTypeHorizontalBarLR:
        place(vertexData_[2], {alpha * maxS, 0});
        place(vertexData_[3], {alpha * maxS, maxT});
        break;
    case kCCProgressTimerTypeHorizontalBarRL:
        place(vertexData_[0], {(1 - alpha) * maxS, maxT});
        place(vertexData_[1], {(1 - alpha) * maxS, 0});
        break;
    case kCCProgressTimerTypeVerticalBarBT:
        place(vertexData_[0], {0, (1 - alpha) * maxT});
        place(vertexData_[2], {maxS, (1 - alpha) * maxT});
        break;
    default:
        place(vertexData_[1], {0, alpha * maxT});
        place(vertexData_[3], {maxS, alpha * maxT});
        break;
    }
}

void CCProgressTimer::updateColor() {
    if (vertexData_.empty() || !sprite_) return;
    ccColor3B c = sprite_->color();
    GLubyte op = sprite_->opacity();
    ccColor4B color = {c.r, c.g, c.b, op};
    CCTexture2D* texture = sprite_->texture();
    // With premultiplied alpha the colour must be scaled by the opacity as well: 200 at opacity
    // 128 becomes 200 * 128 / 255 = 100. The product is an int, so it doesn't overflow a byte.
    if (texture && texture->hasPremultipliedAlpha()) {
        color.r = GLubyte(c.r * op / 255);
        color.g = GLubyte(c.g * op / 255);
        color.b = GLubyte(c.b * op / 255);
    }
    for (ccV2F_C4B_T2F& v : vertexData_)
        v.colors = color;
}

void CCProgressTimer::draw() {
    CCNode::draw();
    // The sprite can be recoloured or flipped without the timer being told, so the change is
    // picked up here.
    refreshIfChanged();
    if (vertexData_.empty() || !sprite_) return;
    ccBlendFunc blend = sprite_->blendFunc();
    bool newBlend = blend.src != GL_ONE || blend.dst != GL_ONE_MINUS_SRC_ALPHA;
    if (newBlend) glBlendFunc(blend.src, blend.dst);
    glBindTexture(GL_TEXTURE_2D, sprite_->texture() ? sprite_->texture()->name() : 0);
    const GLsizei stride = sizeof(ccV2F_C4B_T2F);
    const auto* base = reinterpret_cast<const uint8_t*>(vertexData_.data());
    glVertexPointer(2, GL_FLOAT, stride, base);
    // The offsets follow the layout of ccV2F_C4B_T2F: 8 bytes of position, 4 of colour, then the
    // texture coordinates. They must change with that struct.
    glTexCoordPointer(2, GL_FLOAT, stride, base + 12);
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, base + 8);
    // This needs the radial types to have values below the bar types. A fan turns about vertex 0,
    // the centre.
    bool bar = type_ >= kCCProgressTimerTypeHorizontalBarLR;
    ccDrawArrays(bar ? GL_TRIANGLE_STRIP : GL_TRIANGLE_FAN, 0, GLsizei(vertexData_.size()));
    // The blend function used elsewhere is put back, so that later drawing isn't affected.
    if (newBlend) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// --- Progress actions

namespace {
// Gives null for a target of another class, and the actions then leave it unchanged.
CCProgressTimer* timerOf(Object* target) {
    return dynamic_cast<CCProgressTimer*>(target);
}
} // namespace

Ref<CCProgressTo> CCProgressTo::actionWithDuration(float duration, float percent) {
    return makeAutoreleased<CCProgressTo>(duration, percent);
}
Ref<Object> CCProgressTo::copy() const {
    // The starting percentage isn't copied, as it is read from the target at each start.
    return makeRef<CCProgressTo>(duration_, to_);
}
void CCProgressTo::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    CCProgressTimer* timer = timerOf(target);
    from_ = timer ? timer->percentage() : 0;
    // A full timer starts again from empty, so repeating an action to 100 sweeps each time instead
    // of standing still.
    if (from_ == 100) from_ = 0;
}
void CCProgressTo::update(float t) {
    // Runs in a straight line from start to end: from 20 to 80, t = 0.5 sets 50.
    if (CCProgressTimer* timer = timerOf(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}

Ref<CCProgressFromTo> CCProgressFromTo::actionWithDuration(float duration, float from, float to) {
    return makeAutoreleased<CCProgressFromTo>(duration, from, to);
}
Ref<Object> CCProgressFromTo::copy() const {
    return makeRef<CCProgressFromTo>(duration_, from_, to_);
}
Ref<CCFiniteTimeAction> CCProgressFromTo::reverse() const {
    // Swapping the ends is enough, because this action never reads the timer's current percentage.
    return actionWithDuration(duration_, to_, from_).get();
}
void CCProgressFromTo::update(float t) {
    if (CCProgressTimer* timer = timerOf(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}
