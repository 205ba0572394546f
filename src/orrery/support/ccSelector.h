#pragma once
// Binding an operation of a target as a callable with the operation's name, for timers and
// callback actions: CC_SELECTOR(this, MyNode::tick). The name ("tick:") identifies a timer among
// its target's timers and shows in descriptions; the callable is the resolved implementation.
#include "foundation/objects/Callable.h"

#include <string>

// "Class::method" -> "method", followed by ":" when the operation takes arguments.
inline std::string ccSelectorName(const char* qualified, bool takesArguments) {
    std::string name(qualified);
    auto colon = name.rfind("::");
    if (colon != std::string::npos) name.erase(0, colon + 2);
    return takesArguments ? name + ":" : name;
}

template <class T, class M, class... Args>
Selector<Args...> ccSelectorNamed(T* target, void (M::*method)(Args...), const char* qualified) {
    M* self = target;
    return Selector<Args...>(self, ccSelectorName(qualified, sizeof...(Args) > 0),
                             [self, method](Args... args) { (self->*method)(args...); });
}

#define CC_SELECTOR(target, method) ccSelectorNamed(target, &method, #method)
