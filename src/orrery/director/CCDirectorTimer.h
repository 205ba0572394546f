#pragma once
// The director driven by a repeating run-loop timer of the animation interval: the fallback when
// no display link can be had.
#include "foundation/events/RunLoop.h"
#include "orrery/director/CCDirectorIOS.h"

class CCDirectorTimer : public CCDirectorIOS {
  public:
    static CCDirector* sharedDirector() { return makeShared<CCDirectorTimer>(); }
    ~CCDirectorTimer() override;

    void startAnimation() override;
    void stopAnimation() override;
    void setAnimationInterval(double interval) override;
    void mainLoop() { drawScene(); }
    Timer* animationTimer() const { return animationTimer_.get(); }

  protected:
    friend class CCDirector;
    CCDirectorTimer() = default;

  private:
    Ref<Timer> animationTimer_;
};
