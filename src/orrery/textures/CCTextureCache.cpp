/*
 * Loads images into textures and keeps a reference to each under a key, so that a later request
 * for that key gets the same texture. textures_ maps the keys and keys_ lists them in the order
 * they were stored; store and removeTextureForKey keep the two in step. addImage works wholly on
 * the calling thread, while addImageAsync reads and decodes on a detached thread and leaves
 * upload, storing and callback to the main thread. A failed load stores nothing, so a later call
 * tries again. To wind down, call stopLoadingThreads and then waitForLoadingThreads.
 */
#include "orrery/textures/CCTextureCache.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "foundation/events/RunLoop.h"
#include "foundation/storage/Paths.h"
#include "orrery/director/CCConfiguration.h"
#include "orrery/support/CCFileUtils.h"
#include "orrery/support/ZipUtils.h"
#include "orrery/support/ccUtils.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {
constexpr const char* kCCTextureCacheSource = "libs/Orrery/CCTextureCache";

// The loading threads still running, so that the program can let them finish before it ends.
struct LoadingThreads {
    // Guards running; generation is atomic and is read without it.
    std::mutex lock;
    std::condition_variable finished;
    int running = 0;
    // Each stop starts a new generation: a load belongs to the one it was asked in.
    std::atomic<uint64_t> generation{0};
};
LoadingThreads& loadingThreads() {
    static LoadingThreads* threads = new LoadingThreads; // outlives the static destructors
    return *threads;
}

std::string lowercase(std::string text) {
    // The character goes in as unsigned char because tolower is undefined for negative values,
    // which a plain char can hold in non-ASCII names.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool endsWith(const std::string& text, const char* suffix) {
    return Text::hasSuffix(text, suffix);
}

// Expects a name already in lower case; the suffixes are compared as they stand.
bool isPVRName(const std::string& lower) {
    return endsWith(lower, ".pvr") || endsWith(lower, ".pvr.gz") || endsWith(lower, ".pvr.ccz");
}

// Owns a buffer released with free. An empty file can still have non-null data with size 0, and
// addImageLocked uses that to tell it from a failed read.
struct FileBytes {
    std::unique_ptr<unsigned char, decltype(&std::free)> data{nullptr, &std::free};
    std::size_t size = 0;
    bool empty() const { return size == 0; }
};

// The whole file in one read, without a second copy.
FileBytes readWholeFile(const std::string& path) {
    FileBytes file;
    unsigned char* bytes = nullptr;
    int length = ccLoadFileIntoMemory(path.c_str(), &bytes);
    // A negative length means the read failed; the result then has neither data nor size.
    if (length < 0) return file;
    file.data.reset(bytes);
    file.size = std::size_t(length);
    return file;
}
} // namespace

CCTextureCache::CCTextureCache() {
    textures_.reserve(10);
}

CCTextureCache::~CCTextureCache() = default;

// Storing under a key that exists replaces the texture and releases the cache's reference to the
// old one. The key is listed only when it is new, so keys_ holds no duplicates.
void CCTextureCache::store(const std::string& key, CCTexture2D* texture) {
    auto [it, inserted] = textures_.insert_or_assign(key, Ref<CCTexture2D>(texture));
    if (inserted) keys_.push_back(key);
}

// Answers a borrowed pointer: the cache's reference keeps it alive until the entry is removed or
// replaced, so retain it to hold it longer.
CCTexture2D* CCTextureCache::lookup(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

CCTexture2D* CCTextureCache::addImage(const std::string& path) {
    PELLO_ASSERT(!path.empty(), kCCTextureCacheSource, "TextureCache: fileimage MUST not be nill");
    std::lock_guard<std::mutex> lock(dictLock_);
    // The key is the path after ccRemoveResolutionSuffix, so paths that differ only in what it
    // strips share one texture.
    return addImageLocked(ccRemoveResolutionSuffix(path));
}

// Needs dictLock_ held by the caller. The mutex is not recursive, so nothing called from here may
// take it again, which is why PVR names go to addPVRImage and not back through addImage.
CCTexture2D* CCTextureCache::addImageLocked(const std::string& key) {
    if (CCTexture2D* cached = lookup(key)) return cached;
    const std::string lower = lowercase(key);
    if (isPVRName(lower)) return addPVRImage(key);

    const std::string fullPath = CCFileUtils::fullPathFromRelativePath(key);
    FileBytes bytes = readWholeFile(fullPath);
    if (bytes.empty()) {
        // A missing file is the caller's to report; an empty or refused one is said here.
        if (bytes.data || Paths::fileExists(fullPath))
            orreryLog(LogLevel::Warning, "CCTextureCache: %s is empty or cannot be read; no texture",
                      fullPath.c_str());
        return nullptr;
    }
    Ref<CCTexture2D> texture;
    // JPEG, PNG and the rest go through the image decoder; the contents decide, not the name.
    if (ImageDecoder::isWebp(bytes.data.get(), bytes.size)) {
        texture = addWebPImageWithData(bytes.data.get(), bytes.size);
    } else {
        std::optional<Image> image = ImageDecoder::decode(bytes.data.get(), bytes.size);
        // The encoded bytes are let go before the upload, so they are not held beside the decoded
        // pixels any longer than needed.
        bytes.data.reset();
        if (image) {
            texture = makeRef<CCTexture2D>();
            if (!texture->initWithImage(std::move(*image))) texture = nullptr;
        }
    }
    if (!texture) {
        orreryLog(LogLevel::Warning, "CCTextureCache: %s cannot be decoded; no texture", fullPath.c_str());
        return nullptr;
    }
    store(key, texture);
    return texture.get();
}

// Answers at once and calls the selector later on the main thread, or right here, before
// returning, when the texture is cached. The selector gets null if loading fails, and is not
// called at all if the thread sees a stop.
void CCTextureCache::addImageAsync(const std::string& path, const ObjectSelector& selector) {
    PELLO_ASSERT(!path.empty(), kCCTextureCacheSource, "TextureCache: fileimage MUST not be nill");
    const std::string key = ccRemoveResolutionSuffix(path);
    CCTexture2D* cached;
    {
        std::lock_guard<std::mutex> lock(dictLock_);
        cached = lookup(key);
    }
    if (cached) {
        // The lock is already released, so the callback may itself call addImage without deadlock.
        if (selector.call) selector.call(cached);
        return;
    }
    // The target is held until the delivery.
    Ref<Object> target(selector.target);
    ObjectSelector delivery = selector;
    // The thread is detached and may outlast the caller's interest in the cache, so it holds a
    // reference of its own.
    Ref<CCTextureCache> self(this);
    // The format is read here: the loading thread must not race a change of the default.
    const CCTextureFormat alphaFormat = CCTexture2D::defaultAlphaPixelFormat();
    const uint64_t generation = loadingThreads().generation.load();
    {
        std::lock_guard<std::mutex> lock(loadingThreads().lock);
        // Counted before the thread starts; counting inside it would let waitForLoadingThreads see
        // 0 while a thread is still on its way.
        ++loadingThreads().running;
    }
    std::thread([self, key, target, delivery, alphaFormat, generation]() mutable {
        // True once stopLoadingThreads has run since this load was asked for. It is checked before
        // each costly step and also handed to the decoder.
        const ImageDecoder::StopRequest stopped = [generation] {
            return loadingThreads().generation.load(std::memory_order_relaxed) != generation;
        };
        // The pixel work happens here too, so the main thread only hands them to GL.
        std::optional<CCTexturePixels> pixels;
        {
            // Held through reading, decoding and conversion, so the loads of one cache run one at
            // a time however many threads wait here.
            std::lock_guard<std::mutex> lock(self->contextLock_);
            if (!stopped() && !isPVRName(lowercase(key))) {
                FileBytes bytes = readWholeFile(CCFileUtils::fullPathFromRelativePath(key));
                const bool isWebp = !bytes.empty() && ImageDecoder::isWebp(bytes.data.get(), bytes.size);
                std::optional<Image> image;
                if (!bytes.empty() && !isWebp && !stopped())
                    image = ImageDecoder::decode(bytes.data.get(), bytes.size, stopped);
                if (image && !stopped()) pixels = CCTexture2D::preparePixels(std::move(*image), alphaFormat);
            }
        }
        if (stopped()) {
            // The target and the cache are let go where they were made, never on this thread.
            RunLoop::main()->performOnMainThread(
                [self = std::move(self), target = std::move(target), delivery = std::move(delivery)] {});
            std::lock_guard<std::mutex> lock(loadingThreads().lock);
            --loadingThreads().running;
            loadingThreads().finished.notify_all();
            return;
        }
        // Behind a shared pointer, copying the callable below copies a pointer and not the pixels.
        auto shared = std::make_shared<std::optional<CCTexturePixels>>(std::move(pixels));
        // Moved, so that the last reference to each goes on the main thread.
        RunLoop::main()->performOnMainThread([self = std::move(self), key, target = std::move(target),
                                              delivery = std::move(delivery), shared] {
            CCTexture2D* texture = nullptr;
            {
                std::lock_guard<std::mutex> lock(self->dictLock_);
                // Looked up again, because another load may have stored this key in the meantime;
                // that texture then wins and the pixels are dropped.
                texture = self->lookup(key);
                if (!texture && shared->has_value()) {
                    auto made = makeRef<CCTexture2D>();
                    if (made->initWithPixels(**shared)) {
                        self->store(key, made);
                        texture = made.get();
                    }
                }
            }
            // PVR and WebP files (and anything the thread could not decode) load here.
            if (!texture) texture = self->addImage(key);
            // Called after dictLock_ is released, so the receiver can use the cache. The texture
            // may be null.
            if (delivery.call) delivery.call(texture);
        });
        // Counted down only after the delivery is queued, so a running count of 0 means that each
        // finished load has already posted its work to the main thread.
        std::lock_guard<std::mutex> lock(loadingThreads().lock);
        --loadingThreads().running;
        loadingThreads().finished.notify_all();
    }).detach();
}

// Only raises the generation and does not wait. Running loads notice at their next check, one past
// its last check still delivers, and loads asked for afterwards carry the new number and run
// normally.
void CCTextureCache::stopLoadingThreads() {
    ++loadingThreads().generation;
}

// Answers false if threads are still running when the time is up. The deliveries they queued are
// not run by this wait; they remain with the main run loop.
bool CCTextureCache::waitForLoadingThreads(double seconds) {
    std::unique_lock<std::mutex> lock(loadingThreads().lock);
    return loadingThreads().finished.wait_for(lock, std::chrono::duration<double>(seconds),
                                              [] { return loadingThreads().running == 0; });
}

Ref<CCTexture2D> CCTextureCache::addWebPImageWithData(const uint8_t* bytes, std::size_t size) {
    const CCTextureFormat format = CCTexture2D::defaultAlphaPixelFormat();
    // These are the formats ccConvertRGBAPixels can write; any other default format is refused
    // before the cost of decoding.
    switch (format) {
    case CCTextureFormat::RGBA8888:
    case CCTextureFormat::RGB565:
    case CCTextureFormat::RGBA4444:
    case CCTextureFormat::RGB5A1:
    case CCTextureFormat::A8:
        break;
    default:
        return nullptr;
    }
    std::optional<Image> image = ImageDecoder::decodeWebp(bytes, size);
    if (!image) return nullptr;
    // The texture is flagged premultiplied, so the pixels must be (straight alpha would make
    // every translucent edge too bright).
    PixelPacking::premultiply(image->pixels.data(), image->pixels.size() / 4);
    const uint32_t w = image->width, h = image->height;
    // Sides are padded up while the content size stays: an image of 300 x 200 gets a texture of
    // 512 x 256 with content size 300 x 200. The limit is checked on the padded sides.
    const uint32_t potWide = ccNextPowerOfTwo(w), potHigh = ccNextPowerOfTwo(h);
    const uint32_t maxSize = uint32_t(CCConfiguration::sharedConfiguration()->maxTextureSize());
    if (potWide > maxSize || potHigh > maxSize) return nullptr;
    auto texture = makeRef<CCTexture2D>();
    bool ok;
    // Pixels that already have the right size and format go up directly, which saves a second
    // buffer.
    if (potWide == w && potHigh == h && format == CCTextureFormat::RGBA8888) {
        ok = texture->initWithData(image->pixels.data(), format, w, h, CGSize{float(w), float(h)});
        // mapCoverage reads the texture's format and size, so it comes after a successful
        // initWithData and gets the very pixels that were uploaded.
        if (ok) texture->mapCoverage(image->pixels.data());
    } else {
        std::vector<uint8_t> converted =
            ccConvertRGBAPixels(image->pixels.data(), w, h, potWide, potHigh, format);
        ok = texture->initWithData(converted.data(), format, potWide, potHigh, CGSize{float(w), float(h)});
        if (ok) texture->mapCoverage(converted.data());
    }
    if (!ok) return nullptr;
    texture->forcePremultipliedAlpha();
    return texture;
}

CCTexture2D* CCTextureCache::addCGImage(const Image& image, const std::string& key) {
    // Looked up before copying, so a cached key does not cost a copy of the pixels.
    if (!key.empty())
        if (CCTexture2D* cached = lookup(key)) return cached;
    Image copy = image;
    return addCGImage(std::move(copy), key);
}

// An empty key means no caching: each such call makes a new texture.
CCTexture2D* CCTextureCache::addCGImage(Image&& image, const std::string& key) {
    if (!key.empty())
        if (CCTexture2D* cached = lookup(key)) return cached;
    auto texture = makeRef<CCTexture2D>();
    if (!texture->initWithImage(std::move(image))) return nullptr;
    if (key.empty()) {
        // Nobody holds an uncached texture but the caller's autorelease pool.
        texture->retain();
        texture->autorelease();
        return texture.get();
    }
    store(key, texture);
    return texture.get();
}

// The upload half for pixels made by CCTexture2D::preparePixels, perhaps on another thread; this
// half needs the GL thread. If the key is taken, the cached texture is answered and the pixels are
// ignored.
CCTexture2D* CCTextureCache::addPreparedPixels(const CCTexturePixels& pixels, const std::string& key) {
    PELLO_ASSERT(!key.empty(), kCCTextureCacheSource, "TextureCache: key MUST not be nill");
    std::lock_guard<std::mutex> lock(dictLock_);
    if (CCTexture2D* cached = lookup(key)) return cached;
    auto texture = makeRef<CCTexture2D>();
    if (!texture->initWithPixels(pixels)) return nullptr;
    store(key, texture);
    return texture.get();
}

// Reads bare PVRTC data, so the caller supplies side, depth and alpha. They play no part in the
// key: a cached texture is answered whatever values are passed.
CCTexture2D* CCTextureCache::addPVRTCImage(const std::string& path, int bpp, bool hasAlpha, int width) {
    PELLO_ASSERT(!path.empty(), kCCTextureCacheSource, "TextureCache: fileimage MUST not be nill");
    PELLO_ASSERT(bpp == 2 || bpp == 4, kCCTextureCacheSource, "TextureCache: bpp must be either 2 or 4");
    const std::string key = ccRemoveResolutionSuffix(path);
    if (CCTexture2D* cached = lookup(key)) return cached;
    FileBytes bytes = readWholeFile(CCFileUtils::fullPathFromRelativePath(key));
    if (bytes.empty()) return nullptr;
    // The data must hold the level the header-less file claims by its side.
    std::size_t needed =
        std::max<std::size_t>(32, std::size_t(width) * std::size_t(width) * std::size_t(bpp) / 8);
    if (width <= 0 || bytes.size < needed) {
        orreryLog(LogLevel::Warning, "CCTextureCache: %s is too short for a PVRTC image of side %d",
                  key.c_str(), width);
        return nullptr;
    }
    auto texture = makeRef<CCTexture2D>();
    // Level 0 is the only one loaded, and the length argument receives the side in pixels, not a
    // byte count.
    if (!texture->initWithPVRTCData(bytes.data.get(), 0, bpp, hasAlpha, width,
                                    bpp == 2 ? CCTextureFormat::PVRTC2 : CCTextureFormat::PVRTC4))
        return nullptr;
    store(key, texture);
    return texture.get();
}

// Takes no lock, because addImageLocked calls it with dictLock_ already held.
CCTexture2D* CCTextureCache::addPVRImage(const std::string& path) {
    PELLO_ASSERT(!path.empty(), kCCTextureCacheSource, "TextureCache: fileimage MUST not be nill");
    const std::string key = ccRemoveResolutionSuffix(path);
    if (CCTexture2D* cached = lookup(key)) return cached;
    auto texture = makeRef<CCTexture2D>();
    if (!texture->initWithPVRFile(CCFileUtils::fullPathFromRelativePath(key))) return nullptr;
    store(key, texture);
    return texture.get();
}

// Uses the key exactly as given. Unlike addImage it strips no resolution suffix, so pass the
// stripped form to find a file's texture.
CCTexture2D* CCTextureCache::textureForKey(const std::string& key) const {
    return lookup(key);
}

// Releases the cache's references only; textures retained elsewhere live on, but a later request
// for their key loads a second copy.
void CCTextureCache::removeAllTextures() {
    textures_.clear();
    keys_.clear();
}

void CCTextureCache::removeUnusedTextures() {
    // A copy is walked because removeTextureForKey erases from keys_, which would invalidate the
    // loop's iterators.
    const std::vector<std::string> snapshot = keys_;
    for (const std::string& key : snapshot) {
        auto it = textures_.find(key);
        // A count of 1 means the cache's own reference is the last one.
        if (it != textures_.end() && it->second->retainCount() == 1) removeTextureForKey(key);
    }
}

// Searches by pointer and removes each key that maps to it. The pointer is only compared, so it
// does not matter that the first removal may destroy the texture.
void CCTextureCache::removeTexture(CCTexture2D* texture) {
    if (!texture) return;
    const std::vector<std::string> snapshot = keys_;
    for (const std::string& key : snapshot)
        if (lookup(key) == texture) removeTextureForKey(key);
}

void CCTextureCache::removeTextureForKey(const std::string& key) {
    if (key.empty()) return;
    // The search in keys_ runs only when the map held the key, and then it finds it, because store
    // lists each key it adds.
    if (textures_.erase(key)) keys_.erase(std::find(keys_.begin(), keys_.end(), key));
}

void CCTextureCache::dumpCachedTextureInfo() const {
    (void)getTextureMemoryUsage();
}

void CCTextureCache::dumpCachedTextureInfoV2() const {
    (void)getTextureMemoryUsage();
}

// Adds up the allocated sizes, padding included, and counts one level per texture. At 32 bits a
// pixel, 512 x 256 gives 4194304 bits, and the shift by 3 turns that into 524288 bytes.
uint32_t CCTextureCache::getTextureMemoryUsage() const {
    uint32_t total = 0;
    for (const std::string& key : keys_) {
        // Used without a null check, which holds only while each key in keys_ has its entry in
        // textures_.
        const CCTexture2D* texture = lookup(key);
        total += (texture->bitsPerPixelForFormat() * texture->pixelsWide() * texture->pixelsHigh()) >> 3;
    }
    return total;
}

std::string CCTextureCache::description() const {
    std::string keys = "(";
    // The separator goes before each key but the first, giving "(a, b)", or "()" for an empty
    // cache.
    for (std::size_t i = 0; i < keys_.size(); ++i)
        keys += (i ? ", " : "") + keys_[i];
    keys += ")";
    return Text::format("<%s = %08X | num of textures =  %i | keys: %s>", "CCTextureCache",
                        unsigned(reinterpret_cast<uintptr_t>(this)), int(textures_.size()), keys.c_str());
}
