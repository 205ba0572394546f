/*
 * Bends the picture of a target node by moving the shared vertices of its grid: waves, flips, a
 * lens, ripples, jitter, liquid, a twirl and a page curl. An update turns the progress t into a
 * displacement for each vertex it handles, starting from originalVertex and storing the result
 * with setVertex. Most effects rewrite their vertices on every call, while the lens does so when
 * its centre is marked dirty and otherwise leaves the grid as it stands. Where an effect has an
 * amplitudeRate_, it multiplies the displacement, which lets an amplitude wrapper fade the effect
 * without touching its amplitude.
 */
#include "orrery/extras/grids/CCActionGrid3D.h"

#include "foundation/Random.h"
#include "orrery/support/CCException.h"
#include "orrery/support/CGPointExtension.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;

// A draw in [-range, range); nothing for a range that would make the remainder undefined.
float shake(int range) {
    if (range <= 0) return 0;
    // With range 3 the remainder runs from 0 to 5 and the result from -3 to 2, so +range itself
    // does not come up.
    return float(int(Random::random() % (2 * long(range))) - range);
}
} // namespace

// --- CCWaves3D

Ref<CCWaves3D> CCWaves3D::actionWithWaves(int waves, float amplitude, ccGridSize grid, float duration) {
    return makeAutoreleased<CCWaves3D>(waves, amplitude, grid, duration);
}
CCWaves3D::CCWaves3D(int waves, float amplitude, ccGridSize grid, float duration)
    : CCGrid3DAction(grid, duration), waves_(waves), amplitude_(amplitude) {}
Ref<Object> CCWaves3D::copy() const {
    return makeRef<CCWaves3D>(waves_, amplitude_, gridSize_, duration_);
}
// The phase runs through waves_ full turns, so with a whole number of waves the surface at t = 1
// matches the one at t = 0. The position term sets the phase apart by 1 radian per 100 units of x
// + y, which makes the crests run diagonally. Because of it the sheet is already wavy at t = 0.
void CCWaves3D::update(float t) {
    const float phase = t * kPi * float(waves_) * 2;
    // The bounds are inclusive because a grid of x by y cells has x + 1 by y + 1 vertices.
    for (int i = 0; i <= gridSize_.x; ++i) {
        for (int j = 0; j <= gridSize_.y; ++j) {
            ccVertex3F v = originalVertex(ccg(i, j));
            v.z += std::sin(phase + (v.x + v.y) * 0.01f) * amplitude_ * amplitudeRate_;
            setVertex(ccg(i, j), v);
        }
    }
}

// --- CCFlipX3D, CCFlipY3D

Ref<CCFlipX3D> CCFlipX3D::actionWithDuration(float duration) {
    return makeAutoreleased<CCFlipX3D>(duration);
}
CCFlipX3D::CCFlipX3D(float duration) : CCGrid3DAction(ccg(1, 1), duration) {}
CCFlipX3D::CCFlipX3D(ccGridSize grid, float duration) : CCGrid3DAction(grid, duration) {
    // update handles the four corners (0,0) to (1,1) and nothing else, so any larger grid would
    // have vertices it does not move.
    if (!(grid == ccg(1, 1))) throw CCException("FlipX3D", "Grid size must be (1,1)");
}
Ref<Object> CCFlipX3D::copy() const {
    // This goes through the checking constructor, so a size changed with setGridSize is tested
    // again when the action is copied.
    return makeRef<CCFlipX3D>(gridSize_, duration_);
}
// Swaps the left and right edges while pushing them apart in depth. dx grows from 0 to the full
// width x as cos(angle / 2) falls from 1 to 0. With x = 100 and t = 0.5, dx is about 29 and dz is
// 25, so one edge stands at 29 and the other at 71. They meet at 50 when t = 2/3, and at t = 1
// they have changed places.
void CCFlipX3D::update(float t) {
    float angle = kPi * t;
    float mz = std::sin(angle);
    float mx = std::cos(angle * 0.5f);
    ccVertex3F v0 = originalVertex(ccg(1, 1));
    ccVertex3F v1 = originalVertex(ccg(0, 0));
    int a, b;
    float x;
    // Picks the columns by comparing original positions, so a grid whose x runs backwards works
    // too: a is the column at the smaller x, b the one at the larger, and x the larger coordinate.
    if (v0.x > v1.x) {
        a = 0, b = 1, x = v0.x;
    } else {
        a = 1, b = 0, x = v1.x;
    }
    float dx = x - x * mx;
    float dz = std::fabs(std::floor(x * mz * 0.25f));
    for (int j = 0; j <= 1; ++j) {
        ccVertex3F v = originalVertex(ccg(a, j));
        // Assigned, not added: the near column is taken to start at x = 0, which is also why x can
        // serve as the width.
        v.x = dx;
        v.z += dz;
        setVertex(ccg(a, j), v);
    }
    for (int j = 0; j <= 1; ++j) {
        ccVertex3F v = originalVertex(ccg(b, j));
        v.x -= dx;
        v.z -= dz;
        setVertex(ccg(b, j), v);
    }
}

Ref<CCFlipY3D> CCFlipY3D::actionWithDuration(float duration) {
    return makeAutoreleased<CCFlipY3D>(duration);
}
Ref<Object> CCFlipY3D::copy() const {
    return makeRef<CCFlipY3D>(gridSize_, duration_);
}
// The same motion as CCFlipX3D::update with rows in place of columns: a and b are now the second
// index, and y is the height. The inherited constructors keep the 1 x 1 rule that this relies on.
void CCFlipY3D::update(float t) {
    float angle = kPi * t;
    float mz = std::sin(angle);
    float my = std::cos(angle * 0.5f);
    ccVertex3F v0 = originalVertex(ccg(1, 1));
    ccVertex3F v1 = originalVertex(ccg(0, 0));
    int a, b;
    float y;
    if (v0.y > v1.y) {
        a = 0, b = 1, y = v0.y;
    } else {
        a = 1, b = 0, y = v1.y;
    }
    float dy = y - y * my;
    float dz = std::fabs(std::floor(y * mz * 0.25f));
    for (int i = 0; i <= 1; ++i) {
        ccVertex3F v = originalVertex(ccg(i, a));
        v.y = dy;
        v.z += dz;
        setVertex(ccg(i, a), v);
    }
    for (int i = 0; i <= 1; ++i) {
        ccVertex3F v = originalVertex(ccg(i, b));
        v.y -= dy;
        v.z -= dz;
        setVertex(ccg(i, b), v);
    }
}

// --- CCLens3D

Ref<CCLens3D> CCLens3D::actionWithPosition(CGPoint position, float radius, ccGridSize grid, float duration) {
    return makeAutoreleased<CCLens3D>(position, radius, grid, duration);
}
CCLens3D::CCLens3D(CGPoint position, float radius, ccGridSize grid, float duration)
    : CCGrid3DAction(grid, duration), position_(position), positionInPixels_(position), radius_(radius) {}
Ref<Object> CCLens3D::copy() const {
    return makeRef<CCLens3D>(position_, radius_, gridSize_, duration_);
}
void CCLens3D::setPosition(CGPoint position) {
    // An unchanged centre leaves dirty_ alone, so setting the same position every frame costs no
    // recomputation.
    if (position.x == position_.x && position.y == position_.y) return;
    position_ = positionInPixels_ = position;
    dirty_ = true;
}
void CCLens3D::update(float) {
    // Skipping is possible because the displaced vertices stay in the grid between frames and the
    // shape does not depend on t.
    if (!dirty_) return;
    for (int i = 0; i <= gridSize_.x; ++i) {
        for (int j = 0; j <= gridSize_.y; ++j) {
            ccVertex3F v = originalVertex(ccg(i, j));
            CGPoint d = ccpSub(positionInPixels_, CGPoint{v.x, v.y});
            float r = ccpLength(d);
            // A vertex exactly at the centre has no direction to normalise, so it is left out and
            // keeps its original height.
            if (r < radius_ && r > 0) {
                float pre = (radius_ - r) / radius_;
                // Keeps a zero out of the logarithm below.
                if (pre == 0.0f) pre = 0.001f;
                // The log and exp pair raises pre to the power lensEffect_, so newR = radius * pre
                // ^ lensEffect_. With radius 100, r = 50 and strength 0.7, pre is 0.5, newR about
                // 61.6 and the lift about 43. The offset has length newR, and only that length is
                // used: the vertex rises in z and keeps its x and y.
                float l = std::log(pre) * lensEffect_;
                float newR = std::exp(l) * radius_;
                CGPoint offset = ccpMult(ccpNormalize(d), newR);
                v.z += ccpLength(offset) * lensEffect_;
            }
            // Vertices outside the radius are written as well. After the centre moves, this is
            // what flattens those that the previous position had raised.
            setVertex(ccg(i, j), v);
        }
    }
    dirty_ = false;
}

// --- CCRipple3D

Ref<CCRipple3D> CCRipple3D::actionWithPosition(CGPoint position, float radius, int waves, float amplitude,
                                               ccGridSize grid, float duration) {
    return makeAutoreleased<CCRipple3D>(position, radius, waves, amplitude, grid, duration);
}
CCRipple3D::CCRipple3D(CGPoint position, float radius, int waves, float amplitude, ccGridSize grid,
                       float duration)
    : CCGrid3DAction(grid, duration), position_(position), positionInPixels_(position), radius_(radius),
      waves_(waves), amplitude_(amplitude) {}
Ref<Object> CCRipple3D::copy() const {
    return makeRef<CCRipple3D>(position_, radius_, waves_, amplitude_, gridSize_, duration_);
}
// Rings travel outward from the centre when waves_ is positive: as the phase grows, a given crest
// is found at a larger r. The strength falls with the square of the distance to the rim, from 1 at
// the centre to 0 at radius_, so the ripple joins the still surface without a step. Halfway out it
// is 0.5 * 0.5 = 0.25 of the amplitude. A new position needs no dirty flag here, since each call
// recomputes the whole grid.
void CCRipple3D::update(float t) {
    const float phase = t * kPi * float(waves_) * 2;
    for (int i = 0; i <= gridSize_.x; ++i) {
        for (int j = 0; j <= gridSize_.y; ++j) {
            ccVertex3F v = originalVertex(ccg(i, j));
            float r = ccpLength(ccpSub(positionInPixels_, CGPoint{v.x, v.y}));
            if (r < radius_) {
                float rate = (radius_ - r) / radius_;
                v.z += std::sin(phase + (radius_ - r) * 0.1f) * amplitude_ * amplitudeRate_ * rate * rate;
            }
            setVertex(ccg(i, j), v);
        }
    }
}

// --- CCShaky3D

Ref<CCShaky3D> CCShaky3D::actionWithRange(int range, bool shakeZ, ccGridSize grid, float duration) {
    return makeAutoreleased<CCShaky3D>(range, shakeZ, grid, duration);
}
CCShaky3D::CCShaky3D(int range, bool shakeZ, ccGridSize grid, float duration)
    : CCGrid3DAction(grid, duration), randrange_(range), shakeZ_(shakeZ) {}
Ref<Object> CCShaky3D::copy() const {
    return makeRef<CCShaky3D>(randrange_, shakeZ_, gridSize_, duration_);
}
// t plays no part: each call draws fresh offsets around the original positions. The jitter
// therefore does not die down towards the end, and the last frame's offsets stay in the grid.
void CCShaky3D::update(float) {
    for (int i = 0; i <= gridSize_.x; ++i) {
        for (int j = 0; j <= gridSize_.y; ++j) {
            ccVertex3F v = originalVertex(ccg(i, j));
            v.x += shake(randrange_);
            v.y += shake(randrange_);
            if (shakeZ_) v.z += shake(randrange_);
            setVertex(ccg(i, j), v);
        }
    }
}

// --- CCLiquid

Ref<CCLiquid> CCLiquid::actionWithWaves(int waves, float amplitude, ccGridSize grid, float duration) {
    return makeAutoreleased<CCLiquid>(waves, amplitude, grid, duration);
}
CCLiquid::CCLiquid(int waves, float amplitude, ccGridSize grid, float duration)
    : CCGrid3DAction(grid, duration), waves_(waves), amplitude_(amplitude) {}
Ref<Object> CCLiquid::copy() const {
    return makeRef<CCLiquid>(waves_, amplitude_, gridSize_, duration_);
}
void CCLiquid::update(float t) {
    const float phase = t * kPi * float(waves_) * 2;
    // Starts at 1 and stops before the last index, so the border vertices are not written and the
    // picture keeps its outline. A 4 x 3 grid moves 3 * 2 = 6 of its 20 vertices, and a grid one
    // cell wide or high moves none.
    for (int i = 1; i < gridSize_.x; ++i) {
        for (int j = 1; j < gridSize_.y; ++j) {
            ccVertex3F v = originalVertex(ccg(i, j));
            v.x = v.x + std::sin(phase + v.x * 0.01f) * amplitude_ * amplitudeRate_;
            v.y = v.y + std::sin(phase + v.y * 0.01f) * amplitude_ * amplitudeRate_;
            setVertex(ccg(i, j), v);
        }
    }
}

// --- CCWaves

Ref<CCWaves> CCWaves::actionWithWaves(int waves, float amplitude, bool horizontal, bool vertical,
                                      ccGridSize grid, float duration) {
    return makeAutoreleased<CCWaves>(waves, amplitude, horizontal, vertical, grid, duration);
}
CCWaves::CCWaves(int waves, float amplitude, bool horizontal, bool vertical, ccGridSize grid, float duration)
    : CCGrid3DAction(grid, duration), waves_(waves), amplitude_(amplitude), vertical_(vertical),
      horizontal_(horizontal) {}
Ref<Object> CCWaves::copy() const {
    return makeRef<CCWaves>(waves_, amplitude_, horizontal_, vertical_, gridSize_, duration_);
}
// vertical_ shifts x by a wave that varies with height, and horizontal_ shifts y by a wave that
// varies with x.
void CCWaves::update(float t) {
    const float phase = t * kPi * float(waves_) * 2;
    for (int i = 0; i <= gridSize_.x; ++i) {
        for (int j = 0; j <= gridSize_.y; ++j) {
            ccVertex3F v = originalVertex(ccg(i, j));
            if (vertical_) v.x = v.x + std::sin(phase + v.y * 0.01f) * amplitude_ * amplitudeRate_;
            // With both flags set, v.x here already holds the shift from the line above, so
            // swapping the two lines would change the shape.
            if (horizontal_) v.y = v.y + std::sin(phase + v.x * 0.01f) * amplitude_ * amplitudeRate_;
            setVertex(ccg(i, j), v);
        }
    }
}

// --- CCTwirl

Ref<CCTwirl> CCTwirl::actionWithPosition(CGPoint position, int twirls, float amplitude, ccGridSize grid,
                                         float duration) {
    return makeAutoreleased<CCTwirl>(position, twirls, amplitude, grid, duration);
}
CCTwirl::CCTwirl(CGPoint position, int twirls, float amplitude, ccGridSize grid, float duration)
    : CCGrid3DAction(grid, duration), position_(position), positionInPixels_(position), twirls_(twirls),
      amplitude_(amplitude) {}
Ref<Object> CCTwirl::copy() const {
    return makeRef<CCTwirl>(position_, twirls_, amplitude_, gridSize_, duration_);
}
void CCTwirl::update(float t) {
    const CGPoint c = positionInPixels_;
    const float phase = t * kPi * float(twirls_) * 2;
    for (int i = 0; i <= gridSize_.x; ++i) {
        for (int j = 0; j <= gridSize_.y; ++j) {
            ccVertex3F v = originalVertex(ccg(i, j));
            CGPoint avg = {float(i) - float(gridSize_.x) * 0.5f, float(j) - float(gridSize_.y) * 0.5f};
            float r = ccpLength(avg);
            float a = r * std::cos(phase + kHalfPi) * (amplitude_ * 0.1f * amplitudeRate_);
            // Both offsets are taken before v.x is overwritten, because the new y needs the old x.
            float dx = v.x - c.x, dy = v.y - c.y;
            v.x = c.x + std::sin(a) * dy + std::cos(a) * dx;
            v.y = c.y + std::cos(a) * dy - std::sin(a) * dx;
            setVertex(ccg(i, j), v);
        }
    }
}

// --- CCPageTurn3D

Ref<CCPageTurn3D> CCPageTurn3D::actionWithSize(ccGridSize grid, float duration) {
    return makeAutoreleased<CCPageTurn3D>(grid, duration);
}
Ref<Object> CCPageTurn3D::copy() const {
    return makeRef<CCPageTurn3D>(gridSize_, duration_);
}
// Wraps the page round a cone with its apex at (0, ay) below the page. theta closes from 90
// degrees to 0, quickly at first: the square root has it at 45 degrees by t = 0.25. The apex stays
// at -100 until then and sinks to -381.25 at t = 1. At t = 0 sinTheta is 1, so beta equals alpha,
// r equals R, and the formulas give back the original x and y.
void CCPageTurn3D::update(float t) {
    float tt = std::max(0.0f, t - 0.25f);
    float deltaAy = tt * tt * 500;
    float ay = -100 - deltaAy;
    float deltaTheta = -kHalfPi * std::sqrt(t);
    float theta = kHalfPi + deltaTheta;
    float sinTheta = std::sin(theta);
    float cosTheta = std::cos(theta);
    // The cone has closed: the page lies folded onto its hinge, seen edge-on.
    bool closed = std::fabs(sinTheta) < 1e-6f;
    for (int i = 0; i <= gridSize_.x; ++i) {
        for (int j = 0; j <= gridSize_.y; ++j) {
            ccVertex3F p = originalVertex(ccg(i, j));
            float R = std::sqrt(p.x * p.x + (p.y - ay) * (p.y - ay));
            // Handled apart because beta would divide by a sine of zero. A vertex on the hinge has
            // R = y - ay and so keeps its y.
            if (closed) {
                setVertex(ccg(i, j), {0, R + ay, 0.5f});
                continue;
            }
            float alpha = std::asin(p.x / R);
            // Since r = R * sinTheta, r * beta equals R * alpha: the arc length is the same on the
            // cone as on the flat page, so the paper bends without stretching.
            float beta = alpha / sinTheta;
            float cosBeta = std::cos(beta);
            float r = R * sinTheta;
            ccVertex3F out;
            // Past half a turn the sine goes negative and the vertex would come out left of the
            // hinge, so x is held at 0.
            out.x = double(beta) <= 3.141592653589793 ? r * std::sin(beta) : 0;
            out.y = R + ay - r * (1 - cosBeta) * sinTheta;
            out.z = r * (1 - cosBeta) * cosTheta / 7;
            // The lowest depth is 0.5, the same as for the closed page, so flat and folded parts
            // share one base level.
            if (out.z < 0.5f) out.z = 0.5f;
            setVertex(ccg(i, j), out);
        }
    }
}
