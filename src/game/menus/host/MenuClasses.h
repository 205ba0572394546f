#pragma once
// The front end's registrations: the operations its message boxes may name.

namespace pello {

void registerMenuClasses();

} // namespace pello
