#pragma once
// Where the game's modules are joined: the table of services through which the shell reaches the
// modules above it, and the classes that data names. The program and the tests of the game call
// installGameModules once, before anything makes the central game object.
#include "game/shell/GameServices.h"

namespace pello {

// The service table as the program fills it.
GameServices gameServices();
// Registers every module's classes that data names (resource kinds register themselves).
void registerDataNamedClasses();
// Installs gameServices() as the shared table and registers the data-named classes.
void installGameModules();

} // namespace pello
