// Points, lines and outlines drawn by nodes nested under rotated and scaled parents: each level
// turns and scales what is drawn beneath it.
#include "orrery/director/CCDirector.h"
#include "orrery/director/CCDrawingPrimitives.h"
#include "orrery/nodes/CCScene.h"

#include <GLES/gl.h>

#include <cmath>
#include <vector>

namespace {
// A node that draws a square outline, its diagonals, a circle made of segments, and its corners
// as points, in its own colour.
class PrimitivesNode : public CCNode {
  public:
    PrimitivesNode(float size, ccColor3B color, float spin) : size_(size), color_(color), spin_(spin) {
        setContentSize({size, size});
        setAnchorPoint({0.5f, 0.5f});
        const int segments = 48;
        for (int i = 0; i < segments; ++i) {
            float a = float(i) / segments * 2 * float(M_PI);
            circle_.push_back({size / 2 + std::cos(a) * size * 0.4f, size / 2 + std::sin(a) * size * 0.4f});
        }
    }

    void onEnter() override {
        CCNode::onEnter();
        if (spin_ != 0) scheduleUpdate();
    }
    void update(float dt) override { setRotation(rotation() + spin_ * dt); }

    void draw() override {
        const float s = size_;
        const CGPoint square[] = {{0, 0}, {s, 0}, {s, s}, {0, s}};
        glColor4ub(color_.r, color_.g, color_.b, 255);
        glLineWidth(2);
        ccDrawPolygonOutline(square, 4, true);
        glLineWidth(1);
        ccDrawLineBetween({0, 0}, {s, s});
        ccDrawLineBetween({s, 0}, {0, s});
        ccDrawPolygonOutline(circle_.data(), unsigned(circle_.size()), true);
        const CGPoint zigzag[] = {{s * 0.1f, s * 0.8f},
                                  {s * 0.3f, s * 0.9f},
                                  {s * 0.5f, s * 0.8f},
                                  {s * 0.7f, s * 0.9f},
                                  {s * 0.9f, s * 0.8f}};
        ccDrawPolygonOutline(zigzag, 5, false);
        glPointSize(6);
        for (const CGPoint& corner : square)
            ccDrawPointAt(corner);
        glPointSize(1);
        glColor4ub(255, 255, 255, 255);
    }

  private:
    float size_;
    ccColor3B color_;
    float spin_;
    std::vector<CGPoint> circle_;
};
} // namespace

Ref<CCScene> makePrimitivesScene() {
    Ref<CCScene> scene = CCScene::node();
    CGSize win = CCDirector::sharedDirector()->winSize();

    // Three levels: each child sits at its parent's corner, turned and scaled against it.
    auto outer = makeRef<PrimitivesNode>(300, ccc3(255, 200, 0), 10);
    outer->setPosition({win.width * 0.35f, win.height * 0.5f});
    outer->setRotation(15);
    scene->addChild(outer);

    auto middle = makeRef<PrimitivesNode>(200, ccc3(0, 220, 255), -25);
    middle->setPosition({300, 300});
    middle->setRotation(-30);
    middle->setScale(0.75f);
    outer->addChild(middle);

    auto inner = makeRef<PrimitivesNode>(160, ccc3(255, 60, 120), 40);
    inner->setPosition({200, 0});
    inner->setScaleX(1.5f);
    inner->setScaleY(0.6f);
    middle->addChild(inner);

    // A separate, unrotated reference on the right.
    auto reference = makeRef<PrimitivesNode>(180, ccc3(120, 255, 120), 0);
    reference->setPosition({win.width * 0.8f, win.height * 0.3f});
    scene->addChild(reference);
    return scene;
}
