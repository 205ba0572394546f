#pragma once
// What a lift asks of an electrified tile lying on it (the class registered as "ElectrifiedTile").
// The lift makes, places and owns its tiles; the tower reads their ends for its red area.
#include "foundation/Geometry.h"

namespace pello {

class LiftPlatform;
class Tower;

class LiftPlatformTile {
  public:
    virtual ~LiftPlatformTile() = default;
    virtual void initWithWidth(float width, bool power) = 0;
    // The tile's top-left corner in the scene.
    virtual void setupPosition(CGPoint topLeft) = 0;
    // Its art goes into the tower's batch (riding with the lift) at z.
    virtual void addVisualsToTower(Tower* tower, int z) = 0;
    virtual bool isElectrifiedOnX(float x) const = 0;
    virtual bool active() const = 0;
    virtual float width() const = 0;
    virtual float leftBound() const = 0;
    virtual float rightBound() const = 0;
    // Per tick while active (its hum).
    virtual void updateTile() = 0;
    // Not held; none when the lift goes.
    virtual void setPlatform(LiftPlatform* lift) = 0;
};

} // namespace pello
