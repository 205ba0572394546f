#pragma once
// The three-two-one-go countdown played when a paused run resumes: four pictures one after
// another in the middle of the screen and, 1.75 s after creation, one call of its target.
#include "foundation/objects/WeakRef.h"
#include "orrery/nodes/CCNode.h"

#include <functional>
#include <string>

class CCSprite;

namespace pello {

class Countdown321Object : public CCNode {
  public:
    static constexpr float kCallbackSeconds = 1.75f;
    static constexpr float kFinishSeconds = 0.5f;
    static constexpr float kPictureSpacing = 0.5f;
    static constexpr int kPictureCount = 4;

    // The target is not held: the call is skipped once it is gone.
    static Ref<Countdown321Object> countdownWithTarget(Object* target, std::function<void(Object*)> selector);

    void initWithTarget(Object* target, std::function<void(Object*)> selector);
    // "countdown_3.png", "countdown_2.png", "countdown_1.png", "countdown_Go.png"; none otherwise.
    static const char* getSpriteName(int index);
    Ref<CCSprite> createSprite(int index);
    void callCallback();
    void finished();

  private:
    WeakRef<Object> target_;
    std::function<void(Object*)> selector_;
};

} // namespace pello
