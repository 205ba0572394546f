#pragma once

namespace pello {
// Registers the UI toolkit's classes that other parts of the game make by name.
void registerGameUIClasses();

} // namespace pello
