// The built bundle's resources, as the splash loads them with every module of the game present.
#include "game/shell/ResourceTestSupport.h"

#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceGroup.h"
#include "game/shell/utils/ResourceUtils.h"
#include "support/LogCapture.h"

#include <functional>

using namespace pello;

using ResourceManagerTest = ResourceTest;

namespace {
// Counts from 1, so a step that is done at once gives 1. Running out of tries gives -1, which also
// fails the callers' check for more than one step.
int stepsUntilDone(const std::function<bool()>& step, int limit = 100) {
    for (int i = 1; i <= limit; ++i)
        if (step()) return i;
    return -1;
}
} // namespace

// The real bundle, as the splash loads it: the global state, then the menus, one step a frame.
TEST_F(ResourceManagerTest, TheBuiltBundleLoadsStepByStep) {
    std::string bundle = std::string(PELLO_BINARY_DIR) + "/bundle";
    if (!Paths::isDirectory(bundle)) GTEST_SKIP() << "the bundle is not built (ninja bundle)";
    withGL();
    // The bundle path and the device are set before the resource manager is initialised, so that
    // it starts from the real bundle as a tablet.
    Paths::setBundle(bundle);
    useDevice("tablet");
    LogCapture capture;
    Utils::initResourceManager();
    ASSERT_TRUE(resource("GlobalState_IOS"));
    ASSERT_TRUE(resource("Main_Menu"));
    // Global resources are loaded to the end before the menu is asked for, the same order as on
    // the splash.
    int globalSteps = stepsUntilDone([&] { return manager()->loadGlobalResource(); });
    EXPECT_GT(globalSteps, 1) << "spread over several frames";
    int menuSteps = stepsUntilDone([&] { return manager()->changeResource("Main_Menu"); });
    EXPECT_GT(menuSteps, 1);
    EXPECT_EQ(manager()->activeResource(), resource("Main_Menu"));
    auto* menu = dynamic_cast<ResourceGroup*>(resource("Main_Menu"));
    ASSERT_TRUE(menu);
    // Finishing the steps doesn't prove success, so each member is checked for being loaded and
    // for not having failed, with the captured log shown on failure.
    for (const Ref<Resource>& member : menu->resources()) {
        EXPECT_TRUE(member->isLoaded()) << member->name();
        EXPECT_FALSE(member->hasFailed()) << member->name() << "\n" << capture.text();
    }
    auto* sheet = dynamic_cast<ImageResource*>(resource("MainMenu"));
    ASSERT_TRUE(sheet);
    EXPECT_NE(sheet->texture(), ImageResource::placeholderTexture());
    EXPECT_GT(CCSpriteFrameCache::sharedSpriteFrameCache()->frameCount(), 0u);
}
