// The short-balance box and the mission banner on every screen: each nine-slice frame is drawn
// exactly over its own box and stays on the screen, on single- and double-density screens alike.
// The pictures are saved beside the build as framed-boxes-DEVICE.png.
#include "../MenuTestSupport.h"

#include "game/progression/bank/ShortBalanceOffer.h"
#include "game/progression/missions/MissionPopup.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/frames/FramedSprite.h"
#include "game/ui/messagebox/MessageBox.h"
#include "orrery/textures/CCTextureAtlas.h"

#include <algorithm>

namespace {

class FramedBoxesOnDevicesTest : public MenuTest {
  protected:
    // Where the frame's quads land in the world.
    static CGRect drawnRect(FramedSprite* frame) {
        CCTextureAtlas* atlas = frame->atlas();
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
        return CGRectApplyAffineTransform(CGRectMake(left, bottom, right - left, top - bottom),
                                          frame->nodeToWorldTransform());
    }
    // Where its box says it is.
    static CGRect boxRect(CCNode* node) {
        CGRect box = CGRectMake(0, 0, node->contentSize().width, node->contentSize().height);
        return CGRectApplyAffineTransform(box, node->nodeToWorldTransform());
    }
};

TEST_F(FramedBoxesOnDevicesTest, FramesCoverTheirBoxesOnEveryScreen) {
    for (const char* device : {"tablet", "phone-retina", "phone", "phone-tall"}) {
        SCOPED_TRACE(device);
        useWindowOf(device);
        CCScene* stage = makeHost()->parentScene();
        const CGSize win = Utils::winSize();
        Ref<ShortBalanceOffer> offer = makeRef<ShortBalanceOffer>(750, 318);
        Ref<MessageBox> box = offer->makeBox();
        ASSERT_TRUE(box && box->bg());
        stage->addChild(box, MessageBox::kZOrder);
        // The banner as it stands once risen.
        Ref<MissionPopup> banner = MissionPopup::popupWithMissionManager(nullptr);
        ASSERT_TRUE(banner->frame());
        banner->setName("Double jumped 10 times!");
        banner->setPosition(CGPointMake(win.width / 2, 0));
        stage->addChild(banner, MessageBox::kZOrder);
        seconds(1);
        const std::pair<const char*, FramedSprite*> frames[] = {{"the box", box->bg()},
                                                                {"the banner", banner->frame()}};
        for (const auto& [what, frame] : frames) {
            SCOPED_TRACE(what);
            ASSERT_GT(frame->atlas()->totalQuads(), 0u);
            CGRect drawn = drawnRect(frame), own = boxRect(frame);
            // The frame moves by under two points so that an odd size lands on whole pixels.
            EXPECT_NEAR(drawn.origin.x, own.origin.x, 2);
            EXPECT_NEAR(drawn.origin.y, own.origin.y, 2);
            EXPECT_NEAR(drawn.size.width, own.size.width, 1);
            EXPECT_NEAR(drawn.size.height, own.size.height, 1);
            EXPECT_GE(drawn.origin.x, 0);
            EXPECT_LE(drawn.origin.x + drawn.size.width, win.width);
            EXPECT_GE(drawn.origin.y, -2);
            EXPECT_LE(drawn.origin.y + drawn.size.height, win.height);
        }
        // The banner's frame is its own box: its text sits halfway up the frame.
        EXPECT_NEAR(boxRect(banner->frame()).size.height, boxRect(banner).size.height, 1);
        shootWindow(std::string("framed-boxes-") + device);
        box->removeFromParentAndCleanup(true);
        banner->removeFromParentAndCleanup(true);
    }
}

} // namespace
