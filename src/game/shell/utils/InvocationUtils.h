#pragma once
// Stored calls made for the current event.
#include "foundation/objects/Callable.h"

#include <string>

namespace pello::Utils {

// A stored call of the named operation on the target, its arguments left to fill in; released
// when the current event ends.
Ref<Invocation> createInvocationforSelector(const std::string& name, Object* target, Invocation::Body body);

} // namespace pello::Utils
