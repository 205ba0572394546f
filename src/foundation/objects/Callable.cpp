#include "foundation/objects/Callable.h"

Ref<Invocation> Invocation::create(Object* target, std::string name, Body body,
                                   std::vector<Value> arguments) {
    auto invocation = makeRef<Invocation>();
    invocation->target_ = target;
    invocation->name_ = std::move(name);
    invocation->body_ = std::move(body);
    invocation->arguments_ = std::move(arguments);
    return invocation;
}

void Invocation::setArgument(std::size_t index, Value value) {
    if (index >= arguments_.size()) arguments_.resize(index + 1);
    arguments_[index] = std::move(value);
}

Value Invocation::invoke() {
    // Held across the call: the body may drop the last other reference to this invocation.
    Ref<Invocation> self(this);
    result_ = body_ ? body_(target_.get(), arguments_) : Value();
    return result_;
}
