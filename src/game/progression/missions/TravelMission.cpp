#include "game/progression/missions/TravelMission.h"

#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"

#include <cmath>

namespace pello {

const char* TravelMission::convertTravelTypeToEventStart(int type) {
    if (type == 0) return events::TRAVEL_AIR;
    if (type == 1) return events::TRAVEL_LIFT;
    return nullptr;
}

TravelMission::~TravelMission() {
    NotificationCenter::defaultCenter()->removeObserver(&runIsOver_);
}

void TravelMission::prepareForGameStart() {
    runIsOver_ = false;
    // The run goes on ticking after the runner's final death (the fall, the results screen
    // coming): none of that is travel of the run, and the end may have reset the count already.
    // Its own observer, apart from the mission's events, which activation replaces.
    NotificationCenter* center = NotificationCenter::defaultCenter();
    center->removeObserver(&runIsOver_);
    center->addObserver(&runIsOver_, events::END_RUN, [this](const Notification&) { runEnded(); });
    if (RunWorld* run = RunWorld::current()) run->registerTravelMission(this, this);
}

void TravelMission::runEnded() {
    runIsOver_ = true;
    stopCounting();
    NotificationCenter::defaultCenter()->removeObserver(&runIsOver_);
}

void TravelMission::reset(const Notification* notification) {
    if (!isCompleted_) accum_ = 0;
    SimpleMission::reset(notification);
}

void TravelMission::travelTypeChangedTo(int type, float distance) {
    if (runIsOver_) return;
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
    if (!countingAllowed() || !isCounting_ || runIsOver_) return;
    accum_ += distance - distanceWhenStartedCounting_;
    distanceWhenStartedCounting_ = distance;
    if (accum_ < 1) return;
    // Whole units only: a saved count is whole, and the completion comes at the same distance
    // since every target is whole.
    float whole = std::floor(accum_);
    currentCount_ += whole;
    accum_ -= whole;
    checkForCompletion();
}

void TravelMission::checkForCompletion() {
    bool wasCompleted = isCompleted_;
    SimpleMission::checkForCompletion();
    if (!wasCompleted && isCompleted_) stopCounting();
}

} // namespace pello
