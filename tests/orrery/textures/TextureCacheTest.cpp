/*
 * Checks how pictures become cached textures: loaded by name, handed over already decoded,
 * recognised as WebP, or loaded on another thread. The cache files each texture under the name
 * exactly as given, and most tests ask for that key afterwards to see what was kept. Asynchronous
 * loads do their pixel work on a loading thread but deliver through the main run loop, so a test
 * must turn that loop to receive them. The default alpha format is shared by all loads; tests set
 * it before the load it should affect.
 */
#include "orrery/TextureTestGL.h"

#include "foundation/Log.h"
#include "foundation/events/RunLoop.h"
#include "orrery/support/ZipUtils.h"
#include "orrery/textures/CCTexture2D.h"
#include "orrery/textures/CCTextureCache.h"
#include "support/LogCapture.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace {
std::vector<uint8_t> webpOf(uint32_t width, uint32_t height, std::array<uint8_t, 4> rgba) {
    std::vector<uint8_t> pixels(std::size_t(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        std::copy(rgba.begin(), rgba.end(), pixels.begin() + long(i));
    uint8_t* out = nullptr;
    // The encoder allocates the output and the caller must release it with WebPFree, so the bytes
    // are copied into the vector first. Lossless encoding keeps the colours exact for the pixel
    // checks.
    std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), int(width), int(height), int(width * 4), &out);
    std::vector<uint8_t> bytes(out, out + size);
    WebPFree(out);
    return bytes;
}

// Turns the main run loop, where the loading threads' pictures are delivered, until `done` holds.
bool turnUntilDelivered(const std::function<bool()>& done) {
    // The test runs on the main thread, so nothing is delivered while it merely waits: each round
    // must turn the loop itself. Yielding gives the loading thread a chance to run. The answer is
    // false if `done` does not hold within ten seconds.
    return WaitUntil(done, std::chrono::seconds(10), [] {
        RunLoop::main()->runOnce();
        std::this_thread::yield();
    });
}
} // namespace

using TextureCacheTest = TextureGLTest;

TEST_F(TextureCacheTest, OnePathOneTextureTwoSpellingsTwoKeys) {
    writePng("a.png", 8, 8, {1, 2, 3, 255});
    auto* cache = CCTextureCache::sharedTextureCache();
    CCTexture2D* first = cache->addImage("a.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(cache->addImage("a.png"), first);
    // The path leads to the same file, but the key is compared as text and not resolved, so this
    // reads the file again and makes a second texture.
    CCTexture2D* second = cache->addImage("./a.png");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(cache->textureForKey("./a.png"), second);
}

// The launch hands over a picture decoded ahead, as the image or as pixels already prepared on
// its decoding thread; either way loading the name later finds that texture.
TEST_F(TextureCacheTest, AnImageDecodedAheadAndGivenUnderItsNameIsWhatLoadingTheNameFinds) {
    // Wide and not as high as a power of two: the texture pads it below.
    writePng("wide.png", 16, 12, {9, 8, 7, 255});
    // `give` is a plain function pointer, so the lambdas below can capture nothing and fetch the
    // shared cache themselves.
    struct Case {
        const char* handOver;
        CCTexture2D* (*give)(Image&& image, const std::string& key);
    } cases[] = {
        {"image",
         [](Image&& image, const std::string& key) {
             return CCTextureCache::sharedTextureCache()->addCGImage(std::move(image), key);
         }},
        {"prepared pixels",
         [](Image&& image, const std::string& key) -> CCTexture2D* {
             std::optional<CCTexturePixels> pixels =
                 CCTexture2D::preparePixels(std::move(image), CCTextureFormat::RGBA8888);
             // Preparing may fail; the null texture then stops the test at its ASSERT_TRUE.
             return pixels ? CCTextureCache::sharedTextureCache()->addPreparedPixels(*pixels, key) : nullptr;
         }},
    };
    for (const Case& c : cases) {
        auto* cache = CCTextureCache::sharedTextureCache();
        // Both cases use the key wide.png. Without emptying the cache the second would be given
        // the first one's texture and prove nothing about its own way in.
        cache->removeAllTextures();
        std::optional<Image> decoded = ImageDecoder::decodeFile((bundle_ / "wide.png").string());
        ASSERT_TRUE(decoded);
        // The first hand-over moves the picture away, so a copy is kept for offering the same key
        // a second time.
        Image again = *decoded;
        CCTexture2D* given = c.give(std::move(*decoded), "wide.png");
        ASSERT_TRUE(given) << c.handOver;
        EXPECT_EQ(cache->addImage("wide.png"), given) << c.handOver << ": the file is not read a second time";
        EXPECT_EQ(c.give(std::move(again), "wide.png"), given) << c.handOver << ": the cached one is kept";
        EXPECT_EQ(given->pixelsWide(), 16u) << c.handOver;
        EXPECT_EQ(given->pixelsHigh(), 16u) << c.handOver;
        EXPECT_EQ(given->contentSize().height, 12) << c.handOver;
    }
}

// Each damaged file is refused with a line naming it; a missing one is its caller's to report.
TEST_F(TextureCacheTest, MissingAndDamagedFilesCacheNothingAndTheDamagedAreNamed) {
    // A PNG signature with only two bytes after it: recognisable as a PNG, but with no complete
    // chunk to decode.
    writeBundleFile("broken.png", {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0});
    writeBundleFile("empty.png", {});
    writePng("padded.png", 8, 8, {1, 2, 3, 255});
    // A good picture with zeros after it, beyond what the engine reads whole (sparse: no disk).
    std::filesystem::resize_file(bundle_ / "padded.png", kLoadFileMaximumSize + 1);
    auto* cache = CCTextureCache::sharedTextureCache();
    LogCapture log;
    EXPECT_EQ(cache->addImage("missing.png"), nullptr);
    EXPECT_FALSE(log.contains("missing.png")) << log.text();
    for (const char* name : {"broken.png", "empty.png", "padded.png"}) {
        // Cleared for each name, so that a warning about one file can't satisfy the check for the
        // next.
        log.clear();
        EXPECT_EQ(cache->addImage(name), nullptr) << name;
        EXPECT_EQ(cache->textureForKey(name), nullptr) << name;
        EXPECT_TRUE(log.contains(LogLevel::Warning, (bundle_ / name).string())) << name << ": " << log.text();
    }
}

TEST_F(TextureCacheTest, WebPIsRecognisedByContentAndPremultiplied) {
    // Straight red at half alpha; a name ending in .png does not matter.
    writeBundleFile("sheet.png", webpOf(100, 50, {255, 0, 0, 128}));
    auto* cache = CCTextureCache::sharedTextureCache();
    CCTexture2D* texture = cache->addImage("sheet.png");
    ASSERT_TRUE(texture);
    // 100 x 50 is padded to the next powers of two, 128 x 64, while contentSize keeps the
    // picture's own measure.
    EXPECT_EQ(texture->pixelsWide(), 128u);
    EXPECT_EQ(texture->pixelsHigh(), 64u);
    EXPECT_EQ(texture->contentSize(), CGSizeMake(100, 50));
    EXPECT_EQ(texture->pixelFormat(), CCTextureFormat::RGBA8888);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    // Drawn as premultiplied over black the edge must be half red, not full red.
    clear();
    glDisableClientState(GL_COLOR_ARRAY);
    glColor4ub(255, 255, 255, 255);
    texture->drawAtPoint(CGPointZero);
    glEnableClientState(GL_COLOR_ARRAY);
    // Premultiplying turns red 255 at alpha 128 into 128, and the blend adds it to black unscaled.
    // Colours left straight would show 255 here; scaling by alpha twice would show about 64.
    EXPECT_NEAR(pixel(20, 20)[0], 128, 2);

    CCTexture2D::setDefaultAlphaPixelFormat(CCTextureFormat::RGBA4444);
    // A new name is needed: sheet.png is already cached and would come back in its old format.
    writeBundleFile("sheet.webp", webpOf(100, 50, {255, 0, 0, 128}));
    CCTexture2D* packed = cache->addImage("sheet.webp");
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->pixelFormat(), CCTextureFormat::RGBA4444);
    EXPECT_EQ(packed->pixelsWide(), 128u);
    EXPECT_EQ(packed->contentSize(), CGSizeMake(100, 50));
    CCTexture2D::setDefaultAlphaPixelFormat(CCTextureFormat::I8);
    // The bytes are a valid picture but the stated length is 0, and it is the length that must be
    // believed.
    EXPECT_FALSE(cache->addWebPImageWithData(webpOf(4, 4, {0, 0, 0, 255}).data(), 0));
}

TEST_F(TextureCacheTest, RemovalsAndMemoryUsage) {
    writePng("big.png", 1024, 1024, {0, 0, 0, 128});
    writePng("small.png", 256, 256, {0, 0, 0, 128});
    auto* cache = CCTextureCache::sharedTextureCache();
    CCTexture2D::setDefaultAlphaPixelFormat(CCTextureFormat::RGBA4444);
    CCTexture2D* big = cache->addImage("big.png");
    CCTexture2D::setDefaultAlphaPixelFormat(CCTextureFormat::RGBA8888);
    CCTexture2D* small = cache->addImage("small.png");
    ASSERT_TRUE(big && small);
    // 1024 x 1024 at 2 bytes is 2097152 and 256 x 256 at 4 bytes is 262144. Each texture counts in
    // the format it was loaded with, not in the current default.
    EXPECT_EQ(cache->getTextureMemoryUsage(), 2359296u);

    // This reference is what marks small.png as in use. `big` is a plain pointer and holds
    // nothing, so the sweep drops that texture and the pointer must not be followed afterwards.
    Ref<CCTexture2D> held(small);
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("big.png"), nullptr);
    EXPECT_EQ(cache->textureForKey("small.png"), small);

    cache->addImage("./small.png");
    CCTexture2D* alias =
        cache->addCGImage(*ImageDecoder::decodeFile((bundle_ / "small.png").string()), "other");
    ASSERT_TRUE(alias);
    // Removal goes by texture, not by file: the two others made from small.png have their own keys
    // and stay.
    cache->removeTexture(small);
    EXPECT_EQ(cache->textureForKey("small.png"), nullptr);
    EXPECT_NE(cache->textureForKey("./small.png"), nullptr);
    EXPECT_EQ(cache->textureForKey("other"), alias);
    cache->removeTextureForKey("other");
    EXPECT_EQ(cache->textureForKey("other"), nullptr);
    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureMemoryUsage(), 0u);
}

TEST_F(TextureCacheTest, AsyncLoadDeliversOnTheMainThread) {
    writePng("async.png", 32, 32, {9, 9, 9, 255});
    auto* cache = CCTextureCache::sharedTextureCache();
    Object* delivered = nullptr;
    int calls = 0;
    const auto mainThread = std::this_thread::get_id();
    cache->addImageAsync("async.png", ObjectSelector([&](Object* texture) {
                             delivered = texture;
                             ++calls;
                             EXPECT_EQ(std::this_thread::get_id(), mainThread);
                         }));
    // Waits on the call count and not on `delivered`, so a delivery of null would also end the
    // wait and then fail the comparison below. The callback refers to local variables, which is
    // why the test must not go on without it.
    ASSERT_TRUE(turnUntilDelivered([&] { return calls != 0; }));
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(delivered, cache->textureForKey("async.png"));
    // Cached: delivered at once.
    cache->addImageAsync("async.png", ObjectSelector([&](Object*) { ++calls; }));
    // No turn of the run loop lies between the request and this check, so the callback ran inside
    // addImageAsync.
    EXPECT_EQ(calls, 2);
}

// At the program's end the pictures still loading are given up: their threads end without a
// delivery, and what a delivery held goes on the main thread (a texture's target may hold GL
// objects), never on the loading thread. Loads asked for afterwards deliver as before.
TEST_F(TextureCacheTest, StoppedLoadsEndWithoutDeliveringAndLetGoOnTheMainThread) {
    struct Target : Object {
        std::thread::id* endedOn;
        explicit Target(std::thread::id* where) : endedOn(where) {}
        // Records the thread that drops the last reference. Until then `endedOn` keeps the default
        // id, which stands for no thread.
        ~Target() override { *endedOn = std::this_thread::get_id(); }
    };
    writePng("stopped.png", 64, 64, {9, 9, 9, 255});
    writePng("later.png", 8, 8, {1, 2, 3, 255});
    auto* cache = CCTextureCache::sharedTextureCache();
    std::thread::id endedOn;
    int stoppedDeliveries = 0;
    {
        // The inner scope ends the test's own reference, so what keeps the target alive afterwards
        // is the pending load.
        Ref<Target> target = makeRef<Target>(&endedOn);
        cache->addImageAsync("stopped.png",
                             ObjectSelector(target.get(), "arrived", [&](Object*) { ++stoppedDeliveries; }));
    }
    CCTextureCache::stopLoadingThreads();
    ASSERT_TRUE(CCTextureCache::waitForLoadingThreads(10));
    EXPECT_EQ(endedOn, std::thread::id()) << "the target must wait for the main thread";
    // The first turn of the loop since the load was asked for. Even if the picture was decoded
    // before the stop, its delivery could not have run earlier, so this turn must let the target
    // go without calling it.
    RunLoop::main()->runOnce();
    EXPECT_EQ(endedOn, std::this_thread::get_id());
    EXPECT_EQ(stoppedDeliveries, 0);
    EXPECT_EQ(cache->textureForKey("stopped.png"), nullptr);

    Object* delivered = nullptr;
    cache->addImageAsync("later.png", ObjectSelector([&](Object* texture) { delivered = texture; }));
    ASSERT_TRUE(turnUntilDelivered([&] { return delivered != nullptr; }));
    EXPECT_EQ(delivered, cache->textureForKey("later.png"));
    EXPECT_EQ(stoppedDeliveries, 0);
}

TEST_F(TextureCacheTest, AnAsyncLoadMakesTheSameTextureAsALoadOnTheMainThread) {
    // The pixel work moved to the loading thread: padding, format and premultiplication must
    // come out as the main thread's own load makes them.
    struct Row {
        const char* name;
        uint32_t width, height;
        std::array<uint8_t, 4> rgba;
    };
    const Row rows[] = {{"opaque-wide.png", 20, 10, {9, 9, 9, 255}},
                        {"translucent.png", 33, 5, {200, 100, 50, 128}},
                        {"square.png", 16, 16, {1, 2, 3, 255}}};
    auto* cache = CCTextureCache::sharedTextureCache();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writePng(row.name, row.width, row.height, row.rgba);
        // The copy has its own key, so addImage really loads it on this thread; asking for
        // row.name would just return the texture the loading thread made.
        const std::string copy = std::string("copy-") + row.name;
        writePng(copy, row.width, row.height, row.rgba);
        CCTexture2D* loaded = nullptr;
        cache->addImageAsync(
            row.name, ObjectSelector([&](Object* texture) { loaded = dynamic_cast<CCTexture2D*>(texture); }));
        // `loaded` belongs to this round of the loop and the callback writes to it, so the
        // delivery must arrive before the next row starts.
        ASSERT_TRUE(turnUntilDelivered([&] { return loaded != nullptr; }));
        CCTexture2D* direct = cache->addImage(copy);
        ASSERT_NE(direct, nullptr);
        EXPECT_EQ(loaded->pixelFormat(), direct->pixelFormat());
        EXPECT_EQ(loaded->pixelsWide(), direct->pixelsWide());
        EXPECT_EQ(loaded->pixelsHigh(), direct->pixelsHigh());
        EXPECT_EQ(loaded->contentSize().width, float(row.width));
        EXPECT_EQ(loaded->contentSize().height, float(row.height));
        EXPECT_EQ(loaded->hasPremultipliedAlpha(), direct->hasPremultipliedAlpha());
        // The used share of the padded texture: 20 x 10 in 32 x 16 gives 0.625 both ways, 33 x 5
        // in 64 x 8 gives 33/64 and 0.625, and the square one fills its texture.
        EXPECT_FLOAT_EQ(loaded->maxS(), direct->maxS());
        EXPECT_FLOAT_EQ(loaded->maxT(), direct->maxT());
    }
}

TEST_F(TextureCacheTest, PreparedPixelsTooFewForTheirSizeAreNotUploaded) {
    Image image;
    image.width = 3;
    image.height = 3;
    image.pixels.assign(3 * 3 * 4, 255);
    std::optional<CCTexturePixels> pixels =
        CCTexture2D::preparePixels(std::move(image), CCTextureFormat::RGBA8888);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->wide, 4u);
    EXPECT_EQ(pixels->high, 4u);
    // 4 x 4 at 4 bytes is 64, and one byte less leaves 63. An upload goes by width and height, so
    // GL would read past the end of the buffer unless the length is checked first.
    pixels->data.resize(pixels->data.size() - 1);
    auto texture = makeRef<CCTexture2D>();
    EXPECT_FALSE(texture->initWithPixels(*pixels));
    auto* cache = CCTextureCache::sharedTextureCache();
    EXPECT_FALSE(cache->addPreparedPixels(*pixels, "short.png"));
    EXPECT_FALSE(cache->textureForKey("short.png")) << "nothing is cached for a refused upload";
}

TEST_F(TextureCacheTest, OpaqueImagesAreNotPremultiplied) {
    // A JPEG through the image decoder: opaque, so never premultiplied.
    auto rgba = std::vector<uint8_t>(16 * 16 * 4, 200);
    // Every byte is 200, alpha included, so it is the false passed here that makes the picture
    // opaque. Premultiplying it would darken the colours from 200 to about 157.
    auto png = *ImageDecoder::encodePng(rgba.data(), 16, 16, false);
    writeBundleFile("photo.png", png);
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage("photo.png");
    ASSERT_TRUE(texture);
    EXPECT_FALSE(texture->hasPremultipliedAlpha());
}
