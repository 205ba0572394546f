/*
 * Registers world classes under string names, so that code holding just a name, such as
 * Entity::factoryAlloc, can create them; this must run before any level entity is built, or its
 * "type" is skipped as unknown.
 */
#include "game/gameplay/world/level/WorldClasses.h"

#include "foundation/objects/ClassRegistry.h"
#include "game/gameplay/world/coins/Coin.h"
#include "game/gameplay/world/coins/HazardMother.h"
#include "game/gameplay/world/lifts/ElectrifiedTile.h"
#include "game/gameplay/world/picking/AnimationTrackPickingObjectEntity.h"
#include "game/gameplay/world/picking/CoinPickingObjectEntity.h"
#include "game/gameplay/world/picking/TowerPickingObjectEntity.h"
#include "game/gameplay/world/towers/DynamicTower.h"

namespace pello {

void registerWorldClasses() {
    // The string, not the C++ name, is what a level file's "type" must match, so changing it stops
    // files that use it from loading.
    registerClassNamed<TowerPickingObjectEntity>("TowerPickingObjectEntity");
    registerClassNamed<CoinPickingObjectEntity>("CoinPickingObjectEntity");
    registerClassNamed<AnimationTrackPickingObjectEntity>("AnimationTrackPickingObjectEntity");
    registerClassNamed<Coin>("Coin");
    registerClassNamed<HazardMother>("HazardMother");
    registerClassNamed<DynamicTower>("DynamicTower");
    registerClassNamed<ElectrifiedTile>("ElectrifiedTile");
}

} // namespace pello
