#pragma once
// The picking object that shows one of the tuning value tracks in the run (a debugging aid of the
// level files); it follows every change of the tuning values.
#include "game/gameplay/world/picking/PickingObject.h"

namespace pello {

class AnimationTrack;

class AnimationTrackPickingObject : public PickingObject {
  public:
    static constexpr float kWidth = 500.0f;
    static constexpr float kHeight = 100.0f;
    static Ref<AnimationTrackPickingObject> pickingObjectWithTrack(AnimationTrack* track, ChildLayer* layer);
    ~AnimationTrackPickingObject() override;
    void initWithTrack(AnimationTrack* track, ChildLayer* layer);
    void valuesChanged();
    AnimationTrack* track() const { return track_; }
    const std::string& trackName() const { return trackName_; }
    void setTrackName(const std::string& name) { trackName_ = name; }
    void saveToLayersDictionary(Dictionary* layers) const override;

  private:
    AnimationTrack* track_ = nullptr; // not held: the tuning values hold it
    CGSize backupSize_ = CGSizeZero;
    std::string trackName_ = "difficulty";
};

} // namespace pello
