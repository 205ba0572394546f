/*
 * Turns PNG, JPEG and WebP data into RGBA pixels of 8 bits a channel, writes PNGs, and converts
 * pixels to and from premultiplied alpha. decode() picks the decoder by the leading bytes; each
 * decoder checks the size before it allocates pixels and returns nothing on failure. PNG data is
 * first inflated on trial to bound its output, while JPEG scans are counted as they are read.
 * libpng and libjpeg report errors by a long jump back into the calling function, so what needs
 * cleaning up is set up before the jump point. A single worker thread runs picture jobs in order
 * and hands each a stop request, which the PNG and JPEG decoders can poll between rows.
 */
#include "platform/media/ImageDecoder.h"

#include "foundation/Log.h"
#include "foundation/storage/FileUtils.h"

#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

namespace {
bool sideAcceptable(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= ImageDecoder::kMaximumSide &&
           height <= ImageDecoder::kMaximumSide;
}

struct PngReadSource {
    const uint8_t* bytes;
    std::size_t size;
    std::size_t offset;
};

// `offset` never passes `size`, so the subtraction cannot wrap. png_error does not return: it
// leaves through pngError, and the copy below runs only when enough bytes remain.
void pngReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<PngReadSource*>(png_get_io_ptr(png));
    if (source->size - source->offset < length) png_error(png, "read past the end of the data");
    std::memcpy(out, source->bytes + source->offset, length);
    source->offset += length;
}

void pngWarning(png_structp, png_const_charp) {}
// libpng requires that an error handler not return. The jump lands at the setjmp in decodePng or
// encodePng, which frees the structures.
void pngError(png_structp png, png_const_charp message) {
    logLine(LogLevel::Warning, "ImageDecoder: damaged PNG: %s", message);
    png_longjmp(png, 1);
}

// Each byte is widened before shifting, because a plain byte promotes to int and a high one
// shifted by 24 would not fit. The bytes 0, 0, 1, 0 give 256.
uint32_t bigEndian(const uint8_t* at) {
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
}

// The bytes a PNG's image data inflates to when it holds exactly what its header describes: a
// filter byte and the packed pixels of each row, of each of the seven passes when interlaced.
// Nothing for a header libpng will refuse anyway.
std::optional<uint64_t> pngDataNeeded(uint32_t width, uint32_t height, int bitDepth, int colourType,
                                      int interlace) {
    int channels = 0;
    switch (colourType) {
    case PNG_COLOR_TYPE_GRAY:
        channels = 1;
        break;
    case PNG_COLOR_TYPE_RGB:
        channels = 3;
        break;
    case PNG_COLOR_TYPE_PALETTE:
        channels = 1;
        break;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        channels = 2;
        break;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        channels = 4;
        break;
    default:
        return std::nullopt;
    }
    if (bitDepth != 1 && bitDepth != 2 && bitDepth != 4 && bitDepth != 8 && bitDepth != 16)
        return std::nullopt;
    const uint64_t bitsPerPixel = uint64_t(channels) * uint64_t(bitDepth);
    // The + 7 rounds a row up to whole bytes, and the 1 is its filter byte: 5 pixels of 1 bit take
    // 1 + 12 / 8 = 2 bytes. A pass without columns or rows holds nothing, not even filter bytes.
    auto rowsOf = [bitsPerPixel](uint64_t columns, uint64_t rows) {
        return columns && rows ? rows * (1 + (columns * bitsPerPixel + 7) / 8) : 0;
    };
    if (interlace == PNG_INTERLACE_NONE) return rowsOf(width, height);
    // Where each Adam7 pass starts and how far it steps, across and down. An 8x8 grey image of 8
    // bits takes 2 + 2 + 3 + 6 + 10 + 20 + 36 = 79 bytes interlaced, against 8 * 9 = 72 without,
    // so the plain formula would refuse valid interlaced files.
    static constexpr uint32_t xStart[7] = {0, 4, 0, 2, 0, 1, 0}, xStep[7] = {8, 8, 4, 4, 2, 2, 1};
    static constexpr uint32_t yStart[7] = {0, 0, 4, 0, 2, 0, 1}, yStep[7] = {8, 8, 8, 4, 4, 2, 2};
    uint64_t total = 0;
    for (int pass = 0; pass < 7; ++pass) {
        const uint64_t columns =
            width > xStart[pass] ? (width - xStart[pass] + xStep[pass] - 1) / xStep[pass] : 0;
        const uint64_t rows =
            height > yStart[pass] ? (height - yStart[pass] + yStep[pass] - 1) / yStep[pass] : 0;
        total += rowsOf(columns, rows);
    }
    return total;
}

// Inflates a PNG's image data (its IDAT chunks in order) into a scratch buffer, counting, and
// stops once it passes what the header needs: libpng would inflate every byte of the stream, the
// ones past the last row included, before it could refuse them. False (with a line) when the data
// goes past the need; true otherwise, damaged data included, which libpng then refuses itself.
bool pngInflationFits(const uint8_t* bytes, std::size_t size, ImageDecoder::DecodeCost& cost) {
    // 33 bytes are the 8 of the signature and the 25 of the IHDR chunk: length, type, 13 bytes of
    // data and checksum. That covers each header byte read below, up to the interlace method at
    // 28.
    if (size < 33 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return true;
    const uint32_t width = bigEndian(bytes + 16), height = bigEndian(bytes + 20);
    const std::optional<uint64_t> needed = pngDataNeeded(width, height, bytes[24], bytes[25], bytes[28]);
    if (!needed) return true;
    const uint64_t limit = *needed + ImageDecoder::kInflationSlack;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return true;
    static constexpr std::size_t kScratch = 64 * 1024;
    std::vector<uint8_t> scratch(kScratch);
    bool fits = true, ended = false;
    // Chunks follow the 8-byte signature, each with 12 bytes around its data: length, type and
    // checksum.
    std::size_t at = 8;
    while (fits && !ended && size - at >= 12) {
        const uint32_t length = bigEndian(bytes + at);
        const uint8_t* type = bytes + at + 4;
        // Comparing with what remains, instead of adding to `at`, avoids overflow and keeps `at`
        // within `size`, so the unsigned subtraction in the loop condition stays valid.
        if (length > size - at - 12) break; // cut short: libpng says so
        if (std::memcmp(type, "IEND", 4) == 0) break;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            // The IDAT chunks carry one zlib stream cut at arbitrary points, so the same `stream`
            // runs on from chunk to chunk and only its input is replaced.
            stream.next_in = const_cast<Bytef*>(bytes + at + 8);
            stream.avail_in = length;
            while (stream.avail_in > 0) {
                // Never more than one byte past the limit, whatever the scratch's size.
                const uint64_t room = limit + 1 - cost.inflatedBytes;
                // The scratch is overwritten on each turn, as only the count matters. With a limit
                // of 1000 and 900 bytes counted, the room is 101: enough to reach 1001 and prove
                // the excess, and never 0, since a count above the limit has already left the
                // loop.
                stream.next_out = scratch.data();
                stream.avail_out = uInt(std::min<uint64_t>(kScratch, room));
                const int status = inflate(&stream, Z_NO_FLUSH);
                cost.inflatedBytes += uint64_t(stream.next_out - scratch.data());
                if (cost.inflatedBytes > limit) {
                    fits = false;
                    break;
                }
                if (status == Z_STREAM_END) {
                    ended = true;
                    break;
                }
                if (status != Z_OK) {
                    ended = true; // damaged: libpng's own refusal follows
                    break;
                }
            }
        }
        at += std::size_t(length) + 12;
    }
    inflateEnd(&stream);
    if (!fits)
        logLine(LogLevel::Warning,
                "ImageDecoder: PNG of %ux%u refused: its data inflates past the %llu bytes that size needs",
                unsigned(width), unsigned(height), static_cast<unsigned long long>(*needed));
    return fits;
}

struct JpegError {
    // Has to stay the first member: libjpeg hands back a pointer to the manager, and jpegErrorExit
    // casts it to the whole JpegError to find `jump`.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};
// Called by libjpeg as it works through the data, between rows of blocks of each scan: too many
// scans, or a stop asked for while the scans are read (the rows ask it themselves later), leave
// through the error jump.
struct JpegProgress {
    // First for the same reason as in JpegError: jpegProgress casts the manager's pointer back to
    // this struct.
    jpeg_progress_mgr manager;
    JpegError* error = nullptr;
    const ImageDecoder::StopRequest* stop = nullptr;
    int scans = 0;
    bool readingScans = false; // in jpeg_start_decompress, which reads a multi-scan image whole
    bool tooManyScans = false;
    bool stopped = false;
};
void jpegProgress(j_common_ptr common) {
    auto* progress = reinterpret_cast<JpegProgress*>(common->progress);
    if (common->is_decompressor) {
        auto* info = reinterpret_cast<j_decompress_ptr>(common);
        // The highest scan number seen, which decodeJpeg reports as the cost whether the decode
        // succeeds or leaves through the jump.
        progress->scans = std::max(progress->scans, info->input_scan_number);
        if (info->input_scan_number > ImageDecoder::kMaximumScans) {
            progress->tooManyScans = true;
            std::longjmp(progress->error->jump, 1);
        }
    }
    if (progress->readingScans && progress->stop && *progress->stop && (*progress->stop)()) {
        progress->stopped = true;
        std::longjmp(progress->error->jump, 1);
    }
}
// libjpeg requires that this not return. The message is formatted before the jump, while the state
// it describes is still there.
void jpegErrorExit(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    info->err->format_message(info, message);
    logLine(LogLevel::Warning, "ImageDecoder: damaged JPEG: %s", message);
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
// Replaces libjpeg's default, which prints warnings to stderr.
void jpegOutputMessage(j_common_ptr) {}
} // namespace

namespace ImageDecoder {

bool isPng(const uint8_t* bytes, std::size_t size) {
    return size >= 8 && png_sig_cmp(bytes, 0, 8) == 0;
}
bool isJpeg(const uint8_t* bytes, std::size_t size) {
    return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}
// With null for both sizes, WebPGetInfo only checks the header.
bool isWebp(const uint8_t* bytes, std::size_t size) {
    return bytes && size > 0 && WebPGetInfo(bytes, size, nullptr, nullptr) != 0;
}

// The stop request and the cost reach the PNG and JPEG decoders only; a WebP decode runs to its
// end and leaves `cost` as it was.
std::optional<Image> decode(const uint8_t* bytes, std::size_t size, const StopRequest& stop,
                            DecodeCost* cost) {
    if (!bytes || size == 0) return std::nullopt;
    if (isPng(bytes, size)) return decodePng(bytes, size, stop, cost);
    if (isJpeg(bytes, size)) return decodeJpeg(bytes, size, stop, cost);
    if (isWebp(bytes, size)) return decodeWebp(bytes, size);
    logLine(LogLevel::Warning, "ImageDecoder: unknown image format");
    return std::nullopt;
}

// Reads the header alone and does not apply the side limit, so a size returned here does not mean
// that decode() will accept the image.
std::optional<ImageSize> headerSize(const uint8_t* bytes, std::size_t size) {
    if (!bytes || size == 0) return std::nullopt;
    if (isPng(bytes, size)) {
        // IHDR comes first, its width and height big-endian right after its type.
        if (size < 24 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return std::nullopt;
        auto word = [bytes](std::size_t at) {
            return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 |
                   uint32_t(bytes[at + 3]);
        };
        return ImageSize{word(16), word(20)};
    }
    if (isJpeg(bytes, size)) {
        jpeg_decompress_struct info{};
        JpegError error{};
        info.err = jpeg_std_error(&error.manager);
        error.manager.error_exit = jpegErrorExit;
        error.manager.output_message = jpegOutputMessage;
        // Set before any libjpeg call that can fail, as the error handler jumps here. Destroying
        // is also valid if creation itself failed, because `info` starts zeroed.
        if (setjmp(error.jump)) {
            jpeg_destroy_decompress(&info);
            return std::nullopt;
        }
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
        jpeg_read_header(&info, TRUE);
        ImageSize found{info.image_width, info.image_height};
        jpeg_destroy_decompress(&info);
        return found;
    }
    int width = 0, height = 0;
    if (WebPGetInfo(bytes, size, &width, &height) && width > 0 && height > 0)
        return ImageSize{uint32_t(width), uint32_t(height)};
    return std::nullopt;
}

std::optional<Image> decodeFile(const std::string& path) {
    std::optional<Data> bytes = FileUtils::readFile(path, kMaximumFileSize);
    if (!bytes) return std::nullopt;
    std::optional<Image> image = decode(bytes->data(), bytes->size());
    if (!image) logLine(LogLevel::Warning, "ImageDecoder: %s holds no image it can decode", path.c_str());
    return image;
}

namespace {
// 300 gives 512, 256 stays 256 and 0 gives 1. The loop stops at 2^31, since one more shift would
// give 0 and it would never end.
uint32_t nextPowerOfTwo(uint32_t n) {
    uint32_t p = 1;
    while (p < n && p < (1u << 31))
        p <<= 1;
    return p;
}
} // namespace

std::optional<Image> decodePng(const uint8_t* bytes, std::size_t size, const StopRequest& stop,
                               DecodeCost* cost) {
    if (!isPng(bytes, size)) return std::nullopt;
    DecodeCost spent;
    const bool fits = pngInflationFits(bytes, size, spent);
    // Handed over before the refusal, so the caller learns what a refused image cost too.
    if (cost) *cost = spent;
    if (!fits) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    // Declared ahead of setjmp so that the return in the error branch destroys them normally; a
    // jump back over objects with destructors created later would be undefined.
    PngReadSource source{bytes, size, 0};
    Image image;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_set_read_fn(png, &source, pngReadFromMemory);
    png_set_user_limits(png, kMaximumSide, kMaximumSide);
    png_set_chunk_cache_max(png, 128);
    png_set_chunk_malloc_max(png, kMaximumChunkBytes);
    // Texts and colour profiles are compressed and never used: skipped unread.
    static const png_byte kSkipped[] = "iCCP\0zTXt\0iTXt\0tEXt\0sPLT";
    // The list is five names of five bytes, each with its terminator, the last one's coming from
    // the literal itself. The count must follow any change to the list.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkipped, 5);
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    int colourType = png_get_color_type(png, info);
    int bitDepth = png_get_bit_depth(png, info);
    if (!sideAcceptable(width, height)) {
        logLine(LogLevel::Warning, "ImageDecoder: PNG of %ux%u refused", unsigned(width), unsigned(height));
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    // Transparency comes from an alpha channel or from a tRNS chunk, which palette, grey and RGB
    // images can carry.
    bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    // Palette images are 8 bits a component once expanded; grey images keep their own depth.
    image.bitsPerComponent = colourType == PNG_COLOR_TYPE_PALETTE ? 8 : bitDepth;
    // From here to the filler, the transformations bring each colour type to four bytes a pixel:
    // palettes and small greys expand, tRNS becomes alpha, 16 bits drop to 8, grey spreads to RGB,
    // and images without alpha get an opaque fourth byte.
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (!alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Gives 7 for an interlaced image and 1 otherwise. It has to come before png_read_update_info,
    // which settles the row layout.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below are spaced width * 4 bytes apart, so rows of another length would run
    // into each other or past the end of the pixels.
    if (png_get_rowbytes(png, info) != std::size_t(width) * 4) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    image.width = width;
    image.height = height;
    image.alpha = alpha ? ImageAlpha::Last : ImageAlpha::None;
    // Room for the rows a power-of-two texture pads the image with, so that padding it takes
    // no second copy; pages never written cost nothing.
    image.pixels.reserve(std::size_t(nextPowerOfTwo(width)) * nextPowerOfTwo(height) * 4);
    image.pixels.resize(std::size_t(width) * height * 4);
    rows.resize(height);
    // These pointers hold only while `pixels` is not reallocated, so it must keep its size until
    // reading ends.
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = image.pixels.data() + std::size_t(y) * width * 4;
    // Each pass of an interlaced image fills in some pixels of rows that earlier passes wrote, so
    // all passes must be given the same buffers.
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            if (stop && stop()) {
                png_destroy_read_struct(&png, &info, nullptr);
                return std::nullopt;
            }
            png_read_row(png, rows[y], nullptr);
        }
    }
    // Reads the chunks after the pixels; an error there still jumps to the failure branch and the
    // image is refused.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

std::optional<Image> decodeJpeg(const uint8_t* bytes, std::size_t size, const StopRequest& stop,
                                DecodeCost* cost) {
    if (!isJpeg(bytes, size)) return std::nullopt;
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    error.manager.output_message = jpegOutputMessage;
    JpegProgress progress;
    progress.manager.progress_monitor = jpegProgress;
    progress.error = &error;
    progress.stop = &stop;
    Image image;
    if (setjmp(error.jump)) {
        if (cost) cost->scans = progress.scans;
        if (progress.tooManyScans)
            logLine(LogLevel::Warning, "ImageDecoder: JPEG of %ux%u refused: it holds more than %d scans",
                    unsigned(info.image_width), unsigned(info.image_height), kMaximumScans);
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    // Set after jpeg_create_decompress, which clears the struct apart from its error manager and
    // client data.
    info.progress = &progress.manager;
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!sideAcceptable(info.image_width, info.image_height)) {
        logLine(LogLevel::Warning, "ImageDecoder: JPEG of %ux%u refused", unsigned(info.image_width),
                unsigned(info.image_height));
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    // Makes libjpeg-turbo write four bytes a pixel with the fourth at 255, so the rows fit the
    // pixel buffer without a conversion.
    info.out_color_space = JCS_EXT_RGBA;
    // Lets jpegProgress ask for a stop only during jpeg_start_decompress; after that the row loop
    // asks, and can return without a jump.
    progress.readingScans = true;
    jpeg_start_decompress(&info);
    progress.readingScans = false;
    image.width = info.output_width;
    image.height = info.output_height;
    image.alpha = ImageAlpha::None;
    image.pixels.resize(std::size_t(image.width) * image.height * 4);
    while (info.output_scanline < info.output_height) {
        if (stop && stop()) {
            jpeg_destroy_decompress(&info);
            return std::nullopt;
        }
        JSAMPROW row = image.pixels.data() + std::size_t(info.output_scanline) * image.width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    // Taken after jpeg_finish_decompress, which reads on to the end of the image and may still
    // raise the count.
    if (cost) cost->scans = progress.scans;
    jpeg_destroy_decompress(&info);
    return image;
}

std::optional<Image> decodeWebp(const uint8_t* bytes, std::size_t size) {
    int width = 0, height = 0;
    if (!bytes || !WebPGetInfo(bytes, size, &width, &height)) return std::nullopt;
    if (!sideAcceptable(uint32_t(width), uint32_t(height))) {
        logLine(LogLevel::Warning, "ImageDecoder: WebP of %dx%d refused", width, height);
        return std::nullopt;
    }
    WebPBitstreamFeatures features{};
    if (WebPGetFeatures(bytes, size, &features) != VP8_STATUS_OK) return std::nullopt;
    Image image;
    image.width = uint32_t(width);
    image.height = uint32_t(height);
    image.alpha = features.has_alpha ? ImageAlpha::Last : ImageAlpha::None;
    image.pixels.resize(std::size_t(width) * height * 4);
    // Writes straight into the image's own buffer, with the row stride in bytes. WebP limits a
    // side to 16383, so the stride fits an int.
    if (!WebPDecodeRGBAInto(bytes, size, image.pixels.data(), image.pixels.size(), width * 4)) {
        logLine(LogLevel::Warning, "ImageDecoder: damaged WebP data");
        return std::nullopt;
    }
    return image;
}

namespace {
void pngWriteToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
// Must exist although it does nothing: given null, libpng would use its default, which treats the
// output pointer as a FILE.
void pngFlush(png_structp) {}
} // namespace

namespace {
// One thread for every outside picture, made at the first job. A function-local static: it ends,
// waiting for the job under way, before the main queue that jobs answer through is destroyed.
class PictureThread {
  public:
    static PictureThread& shared() {
        static PictureThread thread;
        return thread;
    }
    // Starts the worker with the first job and queues it under the same lock, so the new thread
    // waits for the mutex and then finds the job. Once the end has begun, jobs are dropped without
    // running.
    void run(PictureJob job) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (ending_) return;
        if (!worker_.joinable()) worker_ = std::thread([this] { loop(); });
        jobs_.push_back(std::move(job));
        wake_.notify_one();
    }
    // Until the worker has started, id_ holds the default id, which belongs to no running thread,
    // so the answer is false.
    bool isCurrent() const { return std::this_thread::get_id() == id_.load(); }
    // Jobs not yet started are swapped out and destroyed unrun, after the lock is released and the
    // worker joined. The flag is set under the mutex so that the worker cannot miss the wake-up
    // between testing its condition and going to sleep.
    ~PictureThread() {
        std::deque<PictureJob> dropped;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ending_ = true;
            dropped.swap(jobs_);
        }
        wake_.notify_all();
        if (worker_.joinable()) worker_.join();
    }

  private:
    void loop() {
        id_.store(std::this_thread::get_id());
        // A job that polls this can finish early when the program ends; the destructor waits for
        // it either way. Relaxed order is enough, because no other data is read on the strength of
        // the flag.
        const StopRequest ending = [this] { return ending_.load(std::memory_order_relaxed); };
        for (;;) {
            PictureJob job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
                if (ending_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Called without the lock, so other threads, and the job itself, can queue more work
            // meanwhile. A job must not throw: an exception leaving the thread ends the program.
            job(ending);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<PictureJob> jobs_;
    // Atomic because the stop request reads it without taking the mutex.
    std::atomic<bool> ending_{false};
    std::atomic<std::thread::id> id_{};
    std::thread worker_;
};
} // namespace

void runOnPictureThread(PictureJob job) {
    if (job) PictureThread::shared().run(std::move(job));
}

bool isPictureThread() {
    return PictureThread::shared().isCurrent();
}

// Expects rows packed tightly at width * 4 bytes. Without alpha the input keeps that layout, and
// the fourth byte of each pixel is left out of the file.
std::optional<std::vector<uint8_t>> encodePng(const uint8_t* rgba, uint32_t width, uint32_t height,
                                              bool withAlpha) {
    if (!rgba || !sideAcceptable(width, height)) return std::nullopt;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    std::vector<uint8_t> out;
    // A null `info` is tested before setjmp and shares the clean-up. `out` is declared above so
    // that it too is destroyed properly after a jump.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::nullopt;
    }
    png_set_write_fn(png, &out, pngWriteToVector, pngFlush);
    png_set_IHDR(png, info, width, height, 8, withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Comes after png_write_info because, when writing, libpng needs the colour type from the
    // header to accept a filler.
    if (!withAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (uint32_t y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgba + std::size_t(y) * width * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace ImageDecoder

void PixelPacking::premultiply(uint8_t* rgba, std::size_t pixelCount) {
    // c * a / 255 rounded, without a division: (x + 128 + ((x + 128) >> 8)) >> 8 is exact for
    // x = c * a in 0..65025, and the loop has no branch, so it vectorises.
    for (std::size_t i = 0; i < pixelCount; ++i, rgba += 4) {
        const unsigned a = rgba[3];
        for (int c = 0; c < 3; ++c) {
            // For c = 200 and a = 128, x is 25728; adding x >> 8 = 100 gives 25828, and >> 8 gives
            // 100, the rounded value of 100.39. Alpha 255 leaves a channel unchanged and alpha 0
            // clears it.
            const unsigned x = rgba[c] * a + 128;
            rgba[c] = uint8_t((x + (x >> 8)) >> 8);
        }
    }
}

// Cannot restore what premultiply rounded away: 200 at alpha 128 became 100, and comes back as
// (25500 + 64) / 128 = 199. Pixels of alpha 0 turn black, their colour being lost, and opaque ones
// are skipped as they would not change.
void PixelPacking::unpremultiply(uint8_t* rgba, std::size_t pixelCount) {
    for (std::size_t i = 0; i < pixelCount; ++i, rgba += 4) {
        const unsigned a = rgba[3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            // A channel above its alpha is not premultiplied colour; it saturates.
            const unsigned x = a ? (rgba[c] * 255u + a / 2) / a : 0;
            rgba[c] = uint8_t(x > 255 ? 255 : x);
        }
    }
}
