#include "game/progression/missions/TravelMission.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"

namespace pello {

const char* TravelMission::convertTravelTypeToEventStart(int type) {
    if (type == 0) return events::TRAVEL_AIR;
    if (type == 1) return events::TRAVEL_LIFT;
    return nullptr;
}

void TravelMission::prepareForGameStart() {
    if (RunWorld* run = RunWorld::current()) run->registerTravelMission(this, this);
}

void TravelMission::travelTypeChangedTo(int type, float distance) {
    const char* event = convertTravelTypeToEventStart(type);
    bool matches = eventStart_ && ((event && *eventStart_ == event) || *eventStart_ == events::TRAVEL_TOTAL);
    if (matches) {
        startCounting();
        distanceWhenStartedCounting_ = distance;
    } else {
        stopCounting();
    }
}

void TravelMission::updateDistanceTravelled(float distance) {
    if (!countingAllowed() || !isCounting_) return;
    currentCount_ += distance - distanceWhenStartedCounting_;
    distanceWhenStartedCounting_ = distance;
    checkForCompletion();
}

void TravelMission::checkForCompletion() {
    bool wasCompleted = isCompleted_;
    SimpleMission::checkForCompletion();
    if (!wasCompleted && isCompleted_) stopCounting();
}

} // namespace pello
