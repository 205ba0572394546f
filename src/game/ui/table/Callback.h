#pragma once
// A stored call: a target (held), an operation and an optional parameter. Executing it without a
// target or an operation does nothing.
#include "foundation/objects/Callable.h"

namespace pello {

class Callback : public Object {
  public:
    static Ref<Callback> getCallback() { return makeAutoreleased<Callback>(); }
    static Ref<Callback> getCallback(const ObjectSelector& selector, Object* target, Object* parameter) {
        auto callback = makeAutoreleased<Callback>();
        callback->set(selector, target, parameter);
        return callback;
    }

    void set(const ObjectSelector& selector, Object* target, Object* parameter) {
        selector_ = selector;
        target_ = target;
        parameter_ = parameter;
    }
    void setParameter(Object* parameter) { parameter_ = parameter; }
    Object* target() const { return target_.get(); }
    Object* parameter() const { return parameter_.get(); }
    const ObjectSelector& selector() const { return selector_; }

    // The operation gets the parameter (none when unset).
    void execute() const {
        if (!selector_ || !target_) return;
        Ref<Object> keepTarget = target_, keepParameter = parameter_;
        selector_(keepParameter.get());
    }

  private:
    Ref<Object> target_;
    ObjectSelector selector_;
    Ref<Object> parameter_;
};

} // namespace pello
