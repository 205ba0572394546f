#pragma once
// What the GL implementation and the platform can do, asked once: texture size limit, matrix
// stack depth, the extensions the texture and view code care about, the system version.
#include "foundation/objects/Object.h"
#include "foundation/objects/Singleton.h"

#include <cstdint>
#include <string>

class CCConfiguration : public Object, public EngineSingleton<CCConfiguration> {
  public:
    // Made on first use, without a lock; the first call needs a current GL context.
    static CCConfiguration* sharedConfiguration() { return sharedInstance(); }
    static void purgeSharedConfiguration() { purgeSharedInstance(); }

    CCConfiguration();

    // Whether `name` is one of the words of the extension string (whole words only).
    bool checkForGLExtension(const std::string& name) const;

    int maxTextureSize() const { return maxTextureSize_; }
    int maxModelviewStackDepth() const { return maxModelviewStackDepth_; }
    bool supportsPVRTC() const { return supportsPVRTC_; }
    bool supportsNPOT() const { return supportsNPOT_; }
    bool supportsBGRA8888() const { return supportsBGRA8888_; }
    bool supportsDiscardFramebuffer() const { return supportsDiscardFramebuffer_; }
    // The system version packed one component a byte, most significant first.
    uint32_t OSVersion() const { return OSVersion_; }

    // "4.3.1" -> 0x04030100; a fifth component adds nothing.
    static uint32_t packOSVersion(const std::string& version);
    // The extension string kept for the life of the process.
    static const std::string& glExtensions();

  private:
    int maxTextureSize_ = 0;
    int maxModelviewStackDepth_ = 0;
    bool supportsPVRTC_ = false;
    bool supportsNPOT_ = false;
    bool supportsBGRA8888_ = false;
    bool supportsDiscardFramebuffer_ = false;
    uint32_t OSVersion_ = 0;
    int maxSamplesAllowed_ = 0;
};
