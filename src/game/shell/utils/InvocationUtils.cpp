#include "game/shell/utils/InvocationUtils.h"

#include <utility>

namespace pello {

Ref<Invocation> Utils::createInvocationforSelector(const std::string& name, Object* target,
                                                   Invocation::Body body) {
    // The creation's count goes to the autorelease pool; the answer holds one more.
    Invocation* invocation = Invocation::create(target, name, std::move(body)).detach();
    invocation->autorelease();
    return Ref<Invocation>(invocation);
}

} // namespace pello
