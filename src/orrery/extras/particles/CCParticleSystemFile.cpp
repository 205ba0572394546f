// Particle description files: a property list of emitter parameters that names the particles'
// texture and may carry it as base64 text of a gzip or zlib compressed image. Everything outside
// data can get wrong fails the initialiser with a log line instead of stopping the program.
#include "foundation/Log.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"
#include "orrery/extras/particles/CCParticleSystem.h"
#include "orrery/support/CCFileUtils.h"
#include "orrery/support/ZipUtils.h"
#include "orrery/support/base64.h"
#include "orrery/textures/CCTextureCache.h"
#include "platform/media/ImageDecoder.h"

#include <cstdlib>
#include <limits>
#include <memory>

namespace {
// base64DecodeToBuffer and ccInflateBuffer hand back buffers through an out-pointer that must be
// released with free. The default deleter would call delete on them, which is undefined for malloc
// memory.
struct FreeDeleter {
    void operator()(unsigned char* p) const { std::free(p); }
};
using MallocBuffer = std::unique_ptr<unsigned char, FreeDeleter>;
} // namespace

// An unreadable file and a file whose root is not a dictionary both end in the same log line and
// false. root stays alive for the whole call below, so the dictionary passed by reference remains
// valid while it is read.
bool CCParticleSystem::initWithFile(const std::string& path) {
    std::string fullPath = CCFileUtils::fullPathFromRelativePath(path);
    std::optional<Value> root = PropertyList::readFile(fullPath);
    if (!root || !root->dictionary()) {
        orreryLog(LogLevel::Error, "Particles: file not found: %s", path.c_str());
        return false;
    }
    return initWithDictionary(*root->dictionary());
}

// Runs in a fixed order: the pool is created first, then the plain parameters are copied, then the
// set belonging to the emitter type, then the texture. A false return part way leaves the values
// already copied in place, so an emitter that failed here should be dropped, not used.
bool CCParticleSystem::initWithDictionary(const Dictionary& d) {
    const int64_t maxParticles = d.integerForKey("maxParticles");
    // Far above any emitter that draws at a frame rate; a file asking for more is damaged.
    constexpr int64_t kMostParticles = 1 << 20;
    if (maxParticles < 0 || maxParticles > kMostParticles) {
        orreryLog(LogLevel::Error, "Particles: \"maxParticles\" %lld is out of range",
                  (long long)maxParticles);
        return false;
    }
    // The range check above makes this narrowing exact; without it -1 would turn into 4294967295.
    // The call is virtual, so a renderer can apply a tighter limit of its own: 20000 passes the
    // check here, but CCParticleSystemQuad refuses it because it stops at 16384. It also has to
    // come before the texture is loaded, since the quad renderer fills in texture coordinates only
    // once its quads exist.
    if (!initWithTotalParticles(static_cast<uint32_t>(maxParticles))) return false;

    angle_ = d.floatForKey("angle");
    angleVar_ = d.floatForKey("angleVariance");
    duration_ = d.floatForKey("duration");
    blendFunc_.src = static_cast<GLenum>(d.intForKey("blendFuncSource"));
    blendFunc_.dst = static_cast<GLenum>(d.intForKey("blendFuncDestination"));
    startColor_ = {d.floatForKey("startColorRed"), d.floatForKey("startColorGreen"),
                   d.floatForKey("startColorBlue"), d.floatForKey("startColorAlpha")};
    startColorVar_ = {d.floatForKey("startColorVarianceRed"), d.floatForKey("startColorVarianceGreen"),
                      d.floatForKey("startColorVarianceBlue"), d.floatForKey("startColorVarianceAlpha")};
    endColor_ = {d.floatForKey("finishColorRed"), d.floatForKey("finishColorGreen"),
                 d.floatForKey("finishColorBlue"), d.floatForKey("finishColorAlpha")};
    endColorVar_ = {d.floatForKey("finishColorVarianceRed"), d.floatForKey("finishColorVarianceGreen"),
                    d.floatForKey("finishColorVarianceBlue"), d.floatForKey("finishColorVarianceAlpha")};
    startSize_ = d.floatForKey("startParticleSize");
    startSizeVar_ = d.floatForKey("startParticleSizeVariance");
    endSize_ = d.floatForKey("finishParticleSize");
    endSizeVar_ = d.floatForKey("finishParticleSizeVariance");
    float x = d.floatForKey("sourcePositionx");
    float y = d.floatForKey("sourcePositiony");
    setPosition(CGPoint{x, y});
    posVar_ = {d.floatForKey("sourcePositionVariancex"), d.floatForKey("sourcePositionVariancey")};
    startSpin_ = d.floatForKey("rotationStart");
    startSpinVar_ = d.floatForKey("rotationStartVariance");
    endSpin_ = d.floatForKey("rotationEnd");
    endSpinVar_ = d.floatForKey("rotationEndVariance");
    // Kept as a 64-bit integer and compared before emitterMode_ is assigned, so a number that
    // matches neither mode reaches the error branch and is never stored as a mode.
    const int64_t emitterType = d.integerForKey("emitterType");

    if (emitterType == kCCParticleModeGravity) {
        emitterMode_ = kCCParticleModeGravity;
        modeA_.gravity = {d.floatForKey("gravityx"), d.floatForKey("gravityy")};
        modeA_.speed = d.floatForKey("speed");
        modeA_.speedVar = d.floatForKey("speedVariance");
        modeA_.radialAccel = d.floatForKey("radialAcceleration");
        modeA_.radialAccelVar = d.floatForKey("radialAccelVariance");
        modeA_.tangentialAccel = d.floatForKey("tangentialAcceleration");
        modeA_.tangentialAccelVar = d.floatForKey("tangentialAccelVariance");
    } else if (emitterType == kCCParticleModeRadius) {
        emitterMode_ = kCCParticleModeRadius;
        // The radius runs from the file's maximum to its minimum: maxRadius is the start and
        // minRadius the end. No variance is read for the end radius, so it is set to 0 explicitly
        // and particles share one end radius.
        modeB_.startRadius = d.floatForKey("maxRadius");
        modeB_.startRadiusVar = d.floatForKey("maxRadiusVariance");
        modeB_.endRadius = d.floatForKey("minRadius");
        modeB_.endRadiusVar = 0;
        modeB_.rotatePerSecond = d.floatForKey("rotatePerSecond");
        modeB_.rotatePerSecondVar = d.floatForKey("rotatePerSecondVariance");
    } else {
        orreryLog(LogLevel::Error, "Particles: Invalid emitterType in config file (%lld)",
                  (long long)emitterType);
        return false;
    }

    life_ = d.floatForKey("particleLifespan");
    lifeVar_ = d.floatForKey("particleLifespanVariance");
    // Spreads the whole pool over one mean lifespan, so that births balance deaths when the pool
    // is full: 200 particles with a lifespan of 4 give a rate of 50. It needs totalParticles_ from
    // the initialiser above and life_ from the line just read.
    emissionRate_ = static_cast<float>(totalParticles_) / life_;

    if (!loadTextureFromDictionary(d)) return false;
    // loadTextureFromDictionary can return true after passing on a null texture from the cache, so
    // the member itself is checked as well.
    if (!texture_) {
        orreryLog(LogLevel::Error, "CCParticleSystem: error loading the texture");
        return false;
    }
    return true;
}

// Tries the named image first and turns to the embedded data only when that fails. The embedded
// path goes from base64 text to compressed bytes, to image file bytes, to a decoded image, and
// each stage logs its own message and returns false on failure.
bool CCParticleSystem::loadTextureFromDictionary(const Dictionary& d) {
    const Value& nameValue = d.valueForKey("textureFileName");
    // The name is required even when the file embeds its image, because the embedded image is
    // handed to the texture cache under this name.
    if (!nameValue.string() || nameValue.string()->empty()) {
        orreryLog(LogLevel::Error, "Particles: the file names no \"textureFileName\"");
        return false;
    }
    const std::string& name = *nameValue.string();
    if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(name)) {
        setTexture(texture);
        return true;
    }

    const Value& dataValue = d.valueForKey("textureImageData");
    if (!dataValue.string()) {
        orreryLog(LogLevel::Error, "CCParticleSystem: Couldn't load texture \"%s\"", name.c_str());
        return false;
    }
    const std::string& text = *dataValue.string();
    // The limit is 2147483647 characters. It keeps the cast to uint32_t exact, and since base64
    // turns four characters into three bytes, the decoded length also fits the int that receives
    // it.
    if (text.size() > std::numeric_limits<uint32_t>::max() / 2) {
        orreryLog(LogLevel::Error, "CCParticleSystem: textureImageData too large");
        return false;
    }
    unsigned char* decodedBytes = nullptr;
    int decodedLength = base64DecodeToBuffer(reinterpret_cast<const unsigned char*>(text.data()),
                                             static_cast<uint32_t>(text.size()), &decodedBytes);
    // Ownership is taken before the result is checked, so a buffer that comes back together with a
    // bad length is still freed on the early return.
    MallocBuffer decoded(decodedBytes);
    if (!decoded || decodedLength <= 0) {
        orreryLog(LogLevel::Error, "CCParticleSystem: error decoding textureImageData");
        return false;
    }
    unsigned char* inflatedBytes = nullptr;
    unsigned inflatedLength =
        ccInflateBuffer(decoded.get(), static_cast<unsigned>(decodedLength), &inflatedBytes);
    MallocBuffer inflated(inflatedBytes);
    // The compressed bytes are no longer needed once inflated. Freeing them now, and the inflated
    // bytes right after decoding, keeps the three forms of the image from occupying memory
    // together.
    decoded.reset();
    if (!inflated || inflatedLength == 0) {
        orreryLog(LogLevel::Error, "CCParticleSystem: error ungzipping textureImageData");
        return false;
    }
    std::optional<Image> image = ImageDecoder::decode(inflated.get(), inflatedLength);
    inflated.reset();
    if (!image) {
        orreryLog(LogLevel::Error, "CCParticleSystem: textureImageData holds no image");
        return false;
    }
    setTexture(CCTextureCache::sharedTextureCache()->addCGImage(std::move(*image), name));
    return true;
}
