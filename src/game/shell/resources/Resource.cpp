/*
 * Makes resources from their declarations through the class registry and drives the load state
 * each of them holds. Requests and releases move only the count and the pending state; the work
 * happens in processStateChange, which runs load or unload and then settles the state. A caller
 * therefore changes the count first and steps until the answer is true. Groups override the
 * counting and loading methods and pass the same calls on to their members.
 */
#include "game/shell/resources/Resource.h"

#include "foundation/Log.h"
#include "foundation/objects/ClassRegistry.h"
#include "game/shell/resources/BackgroundResource.h"
#include "game/shell/resources/CompositeSoundResource.h"
#include "game/shell/resources/FrameResource.h"
#include "game/shell/resources/HybridResource.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/MusicResource.h"
#include "game/shell/resources/ResourceFactory.h"
#include "game/shell/resources/ResourceGroup.h"
#include "game/shell/resources/SoundResource.h"
#include "game/shell/resources/SoundSequenceResource.h"
#include "game/shell/utils/NodeUtils.h"

#include <cstdio>
#include <mutex>

namespace pello {

namespace {
// Every kind registers under a "Resource kind" key of its own besides its class name, so that a
// declaration can only ever make a resource, never some other registered class of that name.
std::string kindKey(const std::string& type) {
    return "Resource kind " + type;
}
} // namespace

// isKind and factoryAlloc both call this first, so the kinds are found whichever of them runs
// earlier. A new kind must be added here, or its declarations make nothing.
void Resource::registerKinds() {
    static std::once_flag once;
    std::call_once(once, [] {
        registerClassNamed<ImageResource>(kindKey("ImageResource"));
        registerClassNamed<FrameResource>(kindKey("FrameResource"));
        registerClassNamed<SoundResource>(kindKey("SoundResource"));
        registerClassNamed<CompositeSoundResource>(kindKey("CompositeSoundResource"));
        registerClassNamed<SoundSequenceResource>(kindKey("SoundSequenceResource"));
        registerClassNamed<MusicResource>(kindKey("MusicResource"));
        registerClassNamed<HybridResource>(kindKey("HybridResource"));
        registerClassNamed<ResourceGroup>(kindKey("ResourceGroup"));
        registerClassNamed<ResourceFactory>(kindKey("ResourceFactory"));
        registerClassNamed<BackgroundResource>(kindKey("BackgroundResource"));
    });
}

bool Resource::isKind(const std::string& type) {
    registerKinds();
    return ClassRegistry::shared().hasClass(kindKey(type));
}

Ref<Resource> Resource::factoryAlloc(ResourceInfo* info) {
    registerKinds();
    if (!info) return nullptr;
    ClassRegistry& registry = ClassRegistry::shared();
    Ref<Resource> resource;
    // The registry is asked before it creates, so an unknown type ends in the warning and a null
    // result.
    if (registry.hasClass(kindKey(info->type())))
        resource = registry.create(kindKey(info->type())).cast<Resource>();
    if (!resource) {
        logLine(LogLevel::Warning, "Resource +factoryAlloc : class '%s' does not exist",
                info->type().c_str());
        return nullptr;
    }
    resource->initWithResourceInfo(info);
    return resource;
}

void Resource::initWithResourceInfo(ResourceInfo* info) {
    info_ = info;
    refCount_ = 0;
    loadState_ = Unloaded;
}

void Resource::dump(int level) const {
    logRaw("%s%s %s (%s)\n", Utils::tabString(level).c_str(), kindName(), name().c_str(), realName().c_str());
}

bool Resource::load() {
    changeToState(Loaded);
    return true;
}

void Resource::unload() {
    changeToState(Unloaded);
}

// Only the step from 0 to 1 changes the state. A resource still waiting to unload goes straight
// back to Loaded, because its unload has not run yet and nothing has to be read again.
void Resource::incRefCount() {
    ++refCount_;
    if (refCount_ != 1) return;
    if (loadState_ == Unloaded)
        changeToState(LoadPending);
    else if (loadState_ == UnloadPending)
        changeToState(Loaded);
}

void Resource::decRefCount() {
    // A count below 0 would keep the resource from ever loading again (only a count reaching
    // exactly 1 requests loading): an unmatched decrement is refused.
    if (refCount_ <= 0) {
        logLine(LogLevel::Warning, "Resource %s: release without a matching request ignored", name().c_str());
        refCount_ = 0;
        return;
    }
    --refCount_;
    // Only the step to 0 changes the state. A loaded resource keeps its data as UnloadPending
    // until somebody steps it.
    if (refCount_ != 0) return;
    if (loadState_ == LoadPending)
        changeToState(Unloaded);
    else if (loadState_ == Loaded)
        changeToState(UnloadPending);
}

bool Resource::processStateChange() {
    switch (loadState_) {
    case UnloadPending:
        unload();
        changeToState(Unloaded);
        return true;
    case LoadPending:
        // An unfinished load leaves the state at LoadPending, so the next step enters load again
        // and carries on.
        if (!load()) return false;
        changeToState(Loaded);
        return true;
    default:
        return true;
    }
}

void Resource::forceReload() {
    int count = refCount_;
    if (count > 0) {
        // The count goes down through decRefCount, not by a plain write, so that the state follows
        // and a group passes the releases to its members. A loaded resource with count 2 gets two
        // releases, one step that unloads it, then two requests, the first of which makes it
        // LoadPending.
        while (refCount_ > 0)
            decRefCount();
        processStateChange();
        for (int i = 0; i < count; ++i)
            incRefCount();
    } else {
        // Without a request nothing is loaded again; only a pending unload is carried out.
        processStateChange();
    }
    // Steps to the end within this call, so the load is not spread over frames here.
    while (!processStateChange()) {
    }
}

std::string Resource::description() const {
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
    return std::string("<") + kindName() + ": " + address + "> n=" + name() +
           " i= " + std::to_string(parameters()->intForKey("index"));
}

} // namespace pello
