/*
 * Keeps one process-wide map from a class name to its factory and kind test; creation and kind
 * checks work only for names registered beforehand.
 */
#include "foundation/objects/ClassRegistry.h"

#include "foundation/Log.h"

ClassRegistry& ClassRegistry::shared() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::registerClass(const std::string& name, Factory factory, KindTest kindTest) {
    // Registering a name again replaces its earlier entry.
    classes_[name] = Entry{std::move(factory), std::move(kindTest)};
}

bool ClassRegistry::hasClass(const std::string& name) const {
    return classes_.count(name) != 0;
}

Ref<Object> ClassRegistry::create(const std::string& name) const {
    auto it = classes_.find(name);
    if (it == classes_.end() || !it->second.factory) {
        logLine(LogLevel::Warning, "ClassRegistry: unknown class \"%s\"", name.c_str());
        return nullptr;
    }
    return it->second.factory();
}

bool ClassRegistry::isKindOf(const Object* object, const std::string& name) const {
    auto it = classes_.find(name);
    // The lookup is checked before the entry is read, and an empty test answers false.
    return object && it != classes_.end() && it->second.kindTest && it->second.kindTest(object);
}
