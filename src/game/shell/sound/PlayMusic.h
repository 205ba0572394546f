#pragma once
// Starts a music file on its target (the audio engine) at volume 0, for the fade-in that follows.
// The completion listener is taken away while the old music stops, so that stopping it is not
// reported as its end.
#include "orrery/actions/CCActionInstant.h"

#include <string>

namespace pello {

class PlayMusic : public CCActionInstant {
  public:
    static Ref<PlayMusic> actionWithName(const std::string& name, bool loop);
    PlayMusic(std::string name, bool loop); // initWithName:loop:

    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;

    const std::string& name() const { return name_; }
    bool loop() const { return loop_; }

  private:
    std::string name_;
    bool loop_;
};

} // namespace pello
