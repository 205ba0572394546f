/*
 * Feeds declarations to the shared ResourceManager and searches its table backwards, from a loaded
 * texture to the resource's name. Declaring and processing are separate steps: the loaders create
 * their resources first and call processResources once afterwards. A level file goes through the
 * dictionary loader, and a sprite lookup through the texture lookup.
 */
#include "game/shell/utils/ResourceUtils.h"

#include "foundation/Log.h"
#include "foundation/objects/Dictionary.h"
#include "game/shell/Manager.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/utils/FolderUtils.h"
#include "game/shell/utils/PropertyListUtils.h"
#include "orrery/sprites/CCSprite.h"

namespace pello {

void Utils::initResourceManager() {
    Manager::sharedManager();
    ResourceManager* manager = ResourceManager::sharedResourceManager();
    manager->createResources("globalResources");
    Manager::sharedManager()->setLiftHazardVSZPath(Utils::sharedResourcePath("liftHazard.vsz"));
    manager->createResources("CommonGame-Resources");
    manager->createResources("IOS-Resources");
    manager->processResources();
}

int Utils::loadLevelResourcesFromDictionary(const Dictionary* level) {
    if (!level) return 0;
    Dictionary* declarations = level->dictionaryForKey("Resources");
    // The 0 here means that nothing was left out, not that anything was declared.
    if (!declarations) return 0;
    ResourceManager* manager = ResourceManager::sharedResourceManager();
    int leftOut = manager->createResourcesFromDictionary(declarations);
    manager->processResources();
    return leftOut;
}

void Utils::loadLevelResourcesFromFile(const std::string& path) {
    Ref<Dictionary> level = Utils::dictionaryWithContentsOfFile(path);
    if (!level) logLine("Level %s cannot be read; no resources declared from it", path.c_str());
    // After a failed read the null level still comes through here; the dictionary loader returns
    // at once.
    loadLevelResourcesFromDictionary(level);
}

std::string Utils::getResourceNameFromTexture(const CCTexture2D* texture) {
    if (!texture || !ResourceManager::isInitialized()) return "";
    Dictionary* resources = ResourceManager::sharedResourceManager()->resources();
    if (!resources) return "";
    // An image marked as failed is passed over even when its texture matches, and the search goes
    // on.
    for (const auto& [name, value] : *resources)
        if (auto* image = dynamic_cast<ImageResource*>(value.object()))
            if (image->texture() == texture && !image->hasFailed()) return name;
    return "";
}

std::string Utils::getResourceNameFromSprite(const CCSprite* sprite) {
    return sprite ? getResourceNameFromTexture(sprite->texture()) : "";
}

} // namespace pello
