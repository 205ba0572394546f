/*
 * Passes the run's distance, changes of travel type and the final stop on to registered counters.
 * Each counter is a plain pointer paired with a weak reference to its owner, so it may be called
 * only while that owner lives: the distance update erases dead entries first, and the other calls
 * skip them.
 */
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/TravelCounterInterface.h"

#include <algorithm>

namespace pello {

void GameLayer::registerTravelMission(Object* owner, TravelCounterInterface* counter) {
    if (!owner || !counter) return;
    // Registering the same pair twice would make the counter receive each update twice.
    for (const auto& [known, registered] : travelCounters_)
        if (registered == counter && known.get() == owner) return;
    travelCounters_.emplace_back(WeakRef<Object>(owner), counter);
}

void GameLayer::updateTravelCounters() {
    std::erase_if(travelCounters_, [](const auto& entry) { return !entry.first.get(); });
    for (const auto& [owner, counter] : travelCounters_)
        counter->updateDistanceTravelled(distance_);
}

void GameLayer::travelCountersTypeChanged(int type) {
    for (const auto& [owner, counter] : travelCounters_)
        if (owner.get()) counter->travelTypeChangedTo(type, distance_);
}

void GameLayer::stopTravelCounters() {
    for (const auto& [owner, counter] : travelCounters_)
        if (owner.get()) counter->stopCounting();
}

} // namespace pello
