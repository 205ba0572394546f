#pragma once
// The one shared store of textures made from files, keyed by the path exactly as the caller wrote
// it: two spellings of one file are two keys and two textures.
#include "foundation/objects/Callable.h"
#include "foundation/objects/Ref.h"
#include "foundation/objects/Singleton.h"
#include "orrery/textures/CCTexture2D.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class CCTextureCache : public Object, public EngineSingleton<CCTextureCache> {
  public:
    static CCTextureCache* sharedTextureCache() { return sharedInstance(); }
    static void purgeSharedTextureCache() { purgeSharedInstance(); }

    CCTextureCache();
    ~CCTextureCache() override;

    // The texture of the file, loaded on first use; nothing when it cannot be made.
    CCTexture2D* addImage(const std::string& path);
    // Delivers the texture to `selector`: at once when cached, else after the file was read on a
    // loading thread (the GL work and the delivery happen on the main thread's run loop).
    void addImageAsync(const std::string& path, const ObjectSelector& selector);
    // Waits (at most `seconds`) until no loading thread runs; false when some still does. Their
    // deliveries stay queued on the main run loop.
    static bool waitForLoadingThreads(double seconds);
    // Makes the loads asked for so far give up what they still read, decode or prepare (between
    // rows of the picture); a load given up delivers nothing, and the main run loop lets go of
    // what its delivery held. Loads asked for later run as usual. For the program's end, which
    // would otherwise wait for pictures nobody will see.
    static void stopLoadingThreads();
    // A new texture from WebP file bytes, owned by the caller. Its pixels are premultiplied while
    // they are converted, so the premultiplied flag it carries is true.
    Ref<CCTexture2D> addWebPImageWithData(const uint8_t* bytes, std::size_t size);
    // The texture cached under `key`, else one made from the image (cached when a key is given).
    CCTexture2D* addCGImage(const Image& image, const std::string& key);
    // The same, taking the image's pixels over instead of copying them.
    CCTexture2D* addCGImage(Image&& image, const std::string& key);
    // The texture cached under `key`, else one made from pixels already prepared for GL (on
    // another thread: only the upload is left), and cached under `key`.
    CCTexture2D* addPreparedPixels(const CCTexturePixels& pixels, const std::string& key);
    CCTexture2D* addPVRTCImage(const std::string& path, int bpp, bool hasAlpha, int width);
    CCTexture2D* addPVRImage(const std::string& path);
    CCTexture2D* textureForKey(const std::string& key) const;

    void removeAllTextures();
    void removeUnusedTextures();
    void removeTexture(CCTexture2D* texture);
    void removeTextureForKey(const std::string& key);

    void dumpCachedTextureInfo() const;
    void dumpCachedTextureInfoV2() const;
    uint32_t getTextureMemoryUsage() const;

    std::string description() const override;

  private:
    // The key list keeps insertion order for the walks and the description.
    void store(const std::string& key, CCTexture2D* texture);
    CCTexture2D* lookup(const std::string& key) const;
    CCTexture2D* addImageLocked(const std::string& key);

    std::unordered_map<std::string, Ref<CCTexture2D>> textures_;
    std::vector<std::string> keys_;
    std::mutex dictLock_;
    std::mutex contextLock_;
};

// The path unchanged: no resolution suffixes are stripped.
inline std::string ccRemoveResolutionSuffix(const std::string& path) {
    return path;
}
