#pragma once
// The suit drawn over the runner during the boost and revive flights: its own vector animation,
// in the run's front layer, following the runner's animation and shown only in a suit state other
// than 0.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"
#include "game/gameplay/animation/VSZAnimationProtocol.h"
#include "orrery/nodes/CCNode.h"

#include <string>
#include <string_view>

class CCTexture2D;

namespace pello {

class VSZAnimationNode;

class GravitySuit : public CCNode, public VSZAnimationProtocol {
  public:
    enum State { Hidden = 0, BoostStart = 1, BoostFlight = 2, BoostEnd = 3, Revive = 4 };

    static Ref<GravitySuit> create();
    ~GravitySuit() override;

    void changeSuitStateTo(int state);
    void updateVisibility();
    void updateSuitPosition(CGPoint position);
    void playAnimationWithName(std::string_view name);
    void vszAnimationEnded(VSZAnimationNode* node) override;
    bool isActive() const { return state_ != Hidden; }
    int state() const { return state_; }
    VSZAnimationNode* suitAnimNode() const { return suitAnimNode_.get(); }
    void prepareDeletion();

    GravitySuit() = default;

  private:
    Ref<VSZAnimationNode> suitAnimNode_;
    Ref<CCTexture2D> suitTexture_;
    CGPoint animOffset_ = CGPointZero;
    int state_ = Hidden;
};

} // namespace pello
