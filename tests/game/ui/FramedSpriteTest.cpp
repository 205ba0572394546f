/*
 * Tests frames built from nine tiles, whose corners keep their size while the middle pieces repeat
 * or stretch. Each test writes a small image and a description into files, asks the shared cache
 * for a sprite by name and calls requestSize, which lays the tiles out and answers the size really
 * obtained. That size can differ from the requested one, so the tests compare it with the tiles,
 * the content size and the quads in the atlas. The cache shares descriptions between sprites,
 * while the layout belongs to each sprite.
 */
#include "UITestSupport.h"

#include "game/ui/frames/FramedSprite.h"
#include "game/ui/frames/FramedSpriteCache.h"
#include "platform/system/Device.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

class FramedSpriteTest : public UITest {
  protected:
    // A description with corners 20 x 20 and a centre 10 x 10 cut from one image (layout units: the
    // image is as large as the cuts times deviceScale need).
    void writeDescription(const std::string& name, bool scaleHorizontal = false) {
        // The cuts cover 20 + 10 + 20 = 50 layout units. At deviceScale 2 the image is 100 pixels
        // wide; below 1 it stays at 50.
        const int side = static_cast<int>(std::ceil(50 * std::max(1.0f, deviceScale)));
        writeImage(deviceImage(name + "Art"), side, side);
        // X_Left and X_Right, like Y_Bottom and Y_Top, are the cut lines that bound the centre, so
        // the centre is 30 - 20 = 10 on each axis.
        auto unique = Dictionary::create({{"Source_Frame", name + "Art.png"},
                                          {"X_Left", 20},
                                          {"X_Right", 30},
                                          {"Y_Bottom", 20},
                                          {"Y_Top", 30}});
        writePlist(name + ".plist", Value(Dictionary::create({{"texture", name + "Art"},
                                                              {"scaleHorizontal", scaleHorizontal},
                                                              {"UniqueImage", Value(unique)}})));
    }
};

TEST_F(FramedSpriteTest, RoundingPreferencesChooseHowManyMiddlePiecesFit) {
    writeDescription("Frame");
    struct Case {
        int preference;
        float width;
    };
    // The corners take 40 of 95, leaving 55, or 5.5 middle pieces of 10. Preference 2 rounds up to
    // 6 and 1 rounds to the nearest, also 6, so both give 100. Preference 0 rounds down to 5 and
    // gives 90. The height 60 leaves 20, exactly two pieces.
    for (const Case& c : {Case{2, 100}, Case{1, 100}, Case{0, 90}}) {
        Ref<FramedSprite> sprite =
            FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName("Frame");
        ASSERT_TRUE(sprite);
        CGSize obtained = sprite->requestSize(CGSizeMake(95, 60), c.preference);
        EXPECT_EQ(obtained, CGSizeMake(c.width, 60)) << c.preference;
        EXPECT_EQ(sprite->contentSize(), obtained);
    }
}

TEST_F(FramedSpriteTest, StretchingReachesTheExactWidth) {
    writeDescription("Stretchy", true);
    Ref<FramedSprite> sprite = FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName("Stretchy");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->requestSize(CGSizeMake(95, 60), 2), CGSizeMake(95, 60));
    // One middle piece 10 wide is stretched over the 55 that remain, instead of being repeated.
    EXPECT_FLOAT_EQ(sprite->tile(1, 1)->scales().width, 5.5f);
    // The stretched middle column is drawn once per row.
    EXPECT_EQ(sprite->frameCount(), 4 + 2 * 1 + 2 * 2 + 1 * 2);
}

TEST_F(FramedSpriteTest, SmallRequestsKeepOnlyTheCorners) {
    writeDescription("Frame");
    Ref<FramedSprite> sprite = FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName("Frame");
    ASSERT_TRUE(sprite);
    // A new sprite has no tiles until requestSize is called for the first time.
    EXPECT_EQ(sprite->frameCount(), 0);
    // The corners are never shrunk, so 20 + 20 is the smallest size on each axis and the answer
    // exceeds the request.
    EXPECT_EQ(sprite->requestSize(CGSizeMake(30, 30), 0), CGSizeMake(40, 40));
    EXPECT_EQ(sprite->frameCount(), 4);
    EXPECT_EQ(sprite->atlas()->totalQuads(), 4u);
    // Colouring changes the quads that are already laid out and must not add new ones.
    sprite->setColor(ccc3(10, 20, 30));
    EXPECT_EQ(sprite->atlas()->totalQuads(), 4u);
    EXPECT_EQ(sprite->atlas()->quads()[0].bl.colors.r, 10);
}

// Its quads cover exactly the size it answers, whatever the screen's density: a frame drawn at twice
// its size on a double-density phone runs off the top right of the screen.
TEST_F(FramedSpriteTest, QuadsCoverTheObtainedSizeOnEveryDevice) {
    for (const char* name : {"phone", "phone-retina", "phone-tall", "tablet", "tablet-retina"}) {
        SCOPED_TRACE(name);
        std::optional<DeviceProfile> profile = Device::profileNamed(name);
        ASSERT_TRUE(profile);
        director->setContentScaleFactor(profile->scale);
        // Both scales have to be set before the description is written and loaded, because the
        // image size and the layout depend on them.
        deviceScale = Manager::scaleFactorsFor(profile->model == "iPad", profile->scale > 1.9f).deviceScale;
        // Drops the descriptions loaded under the previous device's scale, so that this one is
        // built afresh.
        FramedSpriteCache::clearCache();
        writeDescription(std::string("Frame") + name);
        Ref<FramedSprite> sprite =
            FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName(std::string("Frame") + name);
        ASSERT_TRUE(sprite);
        CGSize obtained = sprite->requestSize(CGSizeMake(300 * deviceScale, 160 * deviceScale), 2);
        CCTextureAtlas* atlas = sprite->atlas();
        ASSERT_GT(atlas->totalQuads(), 0u);
        // Starts with reversed extremes, so the first corner replaces all four values. An empty
        // atlas would leave them as they are, hence the check above.
        float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
        for (uint32_t i = 0; i < atlas->totalQuads(); ++i) {
            const ccV3F_C4B_T2F_Quad& quad = atlas->quads()[i];
            for (const ccV3F_C4B_T2F* corner : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
                left = std::min(left, corner->vertices.x);
                right = std::max(right, corner->vertices.x);
                bottom = std::min(bottom, corner->vertices.y);
                top = std::max(top, corner->vertices.y);
            }
        }
        EXPECT_NEAR(left, 0, 0.01f);
        EXPECT_NEAR(bottom, 0, 0.01f);
        // Compared with the obtained size, not the requested one, because rounding up to whole
        // tiles can make the frame larger.
        EXPECT_NEAR(right, obtained.width, 0.01f);
        EXPECT_NEAR(top, obtained.height, 0.01f);
    }
    // Puts back the two scales the loop has changed, as they are shared beyond this sprite.
    director->setContentScaleFactor(1);
    deviceScale = 1;
}

TEST_F(FramedSpriteTest, ApproximatedSizes) {
    // The arguments are the length, the preference and the piece size. With preference 0 the
    // quotient is cut toward zero, so -2.5 becomes -2 and not -3.
    EXPECT_EQ(FramedSprite::calAproximatedSize(-25, 0, 10), -2);
    EXPECT_EQ(FramedSprite::calAproximatedSize(55, 0, 10), 5);
    EXPECT_EQ(FramedSprite::calAproximatedSize(55, 1, 10), 6);
    EXPECT_EQ(FramedSprite::calAproximatedSize(51, 2, 10), 6);
    // Rounding up adds nothing to an exact fit: 50 / 10 stays 5, while 51 / 10 becomes 6.
    EXPECT_EQ(FramedSprite::calAproximatedSize(50, 2, 10), 5);
    // For a preference outside 0 to 2 the length is not divided by the piece size at all, only cut
    // to a whole number.
    EXPECT_EQ(FramedSprite::calAproximatedSize(57.9f, 7, 10), 57);
}

TEST_F(FramedSpriteTest, UniqueImageIsCutIntoNamedPlacesTopRowFirst) {
    writeDescription("FramedSprite2Desc");
    ASSERT_TRUE(FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName("FramedSprite2Desc"));
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCSpriteFrame* topLeft = frames->spriteFrameByName("FramedSprite_FramedSprite2Desc_Top_Left");
    CCSpriteFrame* bottomRight = frames->spriteFrameByName("FramedSprite_FramedSprite2Desc_Bottom_Right");
    ASSERT_TRUE(topLeft && bottomRight);
    // Texture rectangles count from the top of the image, so the top row starts at y = 0 and the
    // bottom row at 30.
    EXPECT_EQ(topLeft->rect(), CGRectMake(0, 0, 20, 20));
    EXPECT_EQ(bottomRight->rect(), CGRectMake(30, 30, 20, 20));
    // Two sprites of one name share the description but not their atlases.
    Ref<FramedSprite> a =
        FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName("FramedSprite2Desc");
    Ref<FramedSprite> b =
        FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName("FramedSprite2Desc");
    a->requestSize(CGSizeMake(100, 100), 2);
    EXPECT_NE(a->atlas(), b->atlas());
    // Sizing one sprite must not lay out the other, even though both come from the same
    // description.
    EXPECT_EQ(b->frameCount(), 0);
}

TEST_F(FramedSpriteTest, BadDescriptionsAreLoggedAndMakeNothing) {
    LogCapture log;
    EXPECT_FALSE(FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName("Absent"));
    EXPECT_TRUE(log.contains("framed sprite description not found"));
    writePlist("NoTexture.plist", Value(Dictionary::create({{"scaleVertical", true}})));
    EXPECT_FALSE(FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName("NoTexture"));
    EXPECT_TRUE(log.contains("dictionary not in the correct format"));
    // This description is well formed but names an image that does not exist, so the failure comes
    // only when the art is loaded.
    writePlist("MissingArt.plist", Value(Dictionary::create({{"texture", "Nowhere"}})));
    EXPECT_FALSE(FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName("MissingArt"));
}

TEST_F(FramedSpriteTest, ChildrenSitRelativeToTheAnchorPoint) {
    writeDescription("Frame");
    Ref<FramedSprite> sprite = FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName("Frame");
    // The anchor is set before the child is added. The child's origin then lies at (160, 240), the
    // middle of the frame, and not at its lower left corner.
    sprite->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    sprite->requestSize(CGSizeMake(100, 100), 2);
    sprite->setPosition(CGPointMake(160, 240));
    scene_->addChild(sprite);
    Ref<CCLayerColor> marker = CCLayerColor::layerWithColor(ccc4(0, 255, 0, 255), 4, 4);
    sprite->addChild(marker, 1);
    frame();
    uint8_t pixel[4];
    // The marker is 4 x 4, so a pixel one step from the anchor point lies inside it.
    Screenshot::readPixel(161, 241, pixel);
    EXPECT_EQ(pixel[1], 255);
    EXPECT_EQ(pixel[0], 0);
    // The frame itself is drawn around it.
    Screenshot::readPixel(125, 205, pixel);
    // The 100 x 100 frame starts at (110, 190), so this pixel is 15 in from its lower left corner,
    // inside the 20 x 20 corner tile and far from the marker.
    EXPECT_NEAR(pixel[0], 200, 8); // textures may be stored with 5 bits a channel
}

} // namespace
