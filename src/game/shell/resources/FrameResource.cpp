/*
 * Finds the image and the frame list of a sprite sheet as a pair, loads the image as a texture and
 * registers its frames in the shared sprite frame cache. load() resolves the paths, checks both
 * files, reads the list and only then loads the texture, so a failure at any of these steps leaves
 * the frame cache as it was. The path of the list is kept because unload() reads the list again to
 * know which frames to remove.
 */
#include "game/shell/resources/FrameResource.h"

#include "foundation/Log.h"
#include "foundation/Text.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/resources/CustomBundle.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/utils/DeviceUtils.h"
#include "game/shell/utils/FolderUtils.h"
#include "orrery/sprites/CCSpriteFrameCache.h"

namespace pello {

namespace {
bool isFile(const std::string& path) {
    return !path.empty() && Paths::fileExists(path) && !Paths::isDirectory(path);
}

Ref<Dictionary> readFrameList(const std::string& path) {
    if (!isFile(path)) return nullptr;
    std::optional<Value> list = PropertyList::readFile(path);
    // A list whose root is not a dictionary counts as unreadable, like a missing one.
    return list && list->dictionary() ? Ref<Dictionary>(list->dictionary()) : nullptr;
}

// A device without its own sheet shows another suffix's, scaled: the game runs, but the bundle
// lacks a file, which is said once per sheet rather than on every load.
void logFallbackOnce(const std::string& resource, const std::string& wanted, const std::string& used) {
    // The key is the sheet used, so two resources falling back to the same sheet give one message.
    if (!Log::firstTime("Resource sheet fallback " + used)) return;
    // A search that found nothing answers the enciphered name; the sheet wanted is the plain one.
    std::string name = Paths::lastPathComponent(wanted);
    if (Text::hasSuffix(name, "_b") && !isFile(wanted)) name.resize(name.size() - 2);
    logLine("Resource %s: no sheet \"%s\" for this device; using \"%s\"", resource.c_str(), name.c_str(),
            used.c_str());
}
} // namespace

void FrameResource::resolvePair(std::string* image, std::string* list, bool* isSD,
                                std::vector<std::string>* tried) const {
    image->clear();
    list->clear();
    *isSD = false;
    if (realName().empty()) return;
    std::string s = Paths::deletingPathExtension(realName());
    std::string p = ResourceManager::sharedResourceManager()->customBundle()->processResourceName(s);
    std::string b = Utils::sharedResourcePath(p + ".png");
    std::string c = Utils::sharedResourcePath(p + ".plist");
    if (tried) tried->insert(tried->end(), {b, c});
    bool both = isFile(b) && isFile(c);
    if (!Utils::isIPad() || both) {
        if (!Utils::isRetinaDisplay() || both) {
            *image = b;
            *list = c;
        } else {
            *image = Utils::sharedResourcePath(s + ".png");
            *list = Utils::sharedResourcePath(s + ".plist");
            *isSD = true;
            if (tried) tried->insert(tried->end(), {*image, *list});
        }
    } else if (Utils::isRetinaDisplay()) {
        *image = Utils::sharedResourcePath(s + "@2x~ipad.png");
        *list = Utils::sharedResourcePath(s + "@2x~ipad.plist");
        if (tried) tried->insert(tried->end(), {*image, *list});
    } else {
        std::string g = Utils::sharedResourcePath(s + "@2x.png");
        std::string h = Utils::sharedResourcePath(s + "@2x.plist");
        std::string folder = Paths::deletingLastPathComponent(g);
        std::string o = folder + "/" + s + "@2x.png";
        std::string u = folder + "/" + s + "@2x.plist";
        *image = isFile(o) ? o : g;
        *list = isFile(u) ? u : h;
        if (tried) tried->insert(tried->end(), {*image, *list});
    }
}

void FrameResource::checkSuffixValidity() {
    resolvePair(&pathToPng_, &pathToPlist_, &isUsingSDResource_, nullptr);
}

std::string FrameResource::pathToPlist() const {
    if (!pathToPlist_.empty() || realName().empty()) return pathToPlist_;
    std::string s = Paths::deletingPathExtension(realName());
    std::string p = ResourceManager::sharedResourceManager()->customBundle()->processResourceName(s);
    std::string b = Utils::sharedResourcePath(p + ".png");
    std::string c = Utils::sharedResourcePath(p + ".plist");
    if (!Utils::isRetinaDisplay() || (isFile(b) && isFile(c))) return c;
    return Utils::sharedResourcePath(s + ".plist");
}

bool FrameResource::load() {
    setFailed(false);
    std::vector<std::string> tried;
    resolvePair(&pathToPng_, &pathToPlist_, &isUsingSDResource_, &tried);
    if (pathToPng_.empty() && realName().empty()) {
        failLoad("no sheet named", tried);
        return true;
    }
    // The pair is checked before anything is loaded: a sheet without its list (or the reverse)
    // would otherwise leave frames pointing at nothing, or a texture nobody can name.
    if (!isFile(pathToPng_) || !isFile(pathToPlist_)) {
        failLoad("frame sheet image or list missing", tried);
        return true;
    }
    // The first path tried is the image meant for this device, so a different path means a
    // fallback.
    if (!tried.empty() && pathToPng_ != tried.front()) logFallbackOnce(realName(), tried.front(), pathToPng_);
    Ref<Dictionary> frames = readFrameList(pathToPlist_);
    if (!frames) {
        failLoad("the frame list cannot be read", {pathToPlist_});
        return true;
    }
    bool fresh = false;
    if (!loadTexture(pathToPng_, &fresh)) {
        failLoad("the sheet image cannot be read", {pathToPng_});
        return true;
    }
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    if (isUsingSDResource_) {
        cache->addSpriteFramesWithDictionary(frames, tex_, 2.0f, pathToPlist_);
        // A texture that was already in the cache keeps the scale it has; only one brought in by
        // this load is scaled.
        if (fresh) tex_->setScaleFactor(2.0f);
    } else {
        cache->addSpriteFramesWithDictionary(frames, tex_, pathToPlist_);
    }
    return true;
}

void FrameResource::unload() {
    ImageResource::unload();
    // ImageResource::unload() clears the image path but not the list path, which is needed here
    // and is cleared last. With an empty path no list is read and no frames are removed.
    if (Ref<Dictionary> frames = readFrameList(pathToPlist_))
        CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromDictionary(frames);
    pathToPlist_.clear();
}

} // namespace pello
