#pragma once
// One image file loaded into a texture through the texture cache, found with the device suffix
// and the per-device fallbacks. A missing or unreadable image is logged with the paths tried,
// marks the resource failed and leaves it with a visible placeholder texture, so that its users
// never get a null texture.
#include "game/shell/resources/Resource.h"
#include "orrery/textures/CCTexture2D.h"

#include <string>
#include <vector>

namespace pello {

class ImageResource : public Resource {
  public:
    void initWithResourceInfo(ResourceInfo* info) override;
    bool load() override;
    void unload() override;
    const char* kindName() const override { return "ImageResource"; }

    // Resolves the file of the resource (pathToPng, isUsingSDResource).
    virtual void checkSuffixValidity();

    // The file of `name` + `extension` (with its dot) for this device: answers whether the file
    // tried last exists; only then are `outName` and `outIsSD` written. Every candidate looked
    // at is appended to `tried` when given.
    static bool findResourceWithName(const std::string& name, const std::string& extension,
                                     std::string* outName, bool* outIsSD,
                                     std::vector<std::string>* tried = nullptr);
    static bool findResourceWithName(const std::string& name, std::string* outName, bool* outIsSD) {
        return findResourceWithName(name, ".png", outName, outIsSD);
    }
    // "RGB565" 2, "A8" 3, "I8" 4, "AI88" 5, "RGBA4444" 6, "RGB5A1" 7; NO for any other text.
    static bool convertTextureFormat(const std::string& text, CCTextureFormat* value);
    // The device test behind "lowResTextureFormat": low-end devices and the first tablet and the
    // older phone and player models prefer 16-bit textures.
    static bool is16BitPreferredDevice();
    // The texture that stands in for an image that could not be loaded: a magenta and black
    // checkerboard, cached in the texture cache.
    static CCTexture2D* placeholderTexture();

    // The found path; when none is held, the path the search would find now (not stored).
    std::string pathToPng() const;
    CCTexture2D* texture() const { return tex_.get(); }
    bool isUsingSDResource() const { return isUsingSDResource_; }
    bool load16BitImage() const { return load16BitImage_; }
    CCTextureFormat customTextureFormat() const { return customTextureFormat_; }

  protected:
    // The search for the realName with ".png", then ".jpg"; the found path or empty.
    std::string computeResourceName(bool* isSD, std::vector<std::string>* tried) const;
    // Loads `path` into the held texture with the 16-bit handling; false when it cannot be read.
    // Answers in `fresh` whether the cache made the texture now (a cached texture was already
    // given its scale factor by its first load: the factor multiplies).
    bool loadTexture(const std::string& path, bool* fresh);
    // The failure of a load: logged with the paths tried, the placeholder held instead.
    void failLoad(const std::string& what, const std::vector<std::string>& tried);

    bool isUsingSDResource_ = false;
    std::string pathToPng_;
    Ref<CCTexture2D> tex_;
    bool load16BitImage_ = false;
    CCTextureFormat customTextureFormat_ = CCTextureFormat::RGBA8888;
};

} // namespace pello
