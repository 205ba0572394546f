#pragma once
// Box2D's debug view of the run's world drawn with OpenGL ES 1.1, plus short-lived rays that game
// code can fire for inspection. Vertices arrive in metres and are drawn in pixels (x ratio).
#include <box2d/box2d.h>

#include <vector>

class CCNode;

namespace pello {

struct GLESDebugDrawRay_ {
    b2Vec2 from;
    b2Vec2 to;
    bool hit = false;
    b2Vec2 hitPoint;
    b2Vec2 normalEnd;
    float life = 0;
};

class GLESDebugDraw : public b2Draw {
  public:
    static constexpr float kRayLife = 1.5f;

    GLESDebugDraw(CCNode* node, float ratio);

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

    void AddRay(const b2Vec2& from, const b2Vec2& to);
    void AddRayWithHit(const b2Vec2& from, const b2Vec2& to, const b2Vec2& hit, const b2Vec2& normal);
    // Every ray ages by dt; those whose life is no longer above 0 are dropped.
    void UpdateRays(float dt);
    void DrawRays();

    float ratio() const { return ratio_; }
    CCNode* node() const { return node_; }
    const std::vector<GLESDebugDrawRay_>& rays() const { return rays_; }
    // The colour (r, g, b, a) that DrawRays gives a ray's line.
    static void rayColor(const GLESDebugDrawRay_& ray, float rgba[4]);

  private:
    // Converts to pixels into the reused vertex buffer.
    const float* toPixels(const b2Vec2* vertices, int32 count);
    void circleVertices(const b2Vec2& center, float radius);

    float ratio_;
    CCNode* node_; // the run's world node; kept, not drawn with
    std::vector<GLESDebugDrawRay_> rays_;
    std::vector<float> buffer_;
};

} // namespace pello
