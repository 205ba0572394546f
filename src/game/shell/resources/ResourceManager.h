#pragma once
// The registry of every declared resource by name. It reads the declaration lists, replaces
// same-named declarations, lets resources resolve their references, keeps the global resource
// state and the active one, and switches the active state one loading step per call.
#include "foundation/objects/Singleton.h"
#include "game/shell/resources/CustomBundle.h"
#include "game/shell/resources/Resource.h"

#include <string>

namespace pello {

class ResourceManager : public GameSingleton<ResourceManager> {
  public:
    static ResourceManager* sharedResourceManager() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }

    ResourceManager();
    ~ResourceManager() override;

    // Declares the list of that name from the bundle ("globalResources" or a path ending
    // ".plist"); NO (logged) when it cannot be read. Declarations that make no resource are named
    // by one line. Does not process the resources.
    bool createResources(const std::string& listName);
    // Declares each entry, replacing any resource of the same name; answers how many entries made
    // no resource (their names are left without one).
    int createResourcesFromDictionary(const Dictionary* declarations);
    // The list file of that name ("globalResources" or a path ending ".plist") read as
    // declarations; null when it is not a readable dictionary.
    static Ref<Dictionary> readDeclarationList(const std::string& listName);
    // How many entries of `declarations` declare a resource of a known kind.
    static int countUsableDeclarations(const Dictionary* declarations);
    void addResource(Resource* resource, const std::string& name);
    // Lets every resource read its parameters (groups and backgrounds find their members).
    void processResources();

    Resource* getResource(const std::string& name) const;
    Dictionary* resources() const { return resources_.get(); }
    Resource* activeResource() const { return prevResource_.get(); }
    Resource* globalResource() const { return globalResource_.get(); }
    Resource* currentResource() const { return currentResource_.get(); }
    CustomBundle* customBundle() const { return customBundle_.get(); }

    // The device-suffixed resource search.
    std::string sharedResourcePath(const std::string& name) const {
        return customBundle_->sharedResourcePath(name);
    }
    static std::string sharedResourcePathFor(const std::string& name) {
        return sharedResourceManager()->sharedResourcePath(name);
    }

    // One step of loading "GlobalState_IOS" (counted on the first call); YES when it rests.
    bool loadGlobalResource();
    // One step of switching the active state to `name`; YES when the switch is complete. An
    // undeclared name is refused at once (logged, nothing unloaded) and answers NO.
    bool changeResource(const std::string& name);
    // Releases the resource and steps it until it rests.
    void forceUnloadResource(Resource* resource);

    // What the manager's end does (it never ends in the game): the state being switched to and
    // the global state are released and unloaded, unused textures go, and every declaration is
    // dropped; the suffix is chosen again for the current device. Tests start afresh with it.
    void removeAllResources();

    int estimateTotalWorkForState(const std::string& name, bool alsoCountGlobalState = false) const;
    void dumpResources() const;
    void dumpLoadedResources() const;

  private:
    Ref<Dictionary> resources_;
    Ref<Resource> globalResource_;
    Ref<Resource> currentResource_;
    Ref<Resource> prevResource_;
    Ref<CustomBundle> customBundle_;
};

} // namespace pello
