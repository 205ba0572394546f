#pragma once
// A stretch of a type-1 tower's lift drawn as a bar: an active tile crackles with zap animations
// and kills a runner over its live middle part, a harmless one only shows a warning. Each active
// tile fades in an electric hum as the runner approaches. The lift makes, places and owns it.
//
// Units: U is the world unit (43 x deviceScale pixels). The live part runs from the left end plus
// 1.7 U to the right end less 1.3 U; the animations fill the same stretch.
#include "foundation/objects/WeakRef.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/world/lifts/LiftPlatformTile.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCSprite.h"

#include <string>
#include <vector>

namespace pello {

class ElectrifiedTile : public CCNode, public LiftPlatformTile {
  public:
    static constexpr float kLiveLeftUnits = 1.7f;
    static constexpr float kLiveRightUnits = 1.3f;
    static constexpr float kZapWidth = 130.0f; // x deviceScale
    static constexpr float kHumFadeOut = 0.2f;

    ~ElectrifiedTile() override;

    // LiftPlatformTile
    void initWithWidth(float width, bool power) override;
    void setupPosition(CGPoint topLeft) override;
    void addVisualsToTower(Tower* tower, int z) override;
    bool isElectrifiedOnX(float x) const override;
    bool active() const override { return active_; }
    float width() const override { return width_; }
    float leftBound() const override { return leftBound_; }
    float rightBound() const override { return rightBound_; }
    void updateTile() override;
    void setPlatform(LiftPlatform* lift) override;

    LiftPlatform* platform() const;
    float yPosition() const;
    int availableWidth() const { return availableWidth_; }
    float animWidth() const { return animWidth_; }
    const std::vector<Ref<VSZAnimationNode>>& etAnims() const { return etAnims_; }
    CCSprite* warning() const { return warning_.get(); }
    const std::vector<Ref<CCSprite>>& barSprites() const { return bar_; }
    unsigned humId() const { return etSoundId_; }
    float fadeDuration() const { return fadeDuration_; }

    static float calculateScaleX();
    void setRandomPositionAndScale(VSZAnimationNode* animation);

    void stopAllActions() override;
    void removeFromParentAndCleanup(bool cleanup) override;
    void cleanup() override;

  private:
    void fadeHum();
    void dropAnimations();

    float leftBound_ = 0;
    float rightBound_ = 0;
    float width_ = 0;
    int availableWidth_ = 0;
    bool active_ = false;
    std::string prefix_;
    std::vector<Ref<CCSprite>> bar_; // left, centre, right
    CGPoint barPosition_ = CGPointZero;
    CGSize barSize_ = CGSizeZero;
    Ref<CCSprite> warning_;
    std::vector<Ref<VSZAnimationNode>> etAnims_;
    float animWidth_ = 0;
    unsigned etSoundId_ = 0;
    float fadeDuration_ = 0;
    float fadeTime_ = 0;
    bool humFadedOut_ = false;
    bool announcedEnd_ = false;
    WeakRef<Object> platform_; // the lift the tile lies on; not held
};

} // namespace pello
