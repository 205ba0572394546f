#pragma once
// An address wrapped as an object, for notifications that name something by identity only.
// Nobody dereferences it; observers may compare it with an address they hold.
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"

class PointerValue : public Object {
  public:
    static Ref<PointerValue> create(const void* pointer);

    const void* pointerValue() const { return pointer_; }
    bool isEqual(const Object* other) const override;
    std::size_t hash() const override { return reinterpret_cast<std::size_t>(pointer_); }
    std::string description() const override { return "<pointer>"; }

  private:
    explicit PointerValue(const void* pointer) : pointer_(pointer) {}
    const void* pointer_;
};
