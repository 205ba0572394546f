#pragma once
// The tower classes that data names ("gameObjectType" of a level's tower entities, the course's
// tower kinds), and the course generator's way to make them.
#include "game/gameplay/world/level/CourseGenerator.h"

namespace pello {

class TowerParts;

void registerTowerClasses();
// Fills the generator's tower operations with the Tower and DynamicTower classes.
void installTowerMaker(CourseGenerator::TowerMaker& maker);
// Makes the parts a run's towers take ahead, at level load: a tower that comes into view in the
// tick in which another leaves cannot take the parts the other leaves yet (the scheduler or its
// lift still holds them), so the run keeps enough for the largest tower the course makes, a
// landing tower, beyond what towers give back.
void prepareTowerParts(TowerParts& parts);

} // namespace pello
