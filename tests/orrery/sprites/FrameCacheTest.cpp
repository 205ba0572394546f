/*
 * Feeds sprite frame lists to the shared sprite frame cache and checks the frames, sprites and log
 * lines that come out. Small builders describe one and the same frame in each list format, a
 * wrapper turns entries into a whole list, and the tests load that list with a blank texture or
 * from plist files written into the test's bundle. Lookups by name then show what was parsed,
 * replaced, refused or removed. The cache is a shared object, so several tests empty it between
 * loads, and the checks on its frame count rely on nothing else being in it.
 */
#include "orrery/TextureTestGL.h"

#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {
// Asks frameList for a list without a metadata dictionary. It must differ from every number passed
// as a real format, and those include the negative -2.
constexpr int kNoMetadata = -1000;

// With kNoMetadata the textureFileName is dropped as well, since it is stored inside the metadata.
Ref<Dictionary> frameList(int format, Ref<Dictionary> frames, const std::string& textureFileName = "") {
    auto list = Dictionary::create();
    if (format != kNoMetadata) {
        auto metadata = Dictionary::create({{"format", format}});
        if (!textureFileName.empty()) metadata->set("textureFileName", textureFileName);
        list->set("metadata", metadata);
    }
    list->set("frames", frames);
    return list;
}

// This format keeps each number under its own key. The original width is negative on purpose: the
// tests expect 12 back from -12, so the sign must be lost in loading.
Ref<Dictionary> format0Entry() {
    return Dictionary::create({{"x", 2.0},
                               {"y", 4.0},
                               {"width", 10.0},
                               {"height", 20.0},
                               {"offsetX", 1.0},
                               {"offsetY", -1.0},
                               {"originalWidth", -12},
                               {"originalHeight", 22}});
}

// The same frame as format0Entry, with its geometry written as strings. It serves format 1 too,
// where the rotated flag is expected to have no effect. The space in the source size checks that
// the parser accepts both spellings.
Ref<Dictionary> format2Entry(bool rotated) {
    return Dictionary::create({{"frame", "{{2,4},{10,20}}"},
                               {"offset", "{1,-1}"},
                               {"sourceSize", "{12, 22}"},
                               {"rotated", rotated}});
}

// Only the origin of textureRect counts. Its 99 by 99 size contradicts the sprite size of 10 by
// 20, so a loader taking the size from the wrong key fails. Every entry carries the same two
// aliases, so two such entries in one list compete for them.
Ref<Dictionary> format3Entry() {
    return Dictionary::create({{"spriteSize", "{10,20}"},
                               {"spriteOffset", "{1,-1}"},
                               {"spriteSourceSize", "{12,22}"},
                               {"textureRect", "{{2,4},{99,99}}"},
                               {"textureRotated", true},
                               {"aliases", Array::create({"c1", "c2"})}});
}

// Each call makes a new texture, so comparing pointers tells which sheet a frame came from. The 64
// by 64 size is also the limit that the out-of-sheet test measures its rectangles against.
Ref<CCTexture2D> blankTexture() {
    std::vector<uint8_t> pixels(64 * 64 * 4, 255);
    auto texture = makeRef<CCTexture2D>();
    texture->initWithData(pixels.data(), CCTextureFormat::RGBA8888, 64, 64, CGSizeMake(64, 64));
    return texture;
}

struct Expected {
    CGRect rect;
    bool rotated;
    CGPoint offset;
    CGSize original;
};

// One rectangle is compared with both the point and the pixel value, so the two must coincide
// here. A null frame ends only this helper, not the test that called it.
void expectFrame(const CCSpriteFrame* frame, const Expected& e, const std::string& what) {
    ASSERT_TRUE(frame) << what;
    EXPECT_EQ(frame->rect(), e.rect) << what;
    EXPECT_EQ(frame->rectInPixels(), e.rect) << what;
    EXPECT_EQ(frame->rotated(), e.rotated) << what;
    EXPECT_EQ(frame->offsetInPixels(), e.offset) << what;
    EXPECT_EQ(frame->originalSizeInPixels(), e.original) << what;
}
} // namespace

using FrameCacheTest = TextureGLTest;

// Each list is loaded twice, without a scale and with 2. Scaling doubles the rectangle, offset and
// original size alike: {2,4,10,20} becomes {4,8,20,40} and the offset {1,-1} becomes {2,-2}.
// Format 0 gives the same numbers both times.
TEST_F(FrameCacheTest, TheFourFormatsPlainAndScaled) {
    auto texture = blankTexture();
    auto* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    struct Case {
        const char* what;
        int format;
        Ref<Dictionary> entry;
        Expected plain, doubled;
    } cases[] = {
        {"format 0 (no metadata), never scaled",
         kNoMetadata,
         format0Entry(),
         {CGRectMake(2, 4, 10, 20), false, {1, -1}, {12, 22}},
         {CGRectMake(2, 4, 10, 20), false, {1, -1}, {12, 22}}},
        {"format 1 ignores rotated",
         1,
         format2Entry(true),
         {CGRectMake(2, 4, 10, 20), false, {1, -1}, {12, 22}},
         {CGRectMake(4, 8, 20, 40), false, {2, -2}, {24, 44}}},
        {"format 2",
         2,
         format2Entry(true),
         {CGRectMake(2, 4, 10, 20), true, {1, -1}, {12, 22}},
         {CGRectMake(4, 8, 20, 40), true, {2, -2}, {24, 44}}},
        {"format 3: the size of textureRect is ignored",
         3,
         format3Entry(),
         {CGRectMake(2, 4, 10, 20), true, {1, -1}, {12, 22}},
         {CGRectMake(4, 8, 20, 40), true, {2, -2}, {24, 44}}},
    };
    for (const Case& c : cases) {
        auto list = frameList(c.format, Dictionary::create({{"coin.png", c.entry}}));
        cache->removeSpriteFrames();
        cache->addSpriteFramesWithDictionary(list, texture);
        expectFrame(cache->spriteFrameByName("coin.png"), c.plain, std::string(c.what) + " plain");
        EXPECT_EQ(cache->spriteFrameByName("coin.png")->texture(), texture.get());
        // Emptied again so that the next lookup can only answer with the scaled frame.
        cache->removeSpriteFrames();
        cache->addSpriteFramesWithDictionary(list, texture, 2.0f);
        expectFrame(cache->spriteFrameByName("coin.png"), c.doubled, std::string(c.what) + " scaled");
    }
}

// The two numbers lie just outside the supported range on either side or beyond it, while the
// entry itself is a valid format 0 one, so only the format number can cause the refusal.
TEST_F(FrameCacheTest, UnsupportedFormatIsRefusedWithTheWarning) {
    auto* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (int format : {4, -2}) {
        // A fresh capture per format, so the second round cannot pass on the first one's warning.
        LogCapture capture;
        cache->addSpriteFramesWithDictionary(
            frameList(format, Dictionary::create({{"a.png", format0Entry()}})), blankTexture());
        EXPECT_TRUE(capture.contains("format is not supported for CCSpriteFrameCache")) << capture.text();
        EXPECT_EQ(cache->frameCount(), 0u);
    }
}

// With x 2 and y 50, a 10 by 20 frame reaches 70 and leaves the 64-high sheet; rotated it is 20
// wide and 10 high, ends at 60 and fits. The frame at x 60 also reaches 70, this time to the
// right.
TEST_F(FrameCacheTest, FramesOutsideTheirSheetAreLoggedOnceEach) {
    auto entry = [](const char* rect, bool rotated) {
        return Dictionary::create(
            {{"frame", rect}, {"offset", "{0,0}"}, {"sourceSize", "{10,20}"}, {"rotated", rotated}});
    };
    // The sheet is 64 x 64; a rotated frame lies in the sheet with its width and height swapped.
    auto list = frameList(2, Dictionary::create({{"inside.png", entry("{{2,4},{10,20}}", false)},
                                                 {"rotated-inside.png", entry("{{2,50},{10,20}}", true)},
                                                 {"beyond-the-right.png", entry("{{60,4},{10,20}}", false)},
                                                 {"beyond-the-top.png", entry("{{2,50},{10,20}}", false)},
                                                 {"negative.png", entry("{{-3,0},{10,20}}", false)}}));
    auto* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    LogCapture capture;
    cache->addSpriteFramesWithDictionary(list, blankTexture());
    // Loading again, with another texture, would bring out a warning that is repeated per load.
    cache->addSpriteFramesWithDictionary(list, blankTexture());
    for (const char* name : {"beyond-the-right.png", "beyond-the-top.png", "negative.png"}) {
        std::string line = std::string("frame \"") + name + "\"";
        std::size_t first = capture.text().find(line);
        EXPECT_NE(first, std::string::npos) << name << "\n" << capture.text();
        // If the line was not found at all, first + 1 wraps round to 0 and this search simply
        // finds nothing again.
        EXPECT_EQ(capture.text().find(line, first + 1), std::string::npos) << "once: " << name;
    }
    // This text is also the tail of "rotated-inside.png", so one search covers both frames that
    // fit.
    EXPECT_EQ(capture.text().find("inside.png"), std::string::npos) << capture.text();
    EXPECT_TRUE(cache->spriteFrameByName("beyond-the-right.png")) << "the frame is still there to show";
    cache->removeSpriteFrames();
}

TEST_F(FrameCacheTest, AliasesAndRemovals) {
    auto texture = blankTexture();
    auto* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithDictionary(
        frameList(3, Dictionary::create({{"coin.png", format3Entry()}, {"gem.png", format3Entry()}})),
        texture);
    // A plain pointer that owns nothing; it may be used only while the cache still holds the
    // frame.
    CCSpriteFrame* coin = cache->spriteFrameByName("coin.png");
    ASSERT_TRUE(coin);
    // The aliases were recorded for both entries; the later entry took them over.
    EXPECT_EQ(cache->spriteFrameByName("c1"), cache->spriteFrameByName("gem.png"));
    // Sprites are created from real frame names only, although spriteFrameByName also follows
    // aliases.
    EXPECT_TRUE(cache->createSpriteWithFrameName("coin.png"));
    EXPECT_FALSE(cache->createSpriteWithFrameName("c1"));
    // Removing by alias removes the frame behind it, here gem.png, and leaves coin.png alone.
    cache->removeSpriteFrameByName("c1");
    EXPECT_EQ(cache->spriteFrameByName("gem.png"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName("c1"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName("c2"), nullptr) << "the remaining alias answers nothing";
    EXPECT_EQ(cache->spriteFrameByName("coin.png"), coin);

    // Unused frames go; a frame a sprite still holds stays.
    cache->addSpriteFrame(CCSpriteFrame::create(texture, CGRectMake(0, 0, 4, 4)), "held.png");
    // This second reference is what makes the frame count as used.
    Ref<CCSpriteFrame> held(cache->spriteFrameByName("held.png"));
    // From here on the coin pointer must not be used, as the cache held the last reference to that
    // frame.
    cache->removeUnusedSpriteFrames();
    EXPECT_EQ(cache->spriteFrameByName("coin.png"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName("held.png"), held.get());
    // Removal by texture takes the frame out of the cache even though it is still referenced
    // elsewhere.
    cache->removeSpriteFramesFromTexture(texture);
    EXPECT_EQ(cache->frameCount(), 0u);
}

// The same list is loaded with two textures, and the later one must win. Removal then goes by the
// names in the list.
TEST_F(FrameCacheTest, ASecondSheetReplacesFramesOfTheSameName) {
    auto* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    auto first = blankTexture(), second = blankTexture();
    auto list = frameList(2, Dictionary::create({{"a.png", format2Entry(false)}}));
    cache->addSpriteFramesWithDictionary(list, first);
    cache->addSpriteFramesWithDictionary(list, second);
    EXPECT_EQ(cache->spriteFrameByName("a.png")->texture(), second.get());
    cache->removeSpriteFramesFromDictionary(list);
    EXPECT_EQ(cache->frameCount(), 0u);
}

// A list that names no image gets the one beside it with the same base name, so hud.plist leads to
// hud.png. One that names an image has it looked up in the list's own folder. The differing
// widths, 32 and 16, show which image was taken.
TEST_F(FrameCacheTest, ListsFindTheirSheetImages) {
    writePng("sheets/hud.png", 32, 32, {255, 255, 255, 255});
    writePng("sheets/atlas.png", 16, 16, {255, 255, 255, 255});
    auto frames = Dictionary::create({{"bar.png", format2Entry(false)}});
    ASSERT_TRUE(PropertyList::writeFile(Value(frameList(2, frames)), (bundle_ / "sheets/hud.plist").string(),
                                        PropertyList::Format::XML));
    // Written as binary where the other list is XML, so both encodings pass through the loader.
    ASSERT_TRUE(PropertyList::writeFile(
        Value(frameList(2, Dictionary::create({{"icon.png", format2Entry(false)}}), "atlas.png")),
        (bundle_ / "sheets/icons.plist").string(), PropertyList::Format::Binary));
    auto* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile("sheets/hud.plist");
    ASSERT_TRUE(cache->spriteFrameByName("bar.png"));
    EXPECT_EQ(cache->spriteFrameByName("bar.png")->texture(),
              CCTextureCache::sharedTextureCache()->textureForKey("sheets/hud.png"));
    cache->addSpriteFramesWithFile("sheets/icons.plist");
    ASSERT_TRUE(cache->spriteFrameByName("icon.png"));
    EXPECT_EQ(cache->spriteFrameByName("icon.png")->texture()->pixelsWide(), 16u);

    // An image given by the caller overrides the one named in the list, hence 32 wide instead of
    // 16.
    cache->addSpriteFramesWithFile("sheets/icons.plist", "sheets/hud.png");
    EXPECT_EQ(cache->spriteFrameByName("icon.png")->texture()->pixelsWide(), 32u);
    cache->removeSpriteFramesFromFile("sheets/icons.plist");
    EXPECT_EQ(cache->spriteFrameByName("icon.png"), nullptr);
    // A missing list adds and removes nothing.
    cache->addSpriteFramesWithFile("sheets/absent.plist");
    cache->removeSpriteFramesFromFile("sheets/absent.plist");
    // The one frame left is bar.png from the first list.
    EXPECT_EQ(cache->frameCount(), 1u);
}

// A sprite made by name takes over the frame's texture and its rotation flag.
TEST_F(FrameCacheTest, SpritesFromFrameNames) {
    auto texture = blankTexture();
    auto* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFrame(
        CCSpriteFrame::create(texture, CGRectMake(8, 8, 16, 16), true, CGPointZero, CGSizeMake(16, 16)),
        "turned.png");
    auto sprite = CCSprite::spriteWithSpriteFrameName("turned.png");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->textureRectRotated());
    EXPECT_EQ(sprite->texture(), texture.get());
}

// A damaged list with values of another type: the frames holding them are left out (read
// leniently they would be frames of size zero), named once per list; the well-typed ones stay.
TEST_F(FrameCacheTest, FramesWithValuesOfTheWrongTypeAreLeftOutWithALineNamingTheList) {
    auto swappedFormat0 = format0Entry();
    swappedFormat0->set("width", "10");
    auto swappedFormat2 = format2Entry(false);
    swappedFormat2->set("frame", -1);
    auto swappedRotation = format2Entry(false);
    // An integer 1 does not pass for a boolean, so this entry is rejected too.
    swappedRotation->set("rotated", 1);
    auto swappedFormat3 = format3Entry();
    swappedFormat3->set("aliases", "c1");
    struct Case {
        int format;
        Ref<Dictionary> good, swapped;
    };
    // Format 0 is written out in the metadata here, unlike the format test, which leaves the
    // metadata away.
    const Case cases[] = {{0, format0Entry(), swappedFormat0},
                          {2, format2Entry(false), swappedFormat2},
                          {2, format2Entry(false), swappedRotation},
                          {3, format3Entry(), swappedFormat3}};
    auto* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        LogCapture capture;
        // Two of the three entries must go: the one with the swapped value and the one that is a
        // number instead of a dictionary. That gives the count of 2 in the expected warning, and
        // the last argument is the list name it starts with.
        cache->addSpriteFramesWithDictionary(
            frameList(c.format,
                      Dictionary::create(
                          {{"good.png", c.good}, {"swapped.png", c.swapped}, {"not-an-entry.png", 2.5}})),
            blankTexture(), "sheets/damaged.plist");
        EXPECT_TRUE(cache->spriteFrameByName("good.png"));
        EXPECT_FALSE(cache->spriteFrameByName("swapped.png"));
        EXPECT_FALSE(cache->spriteFrameByName("not-an-entry.png"));
        EXPECT_TRUE(capture.contains(LogLevel::Warning, "sheets/damaged.plist: 2 frame(s)"))
            << capture.text();
        // Without this, good.png from one case could satisfy the lookup in the next.
        cache->removeSpriteFrames();
    }
}
