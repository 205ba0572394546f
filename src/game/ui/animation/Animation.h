#pragma once
// Steps through an AnimationDefinition by elapsed time, or by a fixed number of ticks per loop,
// and reports frame changes and the end of a pass to its target (not held). It draws nothing:
// the caller shows the current frame.
#include "foundation/objects/WeakRef.h"
#include "game/ui/animation/AnimationDefinition.h"
#include "game/ui/animation/AnimationTarget.h"
#include "orrery/nodes/CCNode.h"

namespace pello {

class Animation : public CCNode {
  public:
    static Ref<Animation> animationWithDefinition(AnimationDefinition* definition, Object* target = nullptr,
                                                  float speed = 1, bool respondToSpeedChanges = false);
    Animation();
    void initWithDefinition(AnimationDefinition* definition, Object* target, float speed,
                            bool respondToSpeedChanges);

    void tick(float dt);
    void tickFramerateIndependant(float dt);
    void tickFramerateDependant();
    void forceLoopFramerate(int ticksPerLoop);
    void setSpeed(float speed);
    float speed() const { return speed_; }
    float fps() const { return spf_ != 0 ? 1 / spf_ : 0; }
    void setDefinition(AnimationDefinition* definition);
    void setZero();
    void reset();
    const std::string& getCurrentFrameName() const { return currentFrameName_; }
    CCSpriteFrame* getCurrentFrame() const { return currentFrame_.get(); }
    CCSpriteFrame* getLastFrame() const;
    void performChangedFrameCallback();
    void performEndCallback();

    float spf() const { return spf_; }
    AnimationDefinition* definition() const { return definition_.get(); }
    float elapsedTime() const { return elapsedTime_; }
    float loopTime() const { return loopTime_; }
    int currentFrameIndex() const { return currentFrameNumber_; }
    bool respondToSpeedChanges() const { return respondToSpeedChanges_; }
    void setRespondToSpeedChanges(bool respond) { respondToSpeedChanges_ = respond; }

  private:
    Ref<AnimationDefinition> definition_;
    int currentFrameNumber_ = 0;
    std::string currentFrameName_;
    Ref<CCSpriteFrame> currentFrame_;
    float elapsedTime_ = 0;
    float spf_ = 0;
    float loopTime_ = 0;
    WeakRef<Object> animationTarget_;
    float speed_ = 1;
    bool respondToSpeedChanges_ = false;
    int frameCountForLoop_ = -1;
    int currentFrameCount_ = 0;
};

} // namespace pello
