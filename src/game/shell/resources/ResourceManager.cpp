/*
 * Holds the declared resources by name and switches between the states built from them. Lists are
 * declared first, then processResources lets each resource look up the others, and only then can a
 * state be requested with its members in place. changeResource and loadGlobalResource are called
 * again and again until they answer true, each call doing one step. currentResource_ is the state
 * being loaded; when it is done it moves to prevResource_, which holds the active one.
 */
#include "game/shell/resources/ResourceManager.h"

#include "foundation/Log.h"
#include "foundation/Text.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/utils/BundleUtils.h"
#include "orrery/textures/CCTextureCache.h"

namespace pello {

namespace {
constexpr const char* kGlobalState = "GlobalState_IOS";
}

ResourceManager::ResourceManager() : customBundle_(makeRef<CustomBundle>(CustomBundle::deviceSuffix())) {}

ResourceManager::~ResourceManager() {
    removeAllResources();
}

void ResourceManager::removeAllResources() {
    forceUnloadResource(currentResource_);
    forceUnloadResource(globalResource_);
    // This also runs from the destructor, so it cannot count on a texture cache being there.
    if (CCTextureCache::hasInstance()) CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    currentResource_ = nullptr;
    globalResource_ = nullptr;
    prevResource_ = nullptr;
    resources_ = nullptr;
    customBundle_ = makeRef<CustomBundle>(CustomBundle::deviceSuffix());
}

// A name ending in ".plist" is taken as the path itself, any other is looked up in the bundle.
// Null comes back when no file is found, it cannot be read, or its root is not a dictionary.
Ref<Dictionary> ResourceManager::readDeclarationList(const std::string& listName) {
    std::string path =
        Text::hasSuffix(listName, ".plist") ? listName : Utils::bundlePathForResource(listName, "plist");
    std::optional<Value> list = path.empty() ? std::nullopt : PropertyList::readFile(path);
    return list ? Ref<Dictionary>(list->dictionary()) : nullptr;
}

// A check without side effects: nothing is made or registered. Declarations nested inside a
// factory are not counted.
int ResourceManager::countUsableDeclarations(const Dictionary* declarations) {
    int usable = 0;
    if (!declarations) return usable;
    for (const auto& [name, value] : *declarations) {
        Dictionary* declaration = value.dictionary();
        if (declaration && Resource::isKind(declaration->stringForKey("type"))) ++usable;
    }
    return usable;
}

bool ResourceManager::createResources(const std::string& listName) {
    Ref<Dictionary> declarations = readDeclarationList(listName);
    if (!declarations) {
        logLine(LogLevel::Warning, "Resource list %s cannot be read; nothing declared from it",
                listName.c_str());
        return false;
    }
    // Declarations left out are only logged; the answer is still true because the list itself was
    // read.
    if (int leftOut = createResourcesFromDictionary(declarations))
        logLine(LogLevel::Warning,
                "Resource list %s%s: %d of its %zu declarations make no resource; left out", listName.c_str(),
                Text::hasSuffix(listName, ".plist") ? "" : ".plist", leftOut, declarations->count());
    return true;
}

// Answers how many entries made no resource: three declarations, one of them with an unknown type,
// give 1. Entries nested in a factory are not part of this number.
int ResourceManager::createResourcesFromDictionary(const Dictionary* declarations) {
    if (!resources_) resources_ = Dictionary::create();
    int leftOut = 0;
    if (!declarations) return leftOut;
    // A snapshot: a factory's declaration declares its own members during the walk.
    for (const std::string& name : declarations->keys()) {
        Dictionary* declaration = declarations->dictionaryForKey(name);
        std::string type = declaration ? declaration->stringForKey("type") : "";
        Ref<ResourceInfo> info = ResourceInfo::create(type, name, declaration);
        Ref<Resource> resource = Resource::factoryAlloc(info);
        // The old entry goes even when the new declaration makes nothing, so a name never keeps a
        // resource from an earlier declaration.
        resources_->remove(name);
        if (resource)
            resources_->set(name, Value(Ref<Object>(resource)));
        else
            ++leftOut;
    }
    return leftOut;
}

void ResourceManager::addResource(Resource* resource, const std::string& name) {
    if (!resources_) resources_ = Dictionary::create();
    if (resource)
        resources_->set(name, Value(Ref<Object>(resource)));
    else
        resources_->remove(name);
}

// Must follow the declarations, since groups find their members by name here. The references in
// the snapshot keep each resource alive while the others read their parameters.
void ResourceManager::processResources() {
    if (!resources_) return;
    std::vector<Ref<Resource>> snapshot;
    for (const auto& [name, value] : *resources_)
        if (auto* resource = dynamic_cast<Resource*>(value.object())) snapshot.emplace_back(resource);
    for (const Ref<Resource>& resource : snapshot)
        resource->readParameters();
}

// The pointer is borrowed: the registry keeps the reference, so a caller that holds on to the
// resource needs a Ref of its own.
Resource* ResourceManager::getResource(const std::string& name) const {
    if (!resources_) return nullptr;
    return dynamic_cast<Resource*>(resources_->valueForKey(name).object());
}

bool ResourceManager::loadGlobalResource() {
    // The request is made once, on the first call that finds the declaration; later calls only
    // step. Until it is declared the answer stays false.
    if (!globalResource_) {
        globalResource_ = getResource(kGlobalState);
        if (!globalResource_) return false;
        globalResource_->incRefCount();
    }
    return globalResource_->processStateChange();
}

// The caller repeats the call until it answers true. The first one requests the new state,
// releases the old one and already takes one loading step.
bool ResourceManager::changeResource(const std::string& name) {
    if (prevResource_ && prevResource_->name() == name) return true;
    if (!currentResource_) {
        Resource* next = getResource(name);
        if (!next) {
            // Unloading the active state for a state that cannot come would leave the screen
            // with nothing and the caller waiting for ever.
            logLine(LogLevel::Warning, "Resource state %s is not declared; the active state is kept",
                    name.c_str());
            return false;
        }
        currentResource_ = next;
        // Requested before the old state is released, so a resource in both goes from count 1 to 2
        // and back to 1 and is never unloaded in between.
        currentResource_->incRefCount();
        forceUnloadResource(prevResource_);
        // Comes after the unload, when the old state's images have let go of their textures.
        CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    }
    if (!currentResource_->processStateChange()) return false;
    prevResource_ = std::move(currentResource_);
    currentResource_ = nullptr;
    return true;
}

// Gives back one request only, then steps until the resource rests. A loaded resource with count 2
// drops to 1 and stays loaded.
void ResourceManager::forceUnloadResource(Resource* resource) {
    if (!resource) return;
    resource->decRefCount();
    while (!resource->processStateChange()) {
    }
}

// An undeclared state gives 0, even when the global state is to be counted. Otherwise a state of 4
// and a global state of 3 make 7; resources in both count twice.
int ResourceManager::estimateTotalWorkForState(const std::string& name, bool alsoCountGlobalState) const {
    Resource* state = getResource(name);
    if (!state) return 0;
    int total = state->estimateResourceCount();
    if (alsoCountGlobalState)
        if (Resource* global = getResource(kGlobalState)) total += global->estimateResourceCount();
    return total;
}

void ResourceManager::dumpResources() const {
    if (!resources_) return;
    for (const auto& [name, value] : *resources_)
        if (auto* resource = dynamic_cast<Resource*>(value.object())) resource->dump(0);
}

void ResourceManager::dumpLoadedResources() const {
    // The state being loaded is printed as well as the active one, so both show up during a
    // change.
    for (Resource* state : {globalResource_.get(), currentResource_.get(), prevResource_.get()})
        if (state) state->dump(0);
}

} // namespace pello
