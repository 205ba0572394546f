#pragma once
// The run's background: a neutral parallax scene alternating with three themed ones as the runner
// travels. Two scenes share the screen at a time, divided by a seam that lies in the world (every
// 8000 units of the logic layer, scrolling at half its speed) and hidden under a cover picture.
// Ten times a second the scenes' tiles are recycled and cut at the seam; once the seam has left
// the screen the right scene becomes the left one and the run's theme moves on (1, 2, 3, 1, ...).
#include "foundation/Geometry.h"
#include "foundation/objects/WeakRef.h"
#include "orrery/nodes/CCNode.h"

#include <array>
#include <functional>

namespace pello {

class Parallax;
class ParallaxCoverSprite;

class ParallaxController : public CCNode {
  public:
    static constexpr int kNeutralScene = 0;
    static constexpr int kThemedScenes = 3;
    static constexpr float kRefreshSeconds = 0.1f;
    static constexpr float kSeamSpacing = 8000.0f;    // logic-layer units, x deviceScale
    static constexpr float kPortalWidth = 350.0f;     // x deviceScale x the portal scale
    static constexpr float kRightSceneReach = 150.0f; // how far the right scene reaches under the cover
    static constexpr float kSwapMargin = -200.0f;     // the portal's right end left of this swaps the scenes
    // The description of each scene by key.
    static const char* sceneFileForKey(int key);

    // Released when the current event ends: the four scenes read, the neutral one shown.
    static Ref<ParallaxController> controller();
    bool init();

    void setSimulatedScale(float scale);
    float simulatedScale() const { return simulatedScale_; }
    void setSimulatedPosition(CGPoint position);
    const CGPoint& simulatedPosition() const { return simulatedPosition_; }
    void setZoomPoint(CGPoint point);
    const CGPoint& zoomPoint() const { return zoomPoint_; }
    void update(float dt) override;
    void reset();

    // Where the seam lies: a point of the logic layer, seen in the world node (neither held).
    void setRunLayers(CCNode* logicLayer, CCNode* worldNode);
    // Called with the run's new theme (1 to 3) whenever a seam has passed.
    void setThemeHandler(std::function<void(int)> handler) { themeHandler_ = std::move(handler); }

    Parallax* parallaxForKey(int key) const;
    Parallax* leftParallax() const { return leftParallax_; }
    Parallax* rightParallax() const { return rightParallax_; }
    float nextAntiportalLeft() const { return nextAntiportalLeft_; }
    int lastNonGenericParallax() const { return lastNonGenericParallax_; }
    float timeToNextUpdate() const { return timeToNextUpdate_; }
    ParallaxCoverSprite* coverSprite() const { return coverSprite_; }
    // The seam's screen x before the tutorial rule (0 without run layers).
    float seamScreenX() const;

  private:
    void passSeam();

    float simulatedScale_ = 1;
    CGPoint simulatedPosition_;
    CGPoint zoomPoint_;
    Parallax* leftParallax_ = nullptr;  // held by parallaxes_
    Parallax* rightParallax_ = nullptr; // held by parallaxes_
    std::array<Ref<Parallax>, kThemedScenes + 1> parallaxes_;
    float nextAntiportalLeft_ = 0;
    int lastNonGenericParallax_ = 0;
    ParallaxCoverSprite* coverSprite_ = nullptr; // a child
    float timeToNextUpdate_ = 0;
    WeakRef<CCNode> logicLayer_;
    WeakRef<CCNode> worldNode_;
    std::function<void(int)> themeHandler_;
};

} // namespace pello
