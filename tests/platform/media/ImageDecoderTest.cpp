#include "platform/media/ImageDecoder.h"

#include "foundation/Log.h"
#include "platform/media/JpegEncoder.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <webp/encode.h>
#include <zlib.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace {
std::vector<uint8_t> gradient(uint32_t width, uint32_t height, bool translucent) {
    std::vector<uint8_t> rgba(std::size_t(width) * height * 4);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
            p[0] = uint8_t(x * 255 / (width - 1));
            p[1] = uint8_t(y * 255 / (height - 1));
            p[2] = 77;
            p[3] = translucent ? uint8_t((x + y) * 7 + 1) : 255;
        }
    return rgba;
}

std::vector<uint8_t> encodeJpeg(const std::vector<uint8_t>& rgba, uint32_t width, uint32_t height) {
    return JpegEncoder::encode(rgba.data(), width, height, 95).value();
}
// A grey progressive JPEG from libjpeg's own encoder with its own scan script: one DC scan, then
// for each of the 63 AC coefficients a first scan and `refinements` refinement scans (a valid
// script: each refinement takes one more bit).
std::vector<uint8_t> encodeProgressiveJpeg(uint32_t width, uint32_t height, int refinements) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    std::vector<jpeg_scan_info> script;
    script.push_back({1, {0}, 0, 0, 0, 0});
    for (int k = 1; k < 64; ++k) {
        script.push_back({1, {0}, k, k, 0, refinements});
        for (int bit = refinements; bit > 0; --bit)
            script.push_back({1, {0}, k, k, bit, bit - 1});
    }
    info.scan_info = script.data();
    info.num_scans = int(script.size());
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(width);
    while (info.next_scanline < height) {
        for (uint32_t x = 0; x < width; ++x)
            row[x] = uint8_t((x * 7 + info.next_scanline * 3) & 0xFF);
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

// An RGB PNG of `width` x `height` whose one IDAT chunk holds a zlib stream of `inflated` zero
// bytes: one compressed megabyte repeated, so that a gigabyte costs a megabyte to send.
std::vector<uint8_t> pngBomb(uint32_t width, uint32_t height, uint64_t inflated) {
    const std::vector<uint8_t> zeros(1u << 20);
    std::vector<uint8_t> block(compressBound(uLong(zeros.size())) + 64), last(64);
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    stream.next_in = const_cast<Bytef*>(zeros.data());
    stream.avail_in = uInt(zeros.size());
    stream.next_out = block.data();
    stream.avail_out = uInt(block.size());
    deflate(&stream, Z_FULL_FLUSH);
    block.resize(block.size() - stream.avail_out);
    stream.next_out = last.data();
    stream.avail_out = uInt(last.size());
    deflate(&stream, Z_FINISH);
    last.resize(last.size() - stream.avail_out);
    deflateEnd(&stream);
    const uint64_t count = std::max<uint64_t>(1, inflated / zeros.size());
    std::vector<uint8_t> idat = {0x78, 0xDA};
    for (uint64_t i = 0; i < count; ++i)
        idat.insert(idat.end(), block.begin(), block.end());
    idat.insert(idat.end(), last.begin(), last.end());
    const uint32_t adler = uint32_t(((count * zeros.size()) % 65521) << 16 | 1);
    auto word = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(uint8_t(v >> shift));
    };
    word(idat, adler);
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        word(png, uint32_t(data.size()));
        const std::size_t start = png.size();
        png.insert(png.end(), type, type + 4);
        png.insert(png.end(), data.begin(), data.end());
        word(png, uint32_t(crc32(0, png.data() + start, uInt(png.size() - start))));
    };
    std::vector<uint8_t> header;
    word(header, width);
    word(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0});
    chunk("IHDR", header);
    chunk("IDAT", idat);
    chunk("IEND", {});
    return png;
}

// An interlaced (Adam7) RGBA PNG: its rows come in seven passes.
std::vector<uint8_t> encodeInterlacedPng(const std::vector<uint8_t>& rgba, uint32_t width, uint32_t height) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp writer, png_bytep data, png_size_t length) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(writer));
            bytes->insert(bytes->end(), data, data + length);
        },
        [](png_structp) {});
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_bytep> rows(height);
    for (uint32_t y = 0; y < height; ++y)
        rows[y] = const_cast<uint8_t*>(&rgba[std::size_t(y) * width * 4]);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}
} // namespace

TEST(ImageDecoderTest, PngRoundTripKeepsPixelsAndAlphaKind) {
    for (bool translucent : {false, true}) {
        auto rgba = gradient(37, 19, translucent);
        auto png = ImageDecoder::encodePng(rgba.data(), 37, 19, translucent);
        ASSERT_TRUE(png);
        EXPECT_TRUE(ImageDecoder::isPng(png->data(), png->size()));
        auto image = ImageDecoder::decode(png->data(), png->size());
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, 37u);
        EXPECT_EQ(image->height, 19u);
        EXPECT_EQ(image->bitsPerComponent, 8);
        EXPECT_EQ(image->hasAlpha(), translucent);
        EXPECT_EQ(image->pixels, rgba);
    }
}

TEST(ImageDecoderTest, JpegAndWebpDecodeByContent) {
    auto rgba = gradient(32, 16, false);
    auto jpeg = encodeJpeg(rgba, 32, 16);
    auto image = ImageDecoder::decode(jpeg.data(), jpeg.size());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 32u);
    EXPECT_FALSE(image->hasAlpha());
    EXPECT_NEAR(image->pixels[(5 * 32 + 31) * 4], 255, 8);
    EXPECT_EQ(image->pixels[3], 255);

    auto translucent = gradient(20, 10, true);
    uint8_t* webp = nullptr;
    std::size_t size = WebPEncodeLosslessRGBA(translucent.data(), 20, 10, 80, &webp);
    ASSERT_GT(size, 0u);
    EXPECT_TRUE(ImageDecoder::isWebp(webp, size));
    auto decoded = ImageDecoder::decode(webp, size);
    WebPFree(webp);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->hasAlpha());
    // WebP pixels come straight, not premultiplied.
    EXPECT_EQ(decoded->pixels, translucent);
}

// The size comes from the header alone: a JPEG's frame header and a PNG's IHDR, here whole images
// cut short after their headers, so that no pixel could be decoded.
TEST(ImageDecoderTest, TheHeaderAloneTellsAnImagesSize) {
    auto jpeg = encodeJpeg(gradient(400, 240, false), 400, 240);
    auto png = ImageDecoder::encodePng(gradient(30, 50, true).data(), 30, 50);
    ASSERT_TRUE(png);
    uint8_t* webp = nullptr;
    auto rgba = gradient(20, 10, true);
    std::size_t webpSize = WebPEncodeLosslessRGBA(rgba.data(), 20, 10, 80, &webp);
    std::vector<uint8_t> webpBytes(webp, webp + webpSize);
    WebPFree(webp);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::size_t kept; // bytes kept of the file
        std::optional<std::pair<uint32_t, uint32_t>> size;
    };
    const Case cases[] = {
        {"png header", *png, 33, std::pair{30u, 50u}},
        {"jpeg header", jpeg, jpeg.size() / 2, std::pair{400u, 240u}},
        {"webp", webpBytes, webpBytes.size(), std::pair{20u, 10u}},
        {"png cut in its header", *png, 20, std::nullopt},
        {"jpeg cut before its frame", jpeg, 4, std::nullopt},
        {"no image", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, 8, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto size = ImageDecoder::headerSize(c.bytes.data(), c.kept);
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_EQ(size->width, c.size->first);
            EXPECT_EQ(size->height, c.size->second);
        }
    }
}

// A loading thread whose picture is no longer wanted asks between rows: the first yes gives up at
// once, quietly; a stop that never says yes changes nothing, whatever order the rows come in.
TEST(ImageDecoderTest, AStopAskedBetweenRowsGivesUpTheDecodingQuietly) {
    constexpr uint32_t width = 37, height = 19;
    const std::vector<uint8_t> rgba = gradient(width, height, true);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int rowsAsked; // rows read when nothing stops
        bool lossless;
    } cases[] = {
        {"PNG", *ImageDecoder::encodePng(rgba.data(), width, height), int(height), true},
        {"interlaced PNG", encodeInterlacedPng(rgba, width, height), 7 * int(height), true},
        {"JPEG", encodeJpeg(rgba, width, height), int(height), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Image> whole = ImageDecoder::decode(c.bytes.data(), c.bytes.size());
        ASSERT_TRUE(whole);
        int asked = 0;
        const std::optional<Image> unstopped =
            ImageDecoder::decode(c.bytes.data(), c.bytes.size(), [&asked] { return ++asked < 0; });
        ASSERT_TRUE(unstopped);
        EXPECT_EQ(unstopped->pixels, whole->pixels);
        EXPECT_EQ(asked, c.rowsAsked);
        if (c.lossless) {
            EXPECT_EQ(unstopped->pixels, rgba);
        }

        for (int stopAt : {1, 3}) {
            LogCapture capture;
            asked = 0;
            EXPECT_FALSE(ImageDecoder::decode(c.bytes.data(), c.bytes.size(),
                                              [&asked, stopAt] { return ++asked >= stopAt; }));
            EXPECT_EQ(asked, stopAt);
            EXPECT_EQ(capture.text(), "");
        }
    }
}

TEST(ImageDecoderTest, DamagedDataIsALoggedFailure) {
    auto rgba = gradient(64, 64, true);
    auto png = *ImageDecoder::encodePng(rgba.data(), 64, 64);
    auto jpeg = encodeJpeg(rgba, 64, 64);
    std::vector<uint8_t> cutPng(png.begin(), png.begin() + long(png.size() / 2));
    std::vector<uint8_t> cutJpeg(jpeg.begin(), jpeg.begin() + 40);
    std::vector<uint8_t> noise(200, 0x5A);
    for (const auto* bytes : {&cutPng, &cutJpeg, &noise}) {
        LogCapture capture;
        EXPECT_FALSE(ImageDecoder::decode(bytes->data(), bytes->size()));
        EXPECT_TRUE(capture.contains("ImageDecoder")) << capture.text();
    }
}

TEST(ImageDecoderTest, SixteenBitPackingsOfOnePixel) {
    // (255, 128, 64, 255) from the most significant field down.
    uint16_t v565 = PixelPacking::rgb565(255, 128, 64);
    EXPECT_EQ(v565 >> 11, 31);
    EXPECT_EQ((v565 >> 5) & 0x3F, 32);
    EXPECT_EQ(v565 & 0x1F, 8);
    uint16_t v4444 = PixelPacking::rgba4444(255, 128, 64, 255);
    EXPECT_EQ(v4444 >> 12, 15);
    EXPECT_EQ((v4444 >> 8) & 0xF, 8);
    EXPECT_EQ((v4444 >> 4) & 0xF, 4);
    EXPECT_EQ(v4444 & 0xF, 15);
    uint16_t v5551 = PixelPacking::rgb5a1(255, 128, 64, 255);
    EXPECT_EQ(v5551 >> 11, 31);
    EXPECT_EQ((v5551 >> 6) & 0x1F, 16);
    EXPECT_EQ((v5551 >> 1) & 0x1F, 8);
    EXPECT_EQ(v5551 & 1, 1);
    EXPECT_EQ(PixelPacking::rgb5a1(0, 0, 0, 127) & 1, 0);
}

TEST(ImageDecoderTest, PremultiplyScalesColourByAlpha) {
    uint8_t pixels[] = {255, 128, 0, 128, 10, 20, 30, 255, 200, 200, 200, 0};
    PixelPacking::premultiply(pixels, 3);
    const uint8_t expected[] = {128, 64, 0, 128, 10, 20, 30, 255, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(pixels), std::end(pixels), std::begin(expected)));
}

TEST(ImageDecoderTest, UnpremultiplyDividesColourByAlphaAndSaturates) {
    // Half alpha, opaque, transparent, and a channel above its alpha (not premultiplied colour).
    uint8_t pixels[] = {128, 64, 0, 128, 10, 20, 30, 255, 7, 7, 7, 0, 100, 20, 0, 50};
    PixelPacking::unpremultiply(pixels, 4);
    const uint8_t expected[] = {255, 128, 0, 128, 10, 20, 30, 255, 0, 0, 0, 0, 255, 102, 0, 50};
    EXPECT_TRUE(std::equal(std::begin(pixels), std::end(pixels), std::begin(expected)));
}

// The launch image is read and decoded from its file before the texture cache exists: a file
// padded far beyond any image is refused unread, and one that does not decode is named.
TEST(ImageDecoderTest, DecodeFileRefusesAnOversizeFileAndNamesOneThatDoesNotDecode) {
    TemporaryFolder folder;
    auto rgba = gradient(8, 8, true);
    auto png = *ImageDecoder::encodePng(rgba.data(), 8, 8);
    std::string good = folder.write("Default-good.png", png);
    std::string padded = folder.write("Default-padded.png", png);
    std::filesystem::resize_file(padded, ImageDecoder::kMaximumFileSize + 1);
    std::string noise = folder.write("Default-noise.png", std::vector<uint8_t>(200, 0x5A));
    EXPECT_TRUE(ImageDecoder::decodeFile(good));
    for (const std::string& path : {padded, noise}) {
        LogCapture capture;
        EXPECT_FALSE(ImageDecoder::decodeFile(path));
        EXPECT_TRUE(capture.contains(std::filesystem::path(path).filename().string())) << capture.text();
    }
}

// A PNG's data may inflate to what its header's size needs and no more: a 1 x 1 picture whose
// data inflates to a gigabyte is refused once the inflation passes those few bytes, with a line;
// valid pictures of every layout inflate to exactly their need and decode.
TEST(ImageDecoderTest, APngWhoseDataInflatesPastItsSizeIsRefusedEarly) {
    const auto rgba = gradient(37, 19, true);
    const auto valid = *ImageDecoder::encodePng(rgba.data(), 37, 19);
    const auto opaque = *ImageDecoder::encodePng(rgba.data(), 37, 19, false);
    const auto interlaced = encodeInterlacedPng(rgba, 37, 19);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool decodes;
        uint64_t needed; // what the size needs: a filter byte and the pixels of each row (of each pass)
    } cases[] = {
        {"RGBA", valid, true, 19 * (1 + 37 * 4)},
        {"RGB", opaque, true, 19 * (1 + 37 * 3)},
        // Passes of 5x3, 5x3, 10x2, 9x5, 19x5, 18x10, 37x9 pixels.
        {"interlaced RGBA", interlaced, true, 3 * 21 + 3 * 21 + 2 * 41 + 5 * 37 + 5 * 77 + 10 * 73 + 9 * 149},
        {"1 x 1 inflating to 1 GB", pngBomb(1, 1, 1ull << 30), false, 4},
        {"64 x 64 inflating to 64 MB", pngBomb(64, 64, 64ull << 20), false, 64 * (1 + 64 * 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ImageDecoder::DecodeCost cost;
        const std::optional<Image> image = ImageDecoder::decode(c.bytes.data(), c.bytes.size(), {}, &cost);
        EXPECT_EQ(image.has_value(), c.decodes);
        if (c.decodes) {
            EXPECT_EQ(cost.inflatedBytes, c.needed);
            EXPECT_EQ(log.text(), "");
        } else {
            EXPECT_GT(cost.inflatedBytes, c.needed);
            EXPECT_LE(cost.inflatedBytes, c.needed + ImageDecoder::kInflationSlack + 1);
            EXPECT_TRUE(log.contains(LogLevel::Warning, "inflates past")) << log.text();
        }
    }
}

// Each scan of a progressive JPEG walks every block of the image, so a JPEG may hold at most
// kMaximumScans of them: a valid script of 127 scans is refused (with a line) after the scan
// past the limit, one of 64 decodes, as does libjpeg's usual progression.
TEST(ImageDecoderTest, AJpegOfTooManyScansIsRefusedAsItsScansAreRead) {
    const auto rgba = gradient(64, 48, false);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int scans; // how many the image holds
        bool decodes;
    } cases[] = {
        {"baseline", encodeJpeg(rgba, 64, 48), 1, true},
        {"64 scans", encodeProgressiveJpeg(256, 192, 0), 64, true},
        {"127 scans", encodeProgressiveJpeg(256, 192, 1), 127, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ImageDecoder::DecodeCost cost;
        const std::optional<Image> image = ImageDecoder::decode(c.bytes.data(), c.bytes.size(), {}, &cost);
        EXPECT_EQ(image.has_value(), c.decodes);
        if (c.decodes) {
            EXPECT_EQ(cost.scans, c.scans);
        } else {
            EXPECT_EQ(cost.scans, ImageDecoder::kMaximumScans + 1);
            EXPECT_TRUE(log.contains(LogLevel::Warning, "more than 100 scans")) << log.text();
        }
    }
}

// Jobs run in the order given, on one thread (so one at a time) that is not the caller's.
TEST(ImageDecoderTest, PictureJobsRunInTurnOnTheirOwnThread) {
    EXPECT_FALSE(ImageDecoder::isPictureThread());
    // Shared with the jobs, which may outlive a failed wait.
    struct Record {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<int> ran;
        std::vector<std::thread::id> threads;
    };
    auto record = std::make_shared<Record>();
    for (int i = 0; i < 5; ++i) {
        ImageDecoder::runOnPictureThread([record, i](const ImageDecoder::StopRequest&) {
            std::lock_guard<std::mutex> lock(record->mutex);
            record->ran.push_back(ImageDecoder::isPictureThread() ? i : -1);
            record->threads.push_back(std::this_thread::get_id());
            record->changed.notify_all();
        });
    }
    std::unique_lock<std::mutex> lock(record->mutex);
    // The limit only keeps a broken build from hanging.
    ASSERT_TRUE(
        record->changed.wait_for(lock, std::chrono::seconds(60), [&] { return record->ran.size() == 5; }));
    EXPECT_EQ(record->ran, (std::vector<int>{0, 1, 2, 3, 4}));
    for (const std::thread::id& id : record->threads) {
        EXPECT_EQ(id, record->threads.front());
        EXPECT_NE(id, std::this_thread::get_id());
    }
}
