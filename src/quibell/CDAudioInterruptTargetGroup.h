#pragma once
// Passes mute and enabled on to a set of audio objects; an object added later takes the group's
// current state.
#include "foundation/objects/Ref.h"
#include "quibell/CDAudioInterruptProtocol.h"

#include <vector>

class CDAudioInterruptTargetGroup : public Object, public CDAudioInterruptProtocol {
  public:
    CDAudioInterruptTargetGroup() { children_.reserve(32); }
    static Ref<CDAudioInterruptTargetGroup> create() { return makeRef<CDAudioInterruptTargetGroup>(); }

    // `interruptTarget` must be an Object implementing CDAudioInterruptProtocol; it is held.
    template <class T> void addAudioInterruptTarget(T* interruptTarget) {
        add(interruptTarget, interruptTarget);
    }
    void removeAudioInterruptTarget(const Object* interruptTarget);
    std::size_t count() const { return children_.size(); }

    bool mute() const override { return mute_; }
    void setMute(bool mute) override;
    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;

  private:
    struct Child {
        Ref<Object> object;
        CDAudioInterruptProtocol* target;
    };
    void add(Object* object, CDAudioInterruptProtocol* target);

    bool mute_ = false;
    bool enabled_ = true;
    std::vector<Child> children_;
};
