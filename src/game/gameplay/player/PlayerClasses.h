#pragma once
// Registers the runner's class under its data name "Player" (the run makes its runner by name).
namespace pello {

void registerPlayerClasses();

} // namespace pello
