#pragma once
// The platform's image decoding: PNG (libpng), JPEG (libjpeg-turbo) and WebP (libwebp) bytes to
// an 8-bit pixel buffer, a PNG encoder (screenshots, fixtures), and the 16-bit pixel packings the
// textures use.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// How an image carries alpha, in the terms texture creation asks about.
enum class ImageAlpha {
    None,              // opaque
    Last,              // straight alpha after the colour channels
    PremultipliedLast, // colour channels already multiplied by alpha
    AlphaOnly,         // a mask: one alpha byte per pixel, no colour space
};

// A decoded image. Colour images hold RGBA rows (4 bytes a pixel, top row first; alpha 255 when
// the image has none); masks hold one byte a pixel.
struct Image {
    uint32_t width = 0;
    uint32_t height = 0;
    int bitsPerComponent = 8;
    ImageAlpha alpha = ImageAlpha::None;
    std::vector<uint8_t> pixels;

    bool hasAlpha() const { return alpha == ImageAlpha::Last || alpha == ImageAlpha::PremultipliedLast; }
    bool hasColourSpace() const { return alpha != ImageAlpha::AlphaOnly; }
};

namespace ImageDecoder {
// Images larger than this on either side are refused before any pixel buffer is allocated.
inline constexpr uint32_t kMaximumSide = 16384;

// What decoding outside bytes may cost besides the decoded size: a PNG's compressed data may
// inflate to no more than its header's size needs (plus a sloppy encoder's tail), and a JPEG may
// hold at most kMaximumScans scans (a progressive image needs about ten; each scan walks every
// block of the image). Past either the image is refused with a line.
inline constexpr uint64_t kInflationSlack = 1024;
inline constexpr int kMaximumScans = 100;
// The ancillary chunks (text, colour profiles) that libpng may keep, each at most this large.
inline constexpr std::size_t kMaximumChunkBytes = 1u << 20;

// What a decoding cost: the bytes a PNG's data inflated to, the scans a JPEG's data held (as far
// as the decoder read them).
struct DecodeCost {
    uint64_t inflatedBytes = 0;
    int scans = 0;
};

bool isPng(const uint8_t* bytes, std::size_t size);
bool isJpeg(const uint8_t* bytes, std::size_t size);
// libwebp's WebPGetInfo accepts the bytes.
bool isWebp(const uint8_t* bytes, std::size_t size);

// Asked between rows of a PNG or JPEG image: true gives up the decoding, which then gives nothing
// (without a log line), so that a loading thread whose picture nobody wants any more ends soon.
using StopRequest = std::function<bool()>;

// Width and height as the header of a PNG, JPEG or WebP image says, read without decoding a
// pixel: an image too large for its use is refused before it costs its decoded size. Nothing
// (without a log line) for anything else or a damaged header.
struct ImageSize {
    uint32_t width = 0;
    uint32_t height = 0;
};
std::optional<ImageSize> headerSize(const uint8_t* bytes, std::size_t size);

// By content: PNG, JPEG or WebP. Nothing (with a log line) for anything else or damaged data.
std::optional<Image> decode(const uint8_t* bytes, std::size_t size, const StopRequest& stop = {},
                            DecodeCost* cost = nullptr);
// A file beyond this is refused unread, with a line naming it: no image the game draws comes near.
inline constexpr std::size_t kMaximumFileSize = 32u << 20;
std::optional<Image> decodeFile(const std::string& path);
std::optional<Image> decodePng(const uint8_t* bytes, std::size_t size, const StopRequest& stop = {},
                               DecodeCost* cost = nullptr);
std::optional<Image> decodeJpeg(const uint8_t* bytes, std::size_t size, const StopRequest& stop = {},
                                DecodeCost* cost = nullptr);
// Straight (not premultiplied) RGBA, as WebPDecodeRGBA gives it.
std::optional<Image> decodeWebp(const uint8_t* bytes, std::size_t size);

// The picture thread: pictures from outside decode there, one at a time in the order given, never
// on the frame loop. A job hands its result to the main thread itself (MainQueue::post). Its
// argument says true once the program is ending: the job should then give up soon. At exit the
// job under way is waited for and the rest are dropped unrun.
using PictureJob = std::function<void(const StopRequest& ending)>;
void runOnPictureThread(PictureJob job);
bool isPictureThread();

// 8-bit RGBA (or RGB when `withAlpha` is false, dropping the alpha bytes) rows to a PNG file image.
std::optional<std::vector<uint8_t>> encodePng(const uint8_t* rgba, uint32_t width, uint32_t height,
                                              bool withAlpha = true);
} // namespace ImageDecoder

// The 16-bit texel packings: truncation of each 8-bit channel, no rounding, no dithering.
namespace PixelPacking {
inline uint16_t rgb565(uint8_t r, uint8_t g, uint8_t b) {
    return uint16_t(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
inline uint16_t rgba4444(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return uint16_t(((r >> 4) << 12) | ((g >> 4) << 8) | ((b >> 4) << 4) | (a >> 4));
}
inline uint16_t rgb5a1(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return uint16_t(((r >> 3) << 11) | ((g >> 3) << 6) | ((b >> 3) << 1) | (a >> 7));
}
// Multiplies the colour channels of RGBA pixels by their alpha, in place (rounded).
void premultiply(uint8_t* rgba, std::size_t pixelCount);
// The inverse, for encoders that store straight alpha: each colour channel divided by alpha
// (rounded, at most 255); a fully transparent pixel becomes (0, 0, 0, 0).
void unpremultiply(uint8_t* rgba, std::size_t pixelCount);
} // namespace PixelPacking
