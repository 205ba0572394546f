#pragma once
// The classes of the run's world that data names: level entities and game objects.
namespace pello {

void registerWorldClasses();

} // namespace pello
