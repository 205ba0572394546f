/*
 * Finds textures, animations and tuning tracks by name through the shared resource manager,
 * animation cache and global variables. Nothing is stored here, and the results are plain
 * pointers. A missing texture or an unknown track name is logged and gives null, which callers
 * must handle.
 */
#include "game/gameplay/world/towers/TowerResources.h"

#include "foundation/Log.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"

namespace pello {

// A name that belongs to another kind of resource fails the cast and is treated like one that is
// not loaded.
CCTexture2D* TowerResources::textureOfResource(const std::string& name) {
    auto* image = dynamic_cast<ImageResource*>(ResourceManager::sharedResourceManager()->getResource(name));
    CCTexture2D* texture = image ? image->texture() : nullptr;
    if (!texture)
        logLine(LogLevel::Debug, "TowerResources: no loaded texture for resource \"%s\"", name.c_str());
    return texture;
}

VSZAnimationData* TowerResources::animationData(const std::string& fileName) {
    return VSZAnimationCache::sharedVSZAnimationCache()->getAnimationDataForName(fileName);
}

std::string TowerResources::slotNameForTrack(const std::string& name) {
    // The run's parts ask for the difficulty curve as "difficultyTrack"; the tables call it
    // "difficulty".
    return name == "difficultyTrack" ? "difficulty" : name;
}

// The name is translated before it is checked, so "difficultyTrack" passes as "difficulty"; the
// warning shows the name as the caller gave it.
AnimationTrack* TowerResources::tuningTrackNamed(const std::string& name) {
    std::string slot = slotNameForTrack(name);
    if (!GlobalVariables::isTrackSlotName(slot)) {
        logLine(LogLevel::Warning, "TowerResources: no tuning track \"%s\"", name.c_str());
        return nullptr;
    }
    return GlobalVariables::sharedGlobalVariables()->trackForSlot(slot);
}

} // namespace pello
