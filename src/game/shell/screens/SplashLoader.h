#pragma once
// The first screen: the launch image with a loading bar, which loads the global resource state
// and "Main_Menu" one step per frame and then asks for the main menu.
#include "foundation/objects/Callable.h"
#include "game/shell/screens/WendmoorsMenu.h"

#include <string>

class CCSprite;

namespace pello {

class SplashLoader : public WendmoorsMenu {
  public:
    static constexpr float kBarOffsetY = 150;

    SplashLoader();

    // The launch image of this device: its path and whether it is shown rotated (phones).
    static std::string launchImagePath(bool* rotated);

    // The first call with YES builds the splash.
    void setVisible(bool visible) override;
    void preload(float dt);
    void stepForward();
    // The bar's width is its share of the full width, never more than the full width.
    void updateProgress();

    Invocation* onEnterInvocation() const { return onEnterInvocation_.get(); }
    void setOnEnterInvocation(Invocation* call) { onEnterInvocation_ = call; }

    CCSprite* loadingBar() const { return loadingBar_; }
    CGRect fullBarRect() const { return fullBarRect_; }
    int totalWork() const { return totalWork_; }
    void setTotalWork(int work) { totalWork_ = work; }
    int workDone() const { return workDone_; }
    void setWorkDone(int work) { workDone_ = work; }
    int stage() const { return stage_; }
    bool isLoaded() const { return isLoaded_; }

  private:
    void build();

    CGRect fullBarRect_ = CGRectZero;
    CCSprite* loadingBar_ = nullptr; // a child of the splash, which holds it
    int totalWork_ = 0;
    int workDone_ = 0;
    int stage_ = 0;
    Ref<Invocation> onEnterInvocation_;
    bool isLoaded_ = false;
};

} // namespace pello
