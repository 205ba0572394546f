#pragma once
// The tower classes that data names ("gameObjectType" of a level's tower entities, the course's
// tower kinds), and the course generator's way to make them.
#include "game/gameplay/world/CourseGenerator.h"

namespace pello {

void registerTowerClasses();
// Fills the generator's tower operations with the Tower and DynamicTower classes.
void installTowerMaker(CourseGenerator::TowerMaker& maker);

} // namespace pello
