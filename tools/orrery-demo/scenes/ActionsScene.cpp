// Actions at work: a nested group turned and scaled by forever-repeating actions, a sequence of
// moves, turns, a jump and a bezier path with a callback that recolours its node, and a spawn of a
// move, a turn and a scale played forwards and backwards, beside fades, tints and a blink.
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/director/CCDirector.h"
#include "orrery/director/CCDrawingPrimitives.h"
#include "orrery/nodes/CCRGBAProtocol.h"
#include "orrery/nodes/CCScene.h"

#include <GLES/gl.h>

namespace {
// A square outline with its diagonals and a filled corner, in its colour and opacity.
class Box : public CCNode, public CCRGBAProtocol {
  public:
    Box(float size, ccColor3B color) : color_(color) {
        setContentSize({size, size});
        setAnchorPoint({0.5f, 0.5f});
    }
    ccColor3B color() const override { return color_; }
    void setColor(ccColor3B color) override { color_ = color; }
    GLubyte opacity() const override { return opacity_; }
    void setOpacity(GLubyte opacity) override { opacity_ = opacity; }

    void draw() override {
        const float s = contentSize().width;
        const CGPoint square[] = {{0, 0}, {s, 0}, {s, s}, {0, s}};
        // Premultiplied, as the director's blend function expects.
        glColor4ub(GLubyte(color_.r * opacity_ / 255), GLubyte(color_.g * opacity_ / 255),
                   GLubyte(color_.b * opacity_ / 255), opacity_);
        glLineWidth(3);
        ccDrawPolygonOutline(square, 4, true);
        glLineWidth(1);
        ccDrawLineBetween({0, 0}, {s, s});
        ccDrawLineBetween({s, 0}, {0, s});
        glPointSize(10);
        ccDrawPointAt({s, s});
        glPointSize(1);
        glColor4ub(255, 255, 255, 255);
    }

  private:
    ccColor3B color_;
    GLubyte opacity_ = 255;
};

Ref<Box> box(float size, ccColor3B color, CGPoint position) {
    Ref<Box> node = makeRef<Box>(size, color);
    node->setPosition(position);
    return node;
}

Ref<CCAction> forever(CCFiniteTimeAction* action) {
    return CCRepeatForever::actionWithAction(static_cast<CCActionInterval*>(action)).get();
}
} // namespace

Ref<CCScene> makeActionsScene() {
    Ref<CCScene> scene = CCScene::node();
    CGSize win = CCDirector::sharedDirector()->winSize();

    // Nested: each level's actions carry the levels beneath it.
    auto outer = box(220, ccc3(255, 200, 0), {win.width * 0.2f, win.height * 0.6f});
    scene->addChild(outer);
    outer->runAction(forever(CCRotateBy::actionWithDuration(8, 360)));
    auto middle = box(120, ccc3(0, 220, 255), {220, 220});
    outer->addChild(middle);
    middle->runAction(
        forever(CCSequence::actions(
                    {CCEaseInOut::actionWithAction(CCScaleTo::actionWithDuration(1, 1.4f).get(), 2).get(),
                     CCEaseInOut::actionWithAction(CCScaleTo::actionWithDuration(1, 0.7f).get(), 2).get()})
                    .get()));
    auto inner = box(60, ccc3(255, 60, 120), {120, 0});
    middle->addChild(inner);
    inner->runAction(forever(CCRotateBy::actionWithDuration(2, -360)));
    inner->runAction(forever(CCSequence::actions({CCSkewBy::actionWithDuration(1, 25, 0).get(),
                                                  CCSkewBy::actionWithDuration(1, -25, 0).get()})
                                 .get()));

    // A sequence: move, turn, jump, a bezier path home, then a callback that recolours the box.
    auto walker = box(50, ccc3(120, 255, 120), {win.width * 0.45f, win.height * 0.2f});
    scene->addChild(walker);
    Box* walkerBox = walker.get();
    int step = 0;
    const ccColor3B palette[] = {ccc3(120, 255, 120), ccc3(255, 120, 255), ccc3(120, 160, 255)};
    ccBezierConfig path{{-200, 0}, {-50, 250}, {-150, 250}};
    walker->runAction(
        forever(CCSequence::actions({CCMoveBy::actionWithDuration(1, {200, 0}).get(),
                                     CCRotateBy::actionWithDuration(0.5f, 180).get(),
                                     CCJumpBy::actionWithDuration(1, {0, 0}, 80, 2).get(),
                                     CCBezierBy::actionWithDuration(1.5f, path).get(),
                                     CCCallBlock::actionWithBlock([walkerBox, step, palette]() mutable {
                                         walkerBox->setColor(palette[++step % 3]);
                                     }).get()})
                    .get()));

    // A spawn of a move, a turn and a scale, then the same spawn reversed.
    auto spawned = box(70, ccc3(255, 140, 0), {win.width * 0.75f, win.height * 0.65f});
    scene->addChild(spawned);
    Ref<CCFiniteTimeAction> spawn = CCSpawn::actions({CCMoveBy::actionWithDuration(1.5f, {0, -200}).get(),
                                                      CCRotateBy::actionWithDuration(1, 270).get(),
                                                      CCScaleBy::actionWithDuration(1.5f, 1.8f).get()});
    spawned->runAction(forever(CCSequence::actions({spawn.get(), spawn->reverse().get()}).get()));

    // Fades, a tint and a blink.
    auto fading = box(60, ccc3(255, 255, 255), {win.width * 0.6f, win.height * 0.85f});
    scene->addChild(fading);
    fading->runAction(forever(
        CCSequence::actions({CCFadeOut::actionWithDuration(1).get(), CCFadeIn::actionWithDuration(1).get()})
            .get()));
    auto tinted = box(60, ccc3(255, 0, 0), {win.width * 0.75f, win.height * 0.85f});
    scene->addChild(tinted);
    tinted->runAction(forever(CCSequence::actions({CCTintTo::actionWithDuration(1, 0, 0, 255).get(),
                                                   CCTintTo::actionWithDuration(1, 255, 0, 0).get()})
                                  .get()));
    auto blinking = box(60, ccc3(255, 255, 0), {win.width * 0.9f, win.height * 0.85f});
    scene->addChild(blinking);
    blinking->runAction(forever(CCBlink::actionWithDuration(2, 4)));
    return scene;
}
