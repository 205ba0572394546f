#pragma once
// The interval action that drives a named float property of any object from one value to another
// (through the object's setNumberForKey).
#include "orrery/actions/CCActionInterval.h"

#include <string>

class CCActionTween : public CCActionInterval {
  public:
    // Released when the current event ends.
    static Ref<CCActionTween> actionWithDuration(float duration, const std::string& key, float from,
                                                 float to);
    CCActionTween(float duration, const std::string& key, float from, float to);

    const std::string& key() const { return key_; }
    float from() const { return from_; }
    float to() const { return to_; }

    void startWithTarget(Object* target) override;
    void update(float t) override;
    Ref<CCFiniteTimeAction> reverse() const override;
    Ref<Object> copy() const override;

  private:
    std::string key_;
    float from_;
    float to_;
    float delta_ = 0;
};
