#pragma once
// A number mission on distance: the run reports travel-type changes and the distance every tick;
// the mission measures while the player travels the way its event names ("TRAVEL_AIR" in the
// air, "TRAVEL_LIFT" on towers and lifts, "TRAVEL_TOTAL" always). It counts whole units and
// keeps the part of a unit aside, so the count it saves (a whole number) is the count its text
// showed; and it measures nothing from the end of a run ("END_RUN") to the next run's start.
#include "game/gameplay/TravelCounterInterface.h"
#include "game/progression/missions/SimpleMission.h"

namespace pello {

class TravelMission : public SimpleMission, public TravelCounterInterface {
  public:
    ~TravelMission() override;
    void count(const Notification&) override {}
    void reset(const Notification* notification) override;
    void prepareForGameStart() override;
    void checkForCompletion() override;

    // TravelCounterInterface.
    void travelTypeChangedTo(int type, float distance) override;
    void updateDistanceTravelled(float distance) override;
    void stopCounting() override { isCounting_ = false; }

    void startCounting() { isCounting_ = true; }
    bool isCounting() const { return isCounting_; }
    // "TRAVEL_AIR" for 0, "TRAVEL_LIFT" for 1, none otherwise.
    static const char* convertTravelTypeToEventStart(int type);

  private:
    void runEnded();

    bool isCounting_ = false;
    float distanceWhenStartedCounting_ = 0;
    float accum_ = 0; // the part of a unit travelled and not yet counted
    // From the end of a run until the next run registers the mission.
    bool runIsOver_ = false;
};

} // namespace pello
