/*
 * Tries three sources in turn: the texture the image resource already holds, then its PNG through
 * the shared texture cache, then the placeholder, with a warning in the log.
 */
#include "game/gameplay/player/RunnerTextures.h"

#include "foundation/Log.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "orrery/textures/CCTextureCache.h"

namespace pello {

CCTexture2D* runnerTextureForResource(const std::string& name) {
    // A name that belongs to another kind of resource casts to null and is handled like an unknown
    // one.
    auto* image =
        ResourceManager::isInitialized()
            ? dynamic_cast<ImageResource*>(ResourceManager::sharedResourceManager()->getResource(name))
            : nullptr;
    if (image && image->texture()) return image->texture();
    std::string path = image ? image->pathToPng() : std::string();
    CCTexture2D* texture = path.empty() ? nullptr : CCTextureCache::sharedTextureCache()->addImage(path);
    if (texture) return texture;
    logLine(LogLevel::Warning, "Runner: image resource \"%s\" gives no texture; a placeholder is drawn",
            name.c_str());
    return ImageResource::placeholderTexture();
}

} // namespace pello
