// The orrery-demo bundle-sheet scene under a running director: a sheet of the built bundle loads
// without a complaint and every one of its frames shows in its cell; a sheet the bundle lacks is
// named in the log and the scene still shows.
#include "orrery/DirectorTestFixture.h"

#include "foundation/Log.h"
#include "orrery/sprites/CCAnimationCache.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/textures/CCTextureCache.h"

#include <algorithm>

// The scene itself, as orrery-demo shows it.
#include "../tools/orrery-demo/scenes/BundleSheetScene.cpp"
#include "support/LogCapture.h"

#include <cstdlib>
#include <filesystem>

class BundleSheetSceneTest : public DirectorTest {
  protected:
    void SetUp() override {
        bundle_ = std::string(PELLO_BINARY_DIR) + "/bundle";
        if (!std::filesystem::exists(bundle_ + "/MainMenu-ipad.plist"))
            GTEST_SKIP() << "no built bundle at " << bundle_;
        DirectorTest::SetUp();
        Paths::setBundle(bundle_);
        director->setProjection(kCCDirectorProjection2D);
    }
    void TearDown() override {
        if (!director) return; // skipped before anything was set up
        unsetenv("ORRERY_DEMO_SHEET");
        DirectorTest::TearDown();
        CCAnimationCache::purgeSharedAnimationCache();
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        CCTextureCache::purgeSharedTextureCache();
    }

    std::string bundle_;
};

TEST_F(BundleSheetSceneTest, EveryFrameOfTheSheetShowsInItsCell) {
    LogCapture log;
    director->runWithScene(makeBundleSheetScene());
    director->drawScene();
    EXPECT_EQ(log.text(), "") << "the sheet, its frames and the font load without a complaint";

    std::optional<BundleSheet> sheet = loadBundleSheet("MainMenu");
    ASSERT_TRUE(sheet);
    ASSERT_FALSE(sheet->frameNames.empty());
    EXPECT_NE(sheet->plist.find("MainMenu-ipad.plist"), std::string::npos) << "the tablet's own sheet";

    const std::vector<uint8_t> rgb = Screenshot::readRGB(kWidth, kHeight);
    std::filesystem::path folder = std::filesystem::path(PELLO_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    Screenshot::writePNG((folder / "bundle-sheet.png").string(), kWidth, kHeight, rgb);
    auto isBackground = [&](int x, int y) {
        const uint8_t* p = &rgb[(std::size_t(kHeight - 1 - y) * kWidth + std::size_t(x)) * 3];
        return std::abs(p[0] - kBundleSheetBackground.r) <= 4 &&
               std::abs(p[1] - kBundleSheetBackground.g) <= 4 &&
               std::abs(p[2] - kBundleSheetBackground.b) <= 4;
    };

    const CGSize win = director->winSize();
    const BundleSheetGrid grid = bundleSheetGrid(win, sheet->frameNames.size());
    for (std::size_t i = 0; i < sheet->frameNames.size(); ++i) {
        // The frame's part of the cell, above its name.
        const CGPoint centre = bundleSheetFrameCentre(grid, win, i);
        const int halfW = int(grid.cell.width / 2) - 8,
                  halfH = int((grid.cell.height - kBundleSheetLabelHeight) / 2) - 8;
        int drawn = 0, total = 0;
        for (int y = int(centre.y) - halfH; y <= int(centre.y) + halfH; ++y)
            for (int x = int(centre.x) - halfW; x <= int(centre.x) + halfW; ++x, ++total)
                if (!isBackground(x, y)) ++drawn;
        // A thin edge piece (a frame's side, a line) fills little of any cell; it must still show.
        const CCSpriteFrame* frame =
            CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(sheet->frameNames[i]);
        const bool thin = frame && std::min(frame->rect().size.width, frame->rect().size.height) <= 16;
        EXPECT_GT(drawn, thin ? 0 : total / 20)
            << sheet->frameNames[i] << " covers " << drawn << " of " << total << " pixels around ("
            << centre.x << ", " << centre.y << ")";
    }
    EXPECT_TRUE(isBackground(0, 0) || isBackground(kWidth - 1, 0))
        << "the background shows between the frames";
}

TEST_F(BundleSheetSceneTest, ASheetTheBundleLacksIsLoggedAndTheSceneStillShows) {
    setenv("ORRERY_DEMO_SHEET", "NoSuchSheet", 1);
    LogCapture log;
    Ref<CCScene> scene = makeBundleSheetScene();
    ASSERT_TRUE(scene);
    director->runWithScene(scene);
    director->drawScene();
    EXPECT_TRUE(log.contains("no sheet named NoSuchSheet")) << log.text();
    EXPECT_TRUE(log.contains("NoSuchSheet-ipad.plist")) << "the paths tried: " << log.text();
}
