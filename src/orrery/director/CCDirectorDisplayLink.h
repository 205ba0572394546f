#pragma once
// The director driven by the display link: one frame every floor(interval x 60) refreshes.
#include "orrery/director/CCDirectorIOS.h"
#include "platform/window/DisplayLink.h"

class CCDirectorDisplayLink : public CCDirectorIOS {
  public:
    // The shared director, made as a display-link director when none exists.
    static CCDirector* sharedDirector() { return makeShared<CCDirectorDisplayLink>(); }
    ~CCDirectorDisplayLink() override;

    void startAnimation() override;
    void stopAnimation() override;
    void setAnimationInterval(double interval) override;
    void mainLoop(DisplayLink* sender) { drawScene(); }
    DisplayLink* displayLink() const { return displayLink_.get(); }

  protected:
    friend class CCDirector;
    CCDirectorDisplayLink() = default;

  private:
    Ref<DisplayLink> displayLink_;
};
