#include "game/shell/resources/HybridResource.h"

#include "foundation/Log.h"
#include "game/shell/Utils.h"

#include <array>

namespace pello {

namespace {
struct Slot {
    const char* name;
    HybridResource::Operation body;
};

std::array<Slot, 6>& table() {
    static std::array<Slot, 6> slots = {{{"loadPlayerAnimations", nullptr},
                                         {"unloadPlayerAnimations", nullptr},
                                         {"loadAmplifierAnimations", nullptr},
                                         {"unloadAmplifierAnimations", nullptr},
                                         {"splitFrames", nullptr},
                                         {"initAchievementPopup", nullptr}}};
    return slots;
}

Slot* slotNamed(const std::string& name) {
    for (Slot& slot : table())
        if (name == slot.name) return &slot;
    return nullptr;
}
} // namespace

const std::vector<std::string>& HybridResource::operationNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Slot& slot : table())
            all.push_back(slot.name);
        return all;
    }();
    return names;
}

bool HybridResource::bindOperation(const std::string& name, Operation body) {
    Slot* slot = slotNamed(name);
    if (!slot) return false;
    slot->body = std::move(body);
    return true;
}

bool HybridResource::isBound(const std::string& name) {
    Slot* slot = slotNamed(name);
    return slot && slot->body;
}

void HybridResource::initWithResourceInfo(ResourceInfo* info) {
    Resource::initWithResourceInfo(info);
    loadFunc_ = parameters()->stringForKey("loadFunc");
    unloadFunc_ = parameters()->stringForKey("unloadFunc");
}

HybridResource::Operation* HybridResource::operationFor(const std::string& name, const char* role) const {
    Slot* slot = slotNamed(name);
    if (!slot) {
        logLine(LogLevel::Warning, "Resource %s: %s '%s' is not an operation resources may call", this->name().c_str(), role,
                name.c_str());
        return nullptr;
    }
    if (!slot->body) {
        logLine(LogLevel::Warning, "Resource %s: %s '%s' has no body yet", this->name().c_str(), role, name.c_str());
        return nullptr;
    }
    return &slot->body;
}

bool HybridResource::load() {
    setFailed(false);
    // No operation named: nothing to do, the step is complete.
    if (loadFunc_.empty()) return true;
    Operation* operation = operationFor(loadFunc_, "loadFunc");
    if (!operation) {
        setFailed(true);
        return true;
    }
    // NO spreads the operation's work over several steps.
    return (*operation)();
}

void HybridResource::unload() {
    changeToState(Unloaded);
    if (unloadFunc_.empty()) return;
    if (Operation* operation = operationFor(unloadFunc_, "unloadFunc")) (*operation)();
}

void HybridResource::dump(int level) const {
    Resource::dump(level);
    logRaw("%sloadFunc %s unloadFunc %s\n", Utils::tabString(level + 1).c_str(), loadFunc_.c_str(),
           unloadFunc_.c_str());
}

} // namespace pello
