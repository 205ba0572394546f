/*
 * Draws Box2D shapes as outlines and half-transparent fills, and fired rays that fade with age.
 * Shape vertices are scaled into one shared buffer, and GL is given its address, so each draw call
 * must come before the next conversion. Rays are scaled when added; UpdateRays shortens their
 * lives and DrawRays shows those left. The code sets colours, vertex pointers and point sizes, but
 * does not itself enable the vertex array or blending.
 */
#include "game/gameplay/physics/GLESDebugDraw.h"
#include "orrery/director/CCFrameDamage.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>

namespace pello {

namespace {
constexpr int kCircleSegments = 16;
} // namespace

GLESDebugDraw::GLESDebugDraw(CCNode* node, float ratio) : ratio_(ratio), node_(node) {
    rays_.reserve(8);
    // Room for x and y of a full polygon plus a circle, so usual shapes cause no allocation while
    // drawing.
    buffer_.reserve(2 * (b2_maxPolygonVertices + kCircleSegments));
}

// The returned pointer holds only until buffer_ is filled again. With ratio 32 the point (1.5, 2)
// becomes (48, 64).
const float* GLESDebugDraw::toPixels(const b2Vec2* vertices, int32 count) {
    buffer_.resize(std::size_t(count) * 2);
    for (int32 i = 0; i < count; ++i) {
        buffer_[2 * i] = vertices[i].x * ratio_;
        buffer_[2 * i + 1] = vertices[i].y * ratio_;
    }
    return buffer_.data();
}

// Sixteen segments give steps of 22.5 degrees. For radius 1 around the origin and ratio 32, vertex
// 0 is (32, 0) and vertex 4 is about (0, 32).
void GLESDebugDraw::circleVertices(const b2Vec2& center, float radius) {
    buffer_.resize(2 * kCircleSegments);
    const float increment = 2.0f * b2_pi / kCircleSegments;
    float theta = 0.0f;
    for (int i = 0; i < kCircleSegments; ++i, theta += increment) {
        buffer_[2 * i] = (center.x + radius * std::cos(theta)) * ratio_;
        buffer_[2 * i + 1] = (center.y + radius * std::sin(theta)) * ratio_;
    }
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    glColor4f(color.r, color.g, color.b, 1.0f);
    glVertexPointer(2, GL_FLOAT, 0, toPixels(vertices, count));
    ccDrawArrays(GL_LINE_LOOP, 0, count);
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    // One conversion serves both the fill and the outline, as only the colour changes between
    // them.
    glVertexPointer(2, GL_FLOAT, 0, toPixels(vertices, count));
    glColor4f(color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 0.5f);
    // A fan from the first vertex fills the shape correctly because Box2D's polygons are convex.
    ccDrawArrays(GL_TRIANGLE_FAN, 0, count);
    glColor4f(color.r, color.g, color.b, 1.0f);
    ccDrawArrays(GL_LINE_LOOP, 0, count);
}

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    circleVertices(center, radius);
    glColor4f(color.r, color.g, color.b, 1.0f);
    glVertexPointer(2, GL_FLOAT, 0, buffer_.data());
    ccDrawArrays(GL_LINE_LOOP, 0, kCircleSegments);
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                    const b2Color& color) {
    circleVertices(center, radius);
    glVertexPointer(2, GL_FLOAT, 0, buffer_.data());
    glColor4f(color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 0.5f);
    ccDrawArrays(GL_TRIANGLE_FAN, 0, kCircleSegments);
    glColor4f(color.r, color.g, color.b, 1.0f);
    ccDrawArrays(GL_LINE_LOOP, 0, kCircleSegments);
    // Must come last: DrawSegment refills buffer_ and would overwrite the circle's vertices. The
    // line to the rim shows the body's rotation.
    DrawSegment(center, center + radius * axis, color);
}

void GLESDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    glColor4f(color.r, color.g, color.b, 1.0f);
    b2Vec2 points[2] = {p1, p2};
    glVertexPointer(2, GL_FLOAT, 0, toPixels(points, 2));
    ccDrawArrays(GL_LINES, 0, 2);
}

// Each axis is 0.4 metres long, 12.8 pixels at ratio 32: x in red, y in green.
void GLESDebugDraw::DrawTransform(const b2Transform& transform) {
    const float axisScale = 0.4f;
    b2Vec2 p1 = transform.p;
    DrawSegment(p1, p1 + axisScale * transform.q.GetXAxis(), b2Color(1, 0, 0));
    DrawSegment(p1, p1 + axisScale * transform.q.GetYAxis(), b2Color(0, 1, 0));
}

void GLESDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    glPointSize(size);
    glColor4f(color.r, color.g, color.b, 1.0f);
    glVertexPointer(2, GL_FLOAT, 0, toPixels(&p, 1));
    ccDrawArrays(GL_POINTS, 0, 1);
    // Point size is GL state that outlives this call, so it is put back to 1 for later points.
    glPointSize(1.0f);
}

void GLESDebugDraw::AddRay(const b2Vec2& from, const b2Vec2& to) {
    // b2Vec2 does not clear itself, so hitPoint and normalEnd hold no values here; hit stays
    // false, which keeps DrawRays from reading them.
    GLESDebugDrawRay_ ray;
    ray.from = ratio_ * from;
    ray.to = ratio_ * to;
    ray.life = kRayLife;
    rays_.push_back(ray);
}

void GLESDebugDraw::AddRayWithHit(const b2Vec2& from, const b2Vec2& to, const b2Vec2& hit,
                                  const b2Vec2& normal) {
    GLESDebugDrawRay_ ray;
    ray.from = ratio_ * from;
    ray.to = ratio_ * to;
    ray.hitPoint = ratio_ * hit;
    // The normal is drawn half a metre long: a unit normal at ratio 32 ends 16 pixels from the
    // hit.
    ray.normalEnd = ratio_ * hit + (0.5f * ratio_) * normal;
    ray.hit = true;
    ray.life = kRayLife;
    rays_.push_back(ray);
}

void GLESDebugDraw::UpdateRays(float dt) {
    for (GLESDebugDrawRay_& ray : rays_)
        ray.life -= dt;
    // Written as a negated test so that a life that is not a number is dropped too.
    std::erase_if(rays_, [](const GLESDebugDrawRay_& ray) { return !(ray.life > 0.0f); });
}

void GLESDebugDraw::rayColor(const GLESDebugDrawRay_& ray, float rgba[4]) {
    // Fades in proportion to the life left: at 0.75 of 1.5 seconds a ray with a hit has alpha
    // 0.35, one without 0.14.
    float alpha = ray.life / kRayLife * (ray.hit ? 0.7f : 0.28f);
    rgba[0] = 1.0f;
    rgba[1] = ray.hit ? 0.0f : 1.0f;
    rgba[2] = ray.hit ? 0.0f : 1.0f;
    rgba[3] = alpha;
}

void GLESDebugDraw::DrawRays() {
    for (const GLESDebugDrawRay_& ray : rays_) {
        float rgba[4];
        rayColor(ray, rgba);
        // A local array is enough, because the draw call below reads it before it goes out of
        // scope.
        float line[4] = {ray.from.x, ray.from.y, ray.to.x, ray.to.y};
        glColor4f(rgba[0], rgba[1], rgba[2], rgba[3]);
        glVertexPointer(2, GL_FLOAT, 0, line);
        ccDrawArrays(GL_LINES, 0, 2);
        if (!ray.hit) continue;
        glPointSize(3.0f);
        // The hit point and the normal take the line's alpha, so all three fade together.
        glColor4f(0, 0, 1, rgba[3]);
        float point[2] = {ray.hitPoint.x, ray.hitPoint.y};
        glVertexPointer(2, GL_FLOAT, 0, point);
        ccDrawArrays(GL_POINTS, 0, 1);
        glPointSize(1.0f);
        float normal[4] = {ray.hitPoint.x, ray.hitPoint.y, ray.normalEnd.x, ray.normalEnd.y};
        glColor4f(0, 1, 0, rgba[3]);
        glVertexPointer(2, GL_FLOAT, 0, normal);
        ccDrawArrays(GL_LINES, 0, 2);
    }
}

} // namespace pello
