#pragma once
// PVR (version 2) texture files: the header, the table of pixel types and the upload of every
// mipmap level. Plain, gzip (.gz) and CCZ (.ccz) files are read.
//
// This platform's GL has no PVRTC extension: compressed levels are decoded to RGBA in software
// and uploaded as such (the texture keeps reporting its PVRTC format).
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr int CC_PVRMIPMAP_MAX = 16;

struct CCPVRMipmap {
    const unsigned char* address = nullptr;
    uint32_t len = 0;
};

// One row of the pixel-type table.
struct CCPVRPixelFormatInfo {
    uint32_t pixelType;
    uint32_t internalFormat; // GL
    uint32_t format;         // GL, 0 for compressed rows
    uint32_t type;           // GL, 0 for compressed rows
    uint32_t bitsPerPixel;
    bool compressed;
    int textureFormat; // CCTextureFormat
};

// What unpacking needs to know of the GL in use.
struct CCPVRCapabilities {
    bool supportsNPOT = true;
    bool supportsBGRA8888 = true;
};

// The header and level listing of a PVR file in memory, without GL. `levels` point into `data`.
struct CCPVRListing {
    uint32_t width = 0, height = 0;
    bool hasAlpha = false;
    uint32_t tableFormatIndex = 0xFFFFFFFF;
    int numberOfMipmaps = 0;
    CCPVRMipmap mipmaps[CC_PVRMIPMAP_MAX];
};

class CCTexturePVR : public Object {
  public:
    static const CCPVRPixelFormatInfo kPixelFormats[10];

    // Checks the header and lists the levels. A header whose data length exceeds the bytes
    // present, a level too short for its size, more than 16 levels or an unknown pixel type give
    // a logged failure.
    static bool listLevels(const unsigned char* data, std::size_t length,
                           const CCPVRCapabilities& capabilities, CCPVRListing& listing);

    // Nothing when the file cannot be read or made into a texture.
    static Ref<CCTexturePVR> pvrTextureWithContentsOfFile(const std::string& path);
    static Ref<CCTexturePVR> pvrTextureWithContentsOfURL(const std::string& url);
    static Ref<CCTexturePVR> create(const std::string& path); // new, owned by the caller
    bool initWithContentsOfFile(const std::string& path);
    bool initWithContentsOfURL(const std::string& url);

    ~CCTexturePVR() override;

    bool unpackPVRData(const unsigned char* data, std::size_t length);
    bool createGLTexture();

    uint32_t name() const { return name_; }
    uint32_t width() const { return width_; }
    uint32_t height() const { return height_; }
    bool hasAlpha() const { return hasAlpha_; }
    int format() const { return format_; }
    int numberOfMipmaps() const { return numberOfMipmaps_; }
    bool retainName() const { return retainName_; }
    void setRetainName(bool retain) { retainName_ = retain; }

  private:
    CCPVRMipmap mipmaps_[CC_PVRMIPMAP_MAX];
    int numberOfMipmaps_ = 0;
    uint32_t tableFormatIndex_ = 0xFFFFFFFF;
    uint32_t width_ = 0, height_ = 0;
    uint32_t name_ = 0;
    bool hasAlpha_ = false;
    bool retainName_ = false;
    int format_ = 0;
};
