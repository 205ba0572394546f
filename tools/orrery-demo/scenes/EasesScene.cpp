// Every ease curve side by side: one row per ease, its curve plotted on the left and a marker
// crossing the screen with it, again and again.
#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/director/CCDirector.h"
#include "orrery/director/CCDrawingPrimitives.h"
#include "orrery/nodes/CCScene.h"

#include <GLES/gl.h>

#include <functional>
#include <vector>

namespace {
using EaseMaker = std::function<Ref<CCActionInterval>(CCActionInterval*)>;

// Records the progress an ease hands it, to plot the curve.
class Sampler : public CCActionInterval {
  public:
    // The duration of 1 is never played out: CurvePlot calls update on the ease directly, so no
    // clock or target is involved.
    Sampler() : CCActionInterval(1) {}
    // Receives what the ease makes of t, not t itself, and keeps it until the next update. Nothing
    // is clamped, so an overshooting ease can leave a value below 0 or above 1.
    void update(float t) override { value = t; }
    float value = 0;
};

// The curve of an ease over t in [0, 1], in a box of the given size (overshoot drawn outside).
class CurvePlot : public CCNode {
  public:
    // Samples the whole curve once, here, so that draw only replays stored points. The ease and
    // its sampler are dropped when the constructor ends.
    CurvePlot(const EaseMaker& make, CGSize size, ccColor3B color) : color_(color) {
        setContentSize(size);
        Ref<Sampler> sampler = makeRef<Sampler>();
        Ref<CCActionInterval> ease = make(sampler.get());
        // 65 samples give 64 segments and include both ends, t = 0 and t = 1. In a box of 64 x 20
        // the linear reference at i = 16 has t = 0.25 and stores the point (16, 5).
        for (int i = 0; i <= 64; ++i) {
            float t = float(i) / 64;
            ease->update(t);
            points_.push_back({t * size.width, sampler->value * size.height});
        }
    }
    void draw() override {
        const CGSize s = contentSize();
        const CGPoint frame[] = {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}};
        glColor4ub(70, 70, 70, 255);
        ccDrawPolygonOutline(frame, 4, true);
        glColor4ub(color_.r, color_.g, color_.b, 255);
        // Line width and colour are OpenGL state shared with whatever is drawn next, so both are
        // put back to 1 and white below.
        glLineWidth(2);
        ccDrawPolygonOutline(points_.data(), unsigned(points_.size()), false);
        glLineWidth(1);
        glColor4ub(255, 255, 255, 255);
    }

  private:
    ccColor3B color_;
    std::vector<CGPoint> points_;
};

// Drawn around its own origin, so the node's position is the centre of the diamond.
class Marker : public CCNode {
  public:
    explicit Marker(ccColor3B color) : color_(color) {}
    void draw() override {
        const CGPoint diamond[] = {{0, -8}, {8, 0}, {0, 8}, {-8, 0}};
        glColor4ub(color_.r, color_.g, color_.b, 255);
        glLineWidth(2);
        ccDrawPolygonOutline(diamond, 4, true);
        glLineWidth(1);
        glPointSize(5);
        ccDrawPointAt({0, 0});
        glPointSize(1);
        glColor4ub(255, 255, 255, 255);
    }

  private:
    ccColor3B color_;
};

// Turns an ease class and its extra arguments into a maker. The arguments are captured by value
// because the maker is called after this function has returned: ease<CCEaseIn>(2.0f) later calls
// CCEaseIn::actionWithAction(inner, 2.0f).
template <class E, class... Args> EaseMaker ease(Args... args) {
    return [=](CCActionInterval* inner) -> Ref<CCActionInterval> {
        return E::actionWithAction(inner, args...).get();
    };
}
} // namespace

Ref<CCScene> makeEasesScene() {
    Ref<CCScene> scene = CCScene::node();
    CGSize win = CCDirector::sharedDirector()->winSize();
    // Each maker is called twice, once around a Sampler for the plot and once around the marker's
    // move, so both show the same curve. The order matters: the colours below count on the
    // reference first, then families of three.
    const EaseMaker eases[] = {
        [](CCActionInterval* inner) { return Ref<CCActionInterval>(inner); }, // linear, for reference
        ease<CCEaseIn>(2.0f),
        ease<CCEaseOut>(2.0f),
        ease<CCEaseInOut>(2.0f),
        ease<CCEaseExponentialIn>(),
        ease<CCEaseExponentialOut>(),
        ease<CCEaseExponentialInOut>(),
        ease<CCEaseSineIn>(),
        ease<CCEaseSineOut>(),
        ease<CCEaseSineInOut>(),
        ease<CCEaseElasticIn>(),
        ease<CCEaseElasticOut>(),
        ease<CCEaseElasticInOut>(),
        ease<CCEaseBounceIn>(),
        ease<CCEaseBounceOut>(),
        ease<CCEaseBounceInOut>(),
        ease<CCEaseBackIn>(),
        ease<CCEaseBackOut>(),
        ease<CCEaseBackInOut>(),
    };
    const int rows = int(std::size(eases));
    const float rowHeight = win.height / float(rows);
    const float plotWidth = rowHeight * 1.6f;
    // Room on the left for the back and elastic eases, which start by moving backwards.
    const float start = plotWidth + 110;
    // What is left of the width after a margin of 30 on the right. In a window of 1024 x 760 the
    // 19 rows are 40 high, a plot is 64 wide, start is 174 and travel 820.
    const float travel = win.width - start - 30;
    for (int i = 0; i < rows; ++i) {
        // Families of three share a colour; the linear reference is white.
        const ccColor3B colors[] = {ccc3(255, 200, 0),   ccc3(0, 220, 255),   ccc3(255, 80, 140),
                                    ccc3(120, 255, 120), ccc3(200, 140, 255), ccc3(255, 140, 60)};
        // Taking 1 off skips the reference: rows 1 to 3 get colour 0, row 4 gets (4 - 1) / 3 = 1,
        // and row 18 gets 5, the last.
        ccColor3B color = i == 0 ? ccc3(255, 255, 255) : colors[((i - 1) / 3) % 6];
        // Rows run from the top down while y grows upwards; the half puts y in the middle of the
        // row.
        float y = win.height - (float(i) + 0.5f) * rowHeight;

        auto plot = makeRef<CurvePlot>(eases[i], CGSize{plotWidth, rowHeight * 0.5f}, color);
        plot->setPosition({10, y - rowHeight * 0.25f});
        scene->addChild(plot);

        auto marker = makeRef<Marker>(color);
        marker->setPosition({start, y});
        scene->addChild(marker);
        Ref<CCActionInterval> move = eases[i](CCMoveBy::actionWithDuration(2, {travel, 0}).get());
        // The move is relative, so CCPlace has to bring the marker back before each repeat, or it
        // would wander further right every time. One round lasts 2 + 0.6 + 0.3 = 2.9 seconds.
        marker->runAction(
            CCRepeatForever::actionWithAction(
                static_cast<CCActionInterval*>(
                    CCSequence::actions({move.get(), CCDelayTime::actionWithDuration(0.6f).get(),
                                         CCPlace::actionWithPosition({start, y}).get(),
                                         CCDelayTime::actionWithDuration(0.3f).get()})
                        .get()))
                .get());
    }
    return scene;
}
