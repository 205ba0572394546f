#pragma once
// A track answering a random value between a "min" and a "max" track: a whole number of game
// units (in points) when the track is in game units, else a plain float.
#include "game/shell/data/AnimationTrack.h"

namespace pello {

class MinMaxAnimationTrack : public AnimationTrack {
  public:
    static Ref<MinMaxAnimationTrack> trackWithDictionary(Dictionary* dictionary, bool usesGameUnits = false);
    static Ref<MinMaxAnimationTrack> trackWithFile(const std::string& name);

    bool initWithDictionary(Dictionary* dictionary, bool usesGameUnits) override;
    // The plain property list at the engine's bundle path of the name.
    bool initWithFile(const std::string& name) override;

    // One random draw per call.
    float valueForX(float x) const override;
    float minValueForX(float x) const override;
    float maxValueForX(float x) const override;

    AnimationTrack* minTrack() const { return minTrack_; }
    AnimationTrack* maxTrack() const { return maxTrack_; }

  private:
    Ref<AnimationTrack> minTrack_;
    Ref<AnimationTrack> maxTrack_;
};

} // namespace pello
