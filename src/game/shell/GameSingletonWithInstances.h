#pragma once
// A game singleton of which tests and tools may also make plain instances (a second savegame
// reading what the first wrote, a tuning-value holder per test). The shared instance keeps the
// singleton rules (retain and release do nothing); any other instance is counted normally.
#include "foundation/objects/Singleton.h"

namespace pello {

template <class T> class GameSingletonWithInstances : public GameSingleton<T> {
  public:
    Object* retain() override { return isSharedInstance() ? this : Object::retain(); }
    void release() override {
        if (!isSharedInstance()) Object::release();
    }
    unsigned retainCount() const override {
        return isSharedInstance() ? GameSingleton<T>::retainCount() : Object::retainCount();
    }

  private:
    bool isSharedInstance() const {
        return GameSingleton<T>::hasInstance() && GameSingleton<T>::sharedInstance() == this;
    }
};

} // namespace pello
