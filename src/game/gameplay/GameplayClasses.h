#pragma once

namespace pello {
// Registers the run's classes that the shell makes by name ("GameLayer").
void registerGameplayClasses();

} // namespace pello
