#pragma once
// What the run tells a distance counter registered with it (a travel mission): every change of
// the player's travel type (0 air, 1 towers and lifts) with the run distance in units, the
// distance every tick, and the end of counting when the run fails.
namespace pello {

class TravelCounterInterface {
  public:
    virtual ~TravelCounterInterface() = default;
    virtual void travelTypeChangedTo(int type, float distance) = 0;
    virtual void updateDistanceTravelled(float distance) = 0;
    virtual void stopCounting() = 0;
};

} // namespace pello
