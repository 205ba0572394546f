#pragma once
// The free-coins screen's menus and its touch-absorbing layer: each takes touches at the screen's
// own priority (-129 unless the host chooses one: before every ordinary menu at -128).
#include "orrery/menus/CCMenu.h"
#include "orrery/touch/CCTouchDispatcher.h"

namespace pello {

class CoinsServiceMenu : public CCMenu {
  public:
    CoinsServiceMenu(int priority) : CCMenu(CCMenu::Nothing{}), mPriority(priority) {}
    int priority() const { return mPriority; }
    void registerWithTouchDispatcher() override {
        CCTouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, mPriority, true);
    }

  private:
    int mPriority;
};

// Takes every touch that begins anywhere while it is on the stage, so nothing below the panel
// reacts.
class CoinsServiceTouchAbsorvingLayer : public CCLayer {
  public:
    explicit CoinsServiceTouchAbsorvingLayer(int priority) : mPriority(priority) { setIsTouchEnabled(true); }
    int priority() const { return mPriority; }
    void registerWithTouchDispatcher() override {
        CCTouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, mPriority, true);
    }
    bool ccTouchBegan(UITouch*, UIEvent*) override { return true; }

  private:
    int mPriority;
};

} // namespace pello
