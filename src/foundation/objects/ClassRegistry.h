#pragma once
// Where data names a class ("type" of a resource, a message-box content, a skill...), the
// registry maps the name to a factory. An unknown name is logged and answers nothing.
#include "foundation/objects/Ref.h"

#include <functional>
#include <string>
#include <unordered_map>

class ClassRegistry {
  public:
    using Factory = std::function<Ref<Object>()>;
    using KindTest = std::function<bool(const Object*)>;

    static ClassRegistry& shared();

    void registerClass(const std::string& name, Factory factory, KindTest kindTest);
    bool hasClass(const std::string& name) const;
    // A new instance of the named class, or nothing (logged) for an unknown name.
    Ref<Object> create(const std::string& name) const;
    // Whether `object` is of the named class or derived from it; false for an unknown name.
    bool isKindOf(const Object* object, const std::string& name) const;

  private:
    struct Entry {
        Factory factory;
        KindTest kindTest;
    };
    std::unordered_map<std::string, Entry> classes_;
};

// Registers a default-constructible class under a name. Each module registers its classes from
// one explicit function called at start-up: static initialisers in a static library are dropped
// by the linker when nothing else refers to their file.
template <class T> void registerClassNamed(const std::string& name) {
    ClassRegistry::shared().registerClass(
        name, [] { return Ref<Object>(makeRef<T>()); },
        [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; });
}

template <class T> Ref<T> createInstanceOf(const std::string& name) {
    return ClassRegistry::shared().create(name).template cast<T>();
}
