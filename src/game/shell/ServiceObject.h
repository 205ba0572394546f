#pragma once
// An object seen two ways: held as what it is (an Object, a screen, a node) and called through the
// small interface the caller knows it by. What a service of the game's table makes, and what the
// central game object keeps of the services it made, so that no caller casts.
#include "foundation/objects/Ref.h"

#include <type_traits>

namespace pello {

template <class Base, class Interface> struct ServiceObject {
    Ref<Base> object;
    Interface* service = nullptr;

    // Both views of `made`, which must be both.
    template <class T> static ServiceObject of(T* made) {
        static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Interface, T>,
                      "the object must be what the caller holds and implement its interface");
        return ServiceObject{Ref<Base>(made), made};
    }

    explicit operator bool() const { return service != nullptr; }
    Interface* operator->() const { return service; }
};

} // namespace pello
