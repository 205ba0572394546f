#pragma once

namespace pello {
// Registers the front end's classes that the shell makes by name.
void registerMenusClasses();

} // namespace pello
