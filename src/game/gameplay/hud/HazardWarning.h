#pragma once
// The warning at the right edge of the screen, level with a hazard cluster that is about to come
// into view: a sign that fades in and pulses slowly, then, once the cluster is within 19 units of
// the screen's right bound, a second sign over a stripe that pulse faster and faster with the
// warning sound; the warning fades away when the cluster is within one unit. A child of the HUD.
#include "game/ui/DelegateToChildrenNode.h"
#include "orrery/sprites/CCSprite.h"

namespace pello {

class PhysicsObject;

class HazardWarning : public DelegateToChildrenNode {
  public:
    static constexpr float kIntenseUnits = 19.0f;
    static constexpr float kFadeUnits = 1.0f;
    static constexpr float kFirstPulseHalf = 0.21f;
    static constexpr float kFastPulseHalf = 0.0875f;
    static constexpr float kFadeOutSeconds = 0.3f;
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kSlowPulseHalf = 0.35f;
    static constexpr float kPulseScale = 1.5f;
    // The tag of the intense sign's current pulse.
    static constexpr int kPulseActionTag = 5139;

    // Held: the cluster's marker (a coin without a body).
    static Ref<HazardWarning> warningWithHazard(PhysicsObject* hazard);
    HazardWarning() = default;
    ~HazardWarning() override;

    // Also a kept warning's new start: it shows its new hazard as a new warning would.
    void initWithHazard(PhysicsObject* hazard);
    void setupWarningWithImageName(const std::string& frameName);
    void setupWarningWithImageName(const std::string& frameName, CGPoint position);
    void setupFirstWarning();
    void setupFirstWarningLoop();
    void setupIntenseWarning();
    void setupIntenseWarningLoop();
    void playWarningLoop();
    // Each frame: follows the marker's height and compares its left bound with the current
    // run's right bound (nothing without a run).
    void update(float dt) override;
    // The frame's step against a right bound R (run coordinates) at zoom z.
    void updateWithBounds(float rightBound, float zoom);
    // Leaves the HUD's list and the scene at once.
    void removeWarning();

    PhysicsObject* hazard() const { return hazard_.get(); }
    void setHazard(PhysicsObject* hazard);
    CCSprite* warningSprite() const { return warningSprite_; }
    CCSprite* warningFx() const { return warningFx_; }
    float intenseWarningDuration() const { return intenseWarningDuration_; }
    int state() const { return state_; }
    int timeToUpdateScale() const { return timeToUpdateScale_; }
    unsigned warningSoundId() const { return warningSoundId_; }
    bool fading() const { return fading_; }

  private:
    // A sprite of the frame, or an empty one when the frame is missing (logged).
    static Ref<CCSprite> spriteOfFrame(const std::string& frameName);
    // The kept sign of the frame (made at its first use), looking as a new sprite of it does.
    Ref<CCSprite> signOfFrame(const std::string& frameName);

    Ref<PhysicsObject> hazard_;
    CCSprite* warningSprite_ = nullptr; // children, held by this node
    CCSprite* warningFx_ = nullptr;
    // The signs this warning shows, kept for its next hazard; each shows once in a warning's life.
    Ref<CCSprite> firstSign_, intenseSign_, stripe_;
    float intenseWarningDuration_ = kFirstPulseHalf;
    int state_ = 0;
    int timeToUpdateScale_ = 0;
    unsigned warningSoundId_ = 0;
    bool fading_ = false;
};

} // namespace pello
