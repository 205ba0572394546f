#pragma once
// The tower classes that data names ("gameObjectType" of a level's tower entities, the course's
// tower kinds).
namespace pello {

void registerTowerClasses();

} // namespace pello
