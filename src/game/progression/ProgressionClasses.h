#pragma once

namespace pello {
// Registers the run progression's classes that the shell makes by name.
void registerProgressionClasses();

} // namespace pello
