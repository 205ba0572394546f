#pragma once
// A track display: "trackName" (the tuning track to show; "difficulty" when missing).
#include "game/gameplay/world/picking/PickingObjectEntity.h"

namespace pello {

class AnimationTrackPickingObject;

class AnimationTrackPickingObjectEntity : public PickingObjectEntity {
  public:
    bool initWithDictionary(const Dictionary* dictionary) override;
    void processParameters(Dictionary* parameters, ChildLayer* layer) override;
    static void saveTrack(const AnimationTrackPickingObject* object, Dictionary* layers);
};

} // namespace pello
