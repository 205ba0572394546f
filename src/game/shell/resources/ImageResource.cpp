/*
 * Finds the image file that fits the device, loads it through the shared texture cache and holds
 * the texture. load() collects the paths it tries, so that a failure can name them, and falls back
 * to a placeholder texture when no file is found or the file cannot be read. A plain file standing
 * in for a double-density one is noted as SD, and its texture is scaled when newly loaded.
 * FrameResource uses loadTexture() and failLoad() for its sheets as well.
 */
#include "game/shell/resources/ImageResource.h"

#include "foundation/Log.h"
#include "foundation/storage/Paths.h"
#include "game/shell/resources/CustomBundle.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/utils/DeviceUtils.h"
#include "game/shell/utils/FolderUtils.h"
#include "orrery/textures/CCTextureCache.h"

namespace pello {

namespace {
constexpr const char* kPlaceholderKey = "ImageResource missing image";

bool isImageFile(const std::string& path) {
    return !path.empty() && Paths::fileExists(path) && !Paths::isDirectory(path);
}

std::string joinTried(const std::vector<std::string>& tried) {
    std::string text;
    for (const std::string& path : tried)
        text += (text.empty() ? "" : ", ") + path;
    return text.empty() ? "(none)" : text;
}
} // namespace

void ImageResource::initWithResourceInfo(ResourceInfo* info) {
    Resource::initWithResourceInfo(info);
    pathToPng_.clear();
    customTextureFormat_ = CCTextureFormat::RGBA8888;
    load16BitImage_ = false;
    const Value& format = parameters()->valueForKey("lowResTextureFormat");
    // The declared format takes effect only on the machines listed below and only when its name is
    // known; otherwise the format stays RGBA8888 and load16BitImage_ stays false.
    if (is16BitPreferredDevice() && format.string()) {
        CCTextureFormat value;
        if (convertTextureFormat(*format.string(), &value)) {
            customTextureFormat_ = value;
            load16BitImage_ = true;
        }
    }
}

bool ImageResource::is16BitPreferredDevice() {
    static const char* const kMachines[] = {"iPod1,1",   "iPod2,1", "iPod3,1", "iPhone1,1",
                                            "iPhone1,2", "iPad1,1", "iPod4,1", "iPhone2,1"};
    std::string machine = Utils::machineModel();
    for (const char* name : kMachines)
        if (machine == name) return true;
    return false;
}

bool ImageResource::convertTextureFormat(const std::string& text, CCTextureFormat* value) {
    static const std::pair<const char*, CCTextureFormat> kFormats[] = {
        {"RGB565", CCTextureFormat::RGB565},
        {"A8", CCTextureFormat::A8},
        {"I8", CCTextureFormat::I8},
        {"AI88", CCTextureFormat::AI88},
        {"RGBA4444", CCTextureFormat::RGBA4444},
        {"RGB5A1", CCTextureFormat::RGB5A1}};
    // An unknown name leaves *value untouched. RGBA8888 is not in the table, so declaring it is
    // the same as declaring nothing.
    for (const auto& [name, format] : kFormats) {
        if (text == name) {
            *value = format;
            return true;
        }
    }
    return false;
}

bool ImageResource::findResourceWithName(const std::string& name, const std::string& extension,
                                         std::string* outName, bool* outIsSD,
                                         std::vector<std::string>* tried) {
    std::string base = Paths::deletingPathExtension(name);
    CustomBundle* bundle = ResourceManager::sharedResourceManager()->customBundle();
    std::string candidate = Utils::sharedResourcePath(bundle->processResourceName(base) + extension);
    bool isSD = false;
    auto look = [&](const std::string& path) {
        candidate = path;
        if (tried) tried->push_back(path);
        return isImageFile(path);
    };
    bool found = look(candidate);
    if (!found && Utils::isIPad()) {
        if (Utils::isRetinaDisplay()) {
            found = look(Utils::sharedResourcePath(base + "@2x~ipad" + extension));
        } else {
            // The phone's double-resolution file, kept under its folders.
            std::string phone = Utils::sharedResourcePath(base + "@2x" + extension);
            found = look(Paths::deletingLastPathComponent(phone) + "/" + base + "@2x" + extension);
        }
    } else if (!found && Utils::isRetinaDisplay()) {
        found = look(Utils::sharedResourcePath(base + extension));
        isSD = true;
    }
    if (!found) return false;
    if (outName) *outName = candidate;
    if (outIsSD) *outIsSD = isSD;
    return true;
}

std::string ImageResource::computeResourceName(bool* isSD, std::vector<std::string>* tried) const {
    std::string path;
    bool sd = false;
    if (findResourceWithName(realName(), ".png", &path, &sd, tried) ||
        findResourceWithName(realName(), ".jpg", &path, &sd, tried)) {
        if (isSD) *isSD = sd;
        return path;
    }
    if (isSD) *isSD = false;
    return "";
}

void ImageResource::checkSuffixValidity() {
    pathToPng_ = computeResourceName(&isUsingSDResource_, nullptr);
}

std::string ImageResource::pathToPng() const {
    if (!pathToPng_.empty() || realName().empty()) return pathToPng_;
    return computeResourceName(nullptr, nullptr);
}

CCTexture2D* ImageResource::placeholderTexture() {
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    // Drawn once and then found under its key, so failed images share one texture while it stays
    // cached.
    if (CCTexture2D* texture = cache->textureForKey(kPlaceholderKey)) return texture;
    constexpr uint32_t kSide = 16;
    Image image;
    image.width = image.height = kSide;
    image.alpha = ImageAlpha::None;
    image.pixels.resize(kSide * kSide * 4);
    for (uint32_t y = 0; y < kSide; ++y) {
        for (uint32_t x = 0; x < kSide; ++x) {
            // Squares of 4 by 4 pixels: x 0, y 0 gives 0 and is magenta; x 4, y 0 gives 1 and is
            // black; x 4, y 4 gives 2 and is magenta again.
            bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            uint8_t* pixel = &image.pixels[(y * kSide + x) * 4];
            pixel[0] = magenta ? 255 : 0;
            pixel[1] = 0;
            pixel[2] = magenta ? 255 : 0;
            pixel[3] = 255;
        }
    }
    return cache->addCGImage(image, kPlaceholderKey);
}

bool ImageResource::loadTexture(const std::string& path, bool* fresh) {
    CCTextureFormat format = customTextureFormat_;
    // The image path of the texture makes no intensity textures: such a declaration loads in full colour.
    if (load16BitImage_ && format == CCTextureFormat::I8) {
        logLine(LogLevel::Warning,
                "Resource %s: \"lowResTextureFormat\" I8 cannot hold an image; loading it as RGBA8888",
                name().c_str());
        format = CCTextureFormat::RGBA8888;
    }
    // The path must be looked up before addImage() puts the texture there; asked afterwards, a new
    // texture would look like an old one.
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    *fresh = cache->textureForKey(path) == nullptr;
    if (load16BitImage_) CCTexture2D::setDefaultAlphaPixelFormat(format);
    tex_ = cache->addImage(path);
    // The default pixel format is shared by all textures, so it is put back at once; otherwise
    // images loaded later would take on this one's format.
    if (load16BitImage_) CCTexture2D::setDefaultAlphaPixelFormat(CCTextureFormat::RGBA8888);
    return tex_ != nullptr;
}

void ImageResource::failLoad(const std::string& what, const std::vector<std::string>& tried) {
    logLine(LogLevel::Warning, "Resource %s (%s): %s; paths tried: %s", name().c_str(), realName().c_str(),
            what.c_str(), joinTried(tried).c_str());
    setFailed(true);
    // The placeholder gives users of the texture something to draw although the load failed.
    tex_ = placeholderTexture();
}

bool ImageResource::load() {
    Resource::load();
    setFailed(false);
    std::vector<std::string> tried;
    pathToPng_ = computeResourceName(&isUsingSDResource_, &tried);
    if (pathToPng_.empty()) {
        failLoad("no image file found", tried);
        return true;
    }
    bool fresh = false;
    if (!loadTexture(pathToPng_, &fresh))
        failLoad("the image cannot be read", {pathToPng_});
    else if (isUsingSDResource_ && fresh)
        tex_->setScaleFactor(2.0f);
    return true;
}

void ImageResource::unload() {
    changeToState(Unloaded);
    // The texture cache is not told to drop the image, so a later load may find it there, and
    // `fresh` is then false.
    tex_ = nullptr;
    pathToPng_.clear();
}

} // namespace pello
