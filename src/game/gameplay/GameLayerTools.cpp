// Operations of the run (GameLayer, continued) that the level tools and checks use: no screen of
// the game calls them.
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/LiftInterface.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/world/coins/Coin.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/shell/data/GlobalVariables.h"

#include <algorithm>

namespace pello {

// Values that are not a ChildLayer are skipped, and without childLayers_ the list is empty. The
// returned Refs hold the layers for the caller.
std::vector<Ref<ChildLayer>> GameLayer::allocSortedLayers() const {
    std::vector<Ref<ChildLayer>> layers;
    if (!childLayers_) return layers;
    for (const auto& [name, value] : *childLayers_)
        if (auto* layer = dynamic_cast<ChildLayer*>(value.object())) layers.emplace_back(layer);
    // Stable, so layers that compare equal keep the order in which childLayers_ gives them.
    std::stable_sort(layers.begin(), layers.end(), [](const Ref<ChildLayer>& a, const Ref<ChildLayer>& b) {
        return a->compareChildLayer(b.get()) < 0;
    });
    return layers;
}

// Drops towers whose left bound is at or past x, with their lifts: for x = 500, a tower starting
// at 499 stays even if it reaches beyond, one at 500 goes. Lifts are sorted out first, while
// towers_ still holds the towers they are judged by.
void GameLayer::clearTowersAfterX(float x) {
    std::vector<Ref<PhysicsObject>> keptLifts, keptTowers;
    for (const Ref<PhysicsObject>& lift : platforms_) {
        auto* platform = dynamic_cast<LiftInterface*>(lift.get());
        PhysicsObject* tower = platform ? platform->tower() : nullptr;
        // A lift without a tower, or an object that is no LiftInterface, is kept wherever it
        // stands.
        if (!tower || tower->getLeftBound() < x) {
            keptLifts.push_back(lift);
            continue;
        }
        if (movingPlatform_ == lift.get()) movingPlatform_ = nullptr;
        unregisterPhysicsObject(lift.get());
    }
    for (const Ref<PhysicsObject>& tower : towers_) {
        if (tower->getLeftBound() < x)
            keptTowers.push_back(tower);
        else
            unregisterPhysicsObject(tower.get());
    }
    platforms_ = std::move(keptLifts);
    towers_ = std::move(keptTowers);
    // Must follow the swap, so that it names a tower still in the list, or none.
    lastTower_ = towers_.empty() ? nullptr : towers_.back().get();
}

void GameLayer::clearCoinsAfterX(float x) {
    std::vector<Ref<PhysicsObject>> kept;
    for (const Ref<PhysicsObject>& coin : coins_) {
        if (coin->getLeftBound() < x)
            kept.push_back(coin);
        else
            unregisterPhysicsObject(coin.get());
    }
    coins_ = std::move(kept);
}

void GameLayer::removeThrowable(Object* thrown) {
    // Forgets the throwable only if it is the last one; null or another object changes nothing.
    if (thrown && lastThrowable_.get() == thrown) lastThrowable_ = nullptr;
}

// The score is ignored: every score gives the same setting.
int32_t GameLayer::coinsForLevelWithScore(int) const {
    return GlobalVariables::sharedGlobalVariables()->getSystemValue("CoinConversion.1Star");
}

void GameLayer::markLevelAsFailed() {
    // The tick stops checking for failure once the level is marked failed.
    failedLevel_ = true;
    wonLevel_ = false;
    resultTimer_ = 100;
}

// On equal tops the later coin wins: tops 3, 7, 7 give the third coin. Null when no coin counts
// for the zoom.
PhysicsObject* GameLayer::getHighestNextVisibleCoin() const {
    PhysicsObject* highest = nullptr;
    float top = 0;
    for (const Ref<PhysicsObject>& object : coins_) {
        auto* coin = dynamic_cast<Coin*>(object.get());
        if (!coin || !coin->considerForZoom()) continue;
        float up = coin->getUpBound();
        // Testing highest first lets a coin with a top below 0 start the search.
        if (!highest || up >= top) {
            highest = coin;
            top = up;
        }
    }
    return highest;
}

} // namespace pello
