/*
 * Enters level entities and world objects in the class registry, each under a string equal to its
 * class name. DynamicTower is registered here and not in registerTowerClasses, so having Tower,
 * LiftPlatform and DynamicTower known by name takes both calls.
 */
#include "game/gameplay/world/WorldClasses.h"

#include "foundation/ClassRegistry.h"
#include "game/gameplay/world/AnimationTrackPickingObjectEntity.h"
#include "game/gameplay/world/Coin.h"
#include "game/gameplay/world/CoinPickingObjectEntity.h"
#include "game/gameplay/world/DynamicTower.h"
#include "game/gameplay/world/ElectrifiedTile.h"
#include "game/gameplay/world/HazardMother.h"
#include "game/gameplay/world/TowerPickingObjectEntity.h"

namespace pello {

void registerWorldClasses() {
    registerClassNamed<TowerPickingObjectEntity>("TowerPickingObjectEntity");
    registerClassNamed<CoinPickingObjectEntity>("CoinPickingObjectEntity");
    registerClassNamed<AnimationTrackPickingObjectEntity>("AnimationTrackPickingObjectEntity");
    registerClassNamed<Coin>("Coin");
    registerClassNamed<HazardMother>("HazardMother");
    registerClassNamed<DynamicTower>("DynamicTower");
    registerClassNamed<ElectrifiedTile>("ElectrifiedTile");
}

} // namespace pello
