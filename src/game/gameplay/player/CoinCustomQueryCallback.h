#pragma once
// A world query that lists the coins (and flying hazards) whose fixture in the box may touch the
// runner, with the fixture each was found by; a cluster centre with two such fixtures in the box is
// listed twice. Its lists keep their room between queries, so a check per tick allocates nothing.
#include "foundation/objects/Ref.h"
#include "game/gameplay/physics/PhysicsObject.h"

#include <box2d/box2d.h>

#include <vector>

namespace pello {

class CoinCustomQueryCallback : public b2QueryCallback {
  public:
    CoinCustomQueryCallback();
    bool ReportFixture(b2Fixture* fixture) override;
    // Forgets the found coins (keeping the room).
    void clear();

    const std::vector<Ref<PhysicsObject>>& coins() const { return coins_; }
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

  private:
    std::vector<Ref<PhysicsObject>> coins_;
    std::vector<b2Fixture*> fixtures_;
};

} // namespace pello
