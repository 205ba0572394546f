// Resource declarations from a property list (the launch lists, a level's "Resources"): every
// kind, name and member list is outside data. Declares the list twice (the second time replaces
// every declaration while the first ones are wanted), counts everything up and down, and steps
// the states whose whole content loads without GL or sound.
#include "foundation/Log.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/resources/HybridResource.h"
#include "game/shell/resources/ResourceGroup.h"
#include "game/shell/resources/ResourceManager.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace pello;

namespace {
// Groups, factories and code steps only: those load without a GL context or a sound device.
bool loadsHeadless(Resource* resource, int depth = 0) {
    if (depth > 64) return false;
    if (dynamic_cast<HybridResource*>(resource)) return true;
    auto* group = dynamic_cast<ResourceGroup*>(resource);
    if (!group) return false;
    for (const Ref<Resource>& member : group->resources())
        if (!loadsHeadless(member, depth + 1)) return false;
    return true;
}

std::vector<Ref<Resource>> everything(ResourceManager* manager) {
    std::vector<Ref<Resource>> all;
    if (Dictionary* resources = manager->resources())
        for (const auto& [name, value] : *resources)
            if (auto* resource = dynamic_cast<Resource*>(value.object())) all.emplace_back(resource);
    return all;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::setSink([](const Log::Line&) {}), true);
    (void)quiet;
    AutoreleasePool pool;
    std::optional<Value> list = PropertyList::read(data, size);
    Dictionary* declarations = list ? list->dictionary() : nullptr;
    if (!declarations) return 0;
    ResourceManager* manager = ResourceManager::sharedResourceManager();
    manager->createResourcesFromDictionary(declarations);
    manager->processResources();
    std::vector<Ref<Resource>> first = everything(manager);
    for (const Ref<Resource>& resource : first) {
        resource->incRefCount();
        (void)resource->estimateResourceCount();
        (void)resource->loadedPortion();
    }
    // Redeclared while wanted: counts move to the new declarations.
    manager->createResourcesFromDictionary(declarations);
    manager->processResources();
    for (const Ref<Resource>& resource : first)
        resource->decRefCount();
    for (const Ref<Resource>& resource : everything(manager)) {
        if (!loadsHeadless(resource)) continue;
        for (int step = 0; step < 1000 && !manager->changeResource(resource->name()); ++step) {
        }
    }
    manager->dumpResources();
    manager->removeAllResources();
    return 0;
}
