#pragma once
// "Target and operation": a callable bound to a target, carrying the operation's name where data
// names it. The target is not held (as a button does not hold its target).
#include "foundation/objects/Value.h"

#include <functional>
#include <string>

template <class... Args> struct Selector {
    Object* target = nullptr;
    std::string name;
    std::function<void(Args...)> call;

    Selector() = default;
    Selector(std::function<void(Args...)> fn) : call(std::move(fn)) {}
    Selector(Object* t, std::string n, std::function<void(Args...)> fn)
        : target(t), name(std::move(n)), call(std::move(fn)) {}

    explicit operator bool() const { return static_cast<bool>(call); }
    void operator()(Args... args) const {
        if (call) call(args...);
    }
};

class CCNode;
using VoidSelector = Selector<>;
using ObjectSelector = Selector<Object*>;
using FloatSelector = Selector<float>;
using NodeDataSelector = Selector<CCNode*, void*>;

// A bound call: holds its target and arguments, and gives a result when invoked (the platform's
// invocation object, for building screens and deferred calls).
class Invocation : public Object {
  public:
    using Body = std::function<Value(Object* target, const std::vector<Value>& arguments)>;

    static Ref<Invocation> create(Object* target, std::string name, Body body,
                                  std::vector<Value> arguments = {});

    Object* target() const { return target_.get(); }
    const std::string& name() const { return name_; }
    void setArgument(std::size_t index, Value value);
    const std::vector<Value>& arguments() const { return arguments_; }
    // Calls the body with the target and arguments and keeps the result.
    Value invoke();
    const Value& result() const { return result_; }

  private:
    Ref<Object> target_;
    std::string name_;
    Body body_;
    std::vector<Value> arguments_;
    Value result_;
};
