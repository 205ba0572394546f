/*
 * Runs a named operation of the Manager as a load or unload step. The names come from the
 * resource's parameters and are looked up in a table of function pointers. perform() keeps two
 * answers apart: its return value says whether the operation ran at all, and `answer` holds what
 * the operation itself said.
 */
#include "game/shell/resources/HybridResource.h"

#include "foundation/Log.h"
#include "game/shell/Manager.h"
#include "game/shell/utils/NodeUtils.h"

namespace pello {

namespace {
struct NamedOperation {
    const char* name;
    HybridResource::Operation operation;
};

// The lambdas capture nothing, which is what lets them convert to the plain function pointer of
// Operation.
constexpr NamedOperation kOperations[] = {
    {"loadPlayerAnimations", [](Manager& manager) { return manager.loadPlayerAnimations(); }},
    {"unloadPlayerAnimations", [](Manager& manager) { return manager.unloadPlayerAnimations(); }},
    {"loadAmplifierAnimations", [](Manager& manager) { return manager.loadAmplifierAnimations(); }},
    {"unloadAmplifierAnimations", [](Manager& manager) { return manager.unloadAmplifierAnimations(); }},
    {"splitFrames", [](Manager& manager) { return manager.splitFrames(); }},
    {"initAchievementPopup",
     [](Manager& manager) {
         // The result is fixed at true, so a load through this entry is complete after one call.
         manager.initAchievementPopup();
         return true;
     }},
};
} // namespace

const std::vector<std::string>& HybridResource::operationNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const NamedOperation& entry : kOperations)
            all.push_back(entry.name);
        return all;
    }();
    return names;
}

HybridResource::Operation HybridResource::operationNamed(const std::string& name) {
    for (const NamedOperation& entry : kOperations)
        if (name == entry.name) return entry.operation;
    return nullptr;
}

void HybridResource::initWithResourceInfo(ResourceInfo* info) {
    Resource::initWithResourceInfo(info);
    loadFunc_ = parameters()->stringForKey("loadFunc");
    unloadFunc_ = parameters()->stringForKey("unloadFunc");
}

bool HybridResource::perform(const std::string& operationName, const char* role, bool& answer) const {
    Operation operation = operationNamed(operationName);
    if (!operation) {
        logLine(LogLevel::Warning, "Resource %s: %s '%s' is not an operation resources may call",
                name().c_str(), role, operationName.c_str());
        return false;
    }
    // Making the central object here would sign in and build the menus from inside a load step.
    if (!Manager::isInitialized()) {
        logLine(LogLevel::Warning, "Resource %s: %s '%s' needs the Manager, which is not made yet",
                name().c_str(), role, operationName.c_str());
        return false;
    }
    // `answer` is written only here; after a refusal the caller's own value stands.
    answer = operation(*Manager::sharedManager());
    return true;
}

bool HybridResource::load() {
    setFailed(false);
    // No operation named: nothing to do, the step is complete.
    if (loadFunc_.empty()) return true;
    bool done = true;
    // A refused operation still answers true, with the failure kept in the flag, since false would
    // ask for another call of the same step.
    if (!perform(loadFunc_, "loadFunc", done)) {
        setFailed(true);
        return true;
    }
    // NO spreads the operation's work over several steps.
    return done;
}

void HybridResource::unload() {
    // The state changes before the name is looked at, so a resource without an unloadFunc, or with
    // a refused one, is marked unloaded too.
    changeToState(Unloaded);
    if (unloadFunc_.empty()) return;
    bool done = true;
    perform(unloadFunc_, "unloadFunc", done);
}

void HybridResource::dump(int level) const {
    Resource::dump(level);
    logRaw("%sloadFunc %s unloadFunc %s\n", Utils::tabString(level + 1).c_str(), loadFunc_.c_str(),
           unloadFunc_.c_str());
}

} // namespace pello
