/*
 * Filters what a box query reports down to fixtures of coin objects that accept the player, and
 * keeps object and fixture at the same index of two lists.
 */
#include "game/gameplay/player/CoinCustomQueryCallback.h"

#include "game/gameplay/CoinInterface.h"
#include "game/gameplay/physics/Box2DAdapter.h"

namespace pello {

namespace {
constexpr std::size_t kExpectedFinds = 16;
}

CoinCustomQueryCallback::CoinCustomQueryCallback() {
    coins_.reserve(kExpectedFinds);
    fixtures_.reserve(kExpectedFinds);
}

bool CoinCustomQueryCallback::ReportFixture(b2Fixture* fixture) {
    auto* object = Box2DAdapter::userData<PhysicsObject>(fixture->GetBody());
    // An object that isn't a coin, or a null one, gives null here and is passed over.
    auto* coin = dynamic_cast<CoinInterface*>(object);
    if (coin && coin->isFixtureCollidableWithPlayer(fixture)) {
        coins_.emplace_back(object);
        fixtures_.push_back(fixture);
    }
    // True lets Box2D go on with the query; false would end it at this fixture.
    return true;
}

void CoinCustomQueryCallback::clear() {
    coins_.clear();
    fixtures_.clear();
}

} // namespace pello
