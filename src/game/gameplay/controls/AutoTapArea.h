#pragma once
// One of the two half-screen layers that show the player where to tap: the left one carries the
// double-jump button, the right one the lift button. They act on nothing; they only react: the jump
// button flashes on a tap and dims while no further jump is possible, the lift button lights up
// while held and turns red when a raised lift's tower scrolls away.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"
#include "orrery/nodes/CCLayer.h"

class CCSprite;
class UIEvent;

namespace pello {

class AutoTapArea : public CCLayer {
  public:
    enum Side { Left = 0, Right = 1 };
    static constexpr GLubyte kDimmedOpacity = 130;
    static constexpr float kInset = 20.0f; // x deviceScale

    // A new area on `side`, added to `parent` at `z`.
    static Ref<AutoTapArea> areaWithParent(CCNode* parent, int side, int z);
    AutoTapArea() = default;
    ~AutoTapArea() override;

    virtual void initWithParent(CCNode* parent, int side, int z);
    // The "CAN_JUMP" notification's value.
    virtual void canJump(bool can);

    bool notifyTouchesBegan(const TouchSet& touches, UIEvent* event);
    bool notifyTouchesEnd(const TouchSet& touches, UIEvent* event);
    bool isPointOnSide(CGPoint point);
    float getLeftBound();
    float getRightBound();
    bool isPointInside(float x);
    void startHL();
    void endHL();
    void removeColor();
    void startFade();
    void notifyGameImpactEnded();
    void playerDied();
    void notifyResignActive();
    void stopAllActions() override;
    void prepareDeletion();

    int side() const { return side_; }
    CCSprite* buttonVisuals() const { return buttonVisuals_.get(); }
    CCSprite* buttonVisualsHL() const { return buttonVisualsHL_.get(); }
    bool canJumpFlag() const { return canJump_; }
    bool markDisable() const { return markDisable_; }

  protected:
    void createArea();
    void createVisuals();

  private:
    int factor_ = 1;
    int side_ = Left;
    Ref<CCSprite> buttonVisuals_;
    Ref<CCSprite> buttonVisualsHL_;
    bool canJump_ = false;
    bool markDisable_ = false;
};

} // namespace pello
