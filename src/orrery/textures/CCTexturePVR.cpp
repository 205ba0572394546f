/*
 * Loads a PVR version 2 file and uploads its mipmap levels as one OpenGL texture.
 * initWithContentsOfFile brings the bytes into memory, unpackPVRData has listLevels check the
 * header and note where each level lies, and createGLTexture passes the levels to GL. The listed
 * levels point into the loaded bytes, so these are freed only after the upload. The table row
 * found for the pixel type links the steps: it gives the bits per pixel for measuring and the GL
 * constants for uploading uncompressed levels.
 */
#include "orrery/textures/CCTexturePVR.h"

#include "orrery/director/CCFrameDamage.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "orrery/director/CCConfiguration.h"
#include "orrery/support/ZipUtils.h"
#include "orrery/support/ccUtils.h"
#include "platform/media/PvrtcDecoder.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifndef GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG
#define GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG 0x8C03
#endif
#ifndef GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG
#define GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG 0x8C02
#endif
#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif

namespace {
constexpr std::size_t kHeaderLength = 52;
constexpr uint32_t kPVRTag = 0x21525650; // "PVR!"
constexpr uint32_t kPixelTypePVRTC2 = 0x18, kPixelTypePVRTC4 = 0x19, kPixelTypeBGRA8888 = 0x1A;

// Built byte by byte, so neither the host's byte order nor the alignment of p matters: 50 56 52 21
// gives 0x21525650. Without the casts, p[3] << 24 could overflow a signed int.
uint32_t readLittleEndian32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
bool pvrIsPowerOfTwo(uint32_t v) {
    return v && !(v & (v - 1));
}
} // namespace

// Listings and textures store the row number, and the search in listLevels repeats the count of
// 10, so a new row means changing both. The last column is what format() reports.
const CCPVRPixelFormatInfo CCTexturePVR::kPixelFormats[10] = {
    {0x10, GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 16, false, 6},
    {0x11, GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 16, false, 7},
    {0x12, GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, 32, false, 1},
    {0x13, GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 16, false, 2},
    {0x1B, GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 8, false, 3},
    {0x16, GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE, 8, false, 4},
    {0x17, GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 16, false, 5},
    {0x18, GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, 0, 0, 2, true, 9},
    {0x19, GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, 0, 0, 4, true, 8},
    // The BGRA8888 extensions of ES accept only BGRA as the internal format.
    {0x1A, GL_BGRA, GL_BGRA, GL_UNSIGNED_BYTE, 32, false, 1},
};

bool CCTexturePVR::listLevels(const unsigned char* data, std::size_t length,
                              const CCPVRCapabilities& capabilities, CCPVRListing& listing) {
    listing = CCPVRListing{};
    // The furthest field read ends at byte 48, so this one check covers all the header reads
    // below.
    if (!data || length < kHeaderLength) {
        orreryLog(LogLevel::Warning, "CCTexturePVR: file too short for its header");
        return false;
    }
    if (readLittleEndian32(data + 44) != kPVRTag) return false;
    uint32_t height = readLittleEndian32(data + 4);
    uint32_t width = readLittleEndian32(data + 8);
    uint32_t pixelType = readLittleEndian32(data + 16) & 0xFF;
    uint32_t dataLength = readLittleEndian32(data + 20);
    uint32_t alphaMask = readLittleEndian32(data + 40);
    if (!capabilities.supportsNPOT && (!pvrIsPowerOfTwo(width) || !pvrIsPowerOfTwo(height))) return false;
    uint32_t row = 0;
    while (row < 10 && kPixelFormats[row].pixelType != pixelType)
        ++row;
    if (row == 10) {
        orreryLog(LogLevel::Warning, "CCTexturePVR: unsupported pixel type 0x%02X", pixelType);
        return false;
    }
    // length is at least 52 here, so the subtraction cannot wrap. A 152-byte file may claim up to
    // 100 bytes.
    if (dataLength > length - kHeaderLength) {
        orreryLog(LogLevel::Warning, "CCTexturePVR: header claims %u bytes of pixels, the file holds %zu",
                  dataLength, length - kHeaderLength);
        return false;
    }
    if (width == 0 || height == 0) {
        orreryLog(LogLevel::Warning, "CCTexturePVR: empty image");
        return false;
    }
    const CCPVRPixelFormatInfo& info = kPixelFormats[row];
    listing.tableFormatIndex = row;
    listing.width = width;
    listing.height = height;
    listing.hasAlpha = alphaMask != 0;

    uint64_t offset = 0;
    uint32_t levelWidth = width, levelHeight = height;
    while (offset < dataLength) {
        // A level's size is blocks across times blocks down times bytes per block, where an
        // uncompressed pixel counts as a block of one. A 64x64 level at 4 bits gives 16 * 16 * (16
        // * 4 / 8) = 2048 bytes.
        uint64_t blockSize = 1, widthBlocks = levelWidth, heightBlocks = levelHeight;
        if (pixelType == kPixelTypePVRTC4) {
            blockSize = 16;
            widthBlocks = levelWidth / 4;
            heightBlocks = levelHeight / 4;
        } else if (pixelType == kPixelTypePVRTC2) {
            blockSize = 32;
            widthBlocks = levelWidth / 8;
            heightBlocks = levelHeight / 4;
        } else if (pixelType == kPixelTypeBGRA8888 && !capabilities.supportsBGRA8888) {
            return false;
        }
        // PVRTC stores no fewer than 2x2 blocks: a 4x4 level at 4 bits counts as 2 * 2 * 8 = 32
        // bytes, not 8.
        widthBlocks = std::max<uint64_t>(widthBlocks, 2);
        heightBlocks = std::max<uint64_t>(heightBlocks, 2);
        uint64_t levelSize = widthBlocks * heightBlocks * (blockSize * info.bitsPerPixel / 8);
        uint64_t left = dataLength - offset;
        uint64_t levelLength = std::min(levelSize, left);
        // GL reads a whole level; a level cut shorter than its pixels would be read past its end.
        uint64_t needed =
            info.compressed ? levelSize : uint64_t(levelWidth) * levelHeight * info.bitsPerPixel / 8;
        // The minimum of 2 also enlarges tiny uncompressed levels: 1x1 at 32 bits counts as 16
        // bytes though GL reads 4, so a last level with just 4 bytes left still passes. A cut
        // level 0 fails the file, while a later one merely ends the list.
        if (levelLength < needed) {
            if (listing.numberOfMipmaps == 0) {
                orreryLog(LogLevel::Warning, "CCTexturePVR: level 0 needs %llu bytes, the file holds %llu",
                          static_cast<unsigned long long>(needed),
                          static_cast<unsigned long long>(levelLength));
                return false;
            }
            orreryLog(LogLevel::Warning,
                      "CCTexturePVR: level %d is cut short; the levels after %d are ignored",
                      listing.numberOfMipmaps, listing.numberOfMipmaps - 1);
            break;
        }
        // Tested after the length check, so a 17th level that is cut short only ends the list,
        // while a whole one refuses the file. It also keeps the index below inside mipmaps.
        if (listing.numberOfMipmaps == CC_PVRMIPMAP_MAX) {
            orreryLog(LogLevel::Warning, "CCTexturePVR: more than %d mipmap levels; refused",
                      CC_PVRMIPMAP_MAX);
            return false;
        }
        listing.mipmaps[listing.numberOfMipmaps].address = data + kHeaderLength + offset;
        listing.mipmaps[listing.numberOfMipmaps].len = uint32_t(levelLength);
        ++listing.numberOfMipmaps;
        offset += levelLength;
        // createGLTexture halves the sides in the same way; the two must agree, or levels would be
        // uploaded with the wrong size. An 8x2 image goes 8x2, 4x1, 2x1, 1x1.
        levelWidth = std::max<uint32_t>(levelWidth / 2, 1);
        levelHeight = std::max<uint32_t>(levelHeight / 2, 1);
    }
    return true;
}

Ref<CCTexturePVR> CCTexturePVR::create(const std::string& path) {
    auto texture = makeRef<CCTexturePVR>();
    if (!texture->initWithContentsOfFile(path)) return nullptr;
    return texture;
}

Ref<CCTexturePVR> CCTexturePVR::pvrTextureWithContentsOfFile(const std::string& path) {
    Ref<CCTexturePVR> texture = create(path);
    return ccAutoreleased(std::move(texture));
}

Ref<CCTexturePVR> CCTexturePVR::pvrTextureWithContentsOfURL(const std::string& url) {
    auto texture = makeRef<CCTexturePVR>();
    if (!texture->initWithContentsOfURL(url)) return nullptr;
    return ccAutoreleased(std::move(texture));
}

// Only the exact lower-case prefix is accepted, and what follows it is used as the path unchanged,
// without percent-decoding.
bool CCTexturePVR::initWithContentsOfURL(const std::string& url) {
    const std::string scheme = "file://";
    if (url.compare(0, scheme.size(), scheme) != 0) return false;
    return initWithContentsOfFile(url.substr(scheme.size()));
}

bool CCTexturePVR::initWithContentsOfFile(const std::string& path) {
    // The lower-case copy serves only to compare suffixes, so .PVR.CCZ is recognised; the file is
    // opened by the path as given.
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    auto endsWith = [&](const char* suffix) {
        std::size_t n = std::strlen(suffix);
        return lower.size() >= n && lower.compare(lower.size() - n, n, suffix) == 0;
    };
    unsigned char* bytes = nullptr;
    int length;
    if (endsWith(".ccz"))
        length = ccInflateCCZFile(path.c_str(), &bytes);
    else if (endsWith(".gz"))
        length = ccInflateGZipFile(path.c_str(), &bytes);
    else
        length = ccLoadFileIntoMemory(path.c_str(), &bytes);
    // Only a negative length counts as a failed read, and it leaves the fields as they were. A
    // length of 0 goes on and is refused by listLevels.
    if (length < 0) return false;

    numberOfMipmaps_ = 0;
    name_ = 0;
    width_ = height_ = 0;
    tableFormatIndex_ = 0xFFFFFFFF;
    hasAlpha_ = false;
    // Set back on each load, so setRetainName has to be called after loading to have an effect.
    retainName_ = false;

    // The && keeps createGLTexture from running after a failed unpack, when the table index is
    // still out of range. If only the upload fails, name_ stays set and the destructor deletes the
    // texture.
    bool ok = unpackPVRData(bytes, std::size_t(length)) && createGLTexture();
    std::free(bytes);
    numberOfMipmaps_ = ok ? numberOfMipmaps_ : 0;
    // The level addresses pointed into the freed bytes.
    for (auto& level : mipmaps_)
        level.address = nullptr;
    return ok;
}

CCTexturePVR::~CCTexturePVR() {
    if (name_ != 0 && !retainName_) {
        ccTextureContentChanged(name_);
        glDeleteTextures(1, &name_);
    }
}

bool CCTexturePVR::unpackPVRData(const unsigned char* data, std::size_t length) {
    CCConfiguration* configuration = CCConfiguration::sharedConfiguration();
    CCPVRCapabilities capabilities{configuration->supportsNPOT(), configuration->supportsBGRA8888()};
    CCPVRListing listing;
    if (!listLevels(data, length, capabilities, listing)) return false;
    width_ = listing.width;
    height_ = listing.height;
    hasAlpha_ = listing.hasAlpha;
    tableFormatIndex_ = listing.tableFormatIndex;
    format_ = kPixelFormats[tableFormatIndex_].textureFormat;
    numberOfMipmaps_ = listing.numberOfMipmaps;
    std::copy(std::begin(listing.mipmaps), std::end(listing.mipmaps), std::begin(mipmaps_));
    return true;
}

bool CCTexturePVR::createGLTexture() {
    uint32_t width = width_, height = height_;
    if (numberOfMipmaps_ > 0) {
        if (name_ != 0) {
            ccTextureContentChanged(name_);
            glDeleteTextures(1, &name_);
        }
        // Rows in the file are packed without padding. With GL's default alignment of 4, a 2-pixel
        // row of 8-bit alpha would be stepped over as 4 bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glGenTextures(1, &name_);
        ccTextureContentChanged(name_);
        glBindTexture(GL_TEXTURE_2D, name_);
    }
    // Takes away an error left by earlier GL calls, so that the check after level 0 does not blame
    // the upload for it. It is logged but does not stop the load.
    GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        logRaw(LogLevel::Error, "OpenGL error 0x%04X in %s\n", error, "-[CCTexturePVR createGLTexture]");

    const CCPVRPixelFormatInfo& info = kPixelFormats[tableFormatIndex_];
    std::vector<uint8_t> decoded;
    for (int i = 0; i < numberOfMipmaps_; ++i) {
        if (info.compressed) {
            const int bitsPerPixel = int(info.bitsPerPixel);
            if (!PvrtcDecoder::decode(mipmaps_[i].address, mipmaps_[i].len, width, height, bitsPerPixel,
                                      decoded)) {
                orreryLog(LogLevel::Warning, "CCTexturePVR: cannot decode PVRTC level %d (%ux%u)", i, width,
                          height);
                return false;
            }
            // GL copies the pixels before returning, so the next level can reuse the buffer.
            glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA, GLsizei(width), GLsizei(height), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, decoded.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, i, GLint(info.internalFormat), GLsizei(width), GLsizei(height), 0,
                         info.format, info.type, mipmaps_[i].address);
        }
        width = std::max<uint32_t>(width / 2, 1);
        height = std::max<uint32_t>(height / 2, 1);
        error = glGetError();
        if (error != GL_NO_ERROR) {
            orreryLog(LogLevel::Error, "CCTexturePVR: OpenGL error 0x%04X uploading level %d", error, i);
            return false;
        }
    }
    return true;
}
