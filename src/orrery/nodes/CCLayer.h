#pragma once
// A node of the window's size that takes part in touch and accelerometer input while it is on
// the stage: it registers with the touch dispatcher on enter and removes itself on exit, so a
// layer that leaves the stage is no longer held by the dispatcher.
#include "orrery/nodes/CCNode.h"
#include "orrery/touch/CCTouchDelegateProtocol.h"
#include "platform/system/UIAccelerometer.h"

inline constexpr const char* kCCLayerSource = "libs/Orrery/CCLayer";

class CCLayer : public CCNode,
                public CCStandardTouchDelegate,
                public CCTargetedTouchDelegate,
                public UIAccelerometerDelegate {
  public:
    // A new layer, released when the current event ends unless held.
    static Ref<CCLayer> node();
    // The window's size (zero without a director), anchor point at the centre, origin at the
    // position, touch and accelerometer off.
    CCLayer();

    // Standard delegate at priority 0; menus and the game's layers register otherwise.
    virtual void registerWithTouchDispatcher();
    bool isTouchEnabled() const { return isTouchEnabled_; }
    virtual void setIsTouchEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return isAccelerometerEnabled_; }
    virtual void setIsAccelerometerEnabled(bool enabled);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // A layer that registers as a targeted handler must override this.
    bool ccTouchBegan(UITouch* touch, UIEvent* event) override;

  protected:
    bool isTouchEnabled_ = false;
    bool isAccelerometerEnabled_ = false;
};
