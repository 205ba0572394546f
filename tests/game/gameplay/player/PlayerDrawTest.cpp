// The runner drawn: its animation with its suit's texture, standing on a slab and mid-jump.
#include "RunnerTestSupport.h"

#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/hud/GameHUD.h"
#include "platform/window/Screenshot.h"

#include <cstdlib>

using namespace runner_test;
using namespace pello;

namespace {
// The highest row (from the top, 0) with a pixel that is not the black background; -1 for none.
int topmostDrawnRow(const std::vector<uint8_t>& rgb, int width, int height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &rgb[3 * (y * width + x)];
            if (p[0] > 24 || p[1] > 24 || p[2] > 24) return y;
        }
    return -1;
}
} // namespace

class PlayerDrawTest : public RunnerTest {};

TEST_F(PlayerDrawTest, TheRunnerIsDrawnAndRisesWhenItJumps) {
    ResourceManager* resources = ResourceManager::sharedResourceManager();
    resources->createResources("CommonGame-Resources");
    Ref<Player> runner = makeRef<Player>();
    ASSERT_TRUE(runner->initWithWorld(run->world(), CGPointMake(60, 80), run.get()));
    run->setPlayer(runner.get());
    Ref<FakeLift> ground = FakeLift::make(run->world(), CGPointMake(-200, 55), CGSizeMake(4000, 25));
    // Only the runner is measured: the HUD's distance would be the topmost drawing.
    if (run->hud()) run->hud()->setVisible(false);
    director->runWithScene(static_cast<CCScene*>(run->parent()));
    for (int i = 0; i < 20; ++i) {
        run->tick(GameLayer::kTickSeconds);
        frame();
    }
    runner->changePlayerStateTo(PlayerStateRun);
    frame();
    std::vector<uint8_t> standing = Screenshot::readRGB(kWidth, kHeight);
    int standingTop = topmostDrawnRow(standing, kWidth, kHeight);
    ASSERT_GE(standingTop, 0) << "the runner is drawn";

    runner->jump();
    for (int i = 0; i < 12; ++i) {
        run->tick(GameLayer::kTickSeconds);
        frame();
    }
    std::vector<uint8_t> jumping = Screenshot::readRGB(kWidth, kHeight);
    int jumpingTop = topmostDrawnRow(jumping, kWidth, kHeight);
    ASSERT_GE(jumpingTop, 0);
    EXPECT_LT(jumpingTop, standingTop - 40) << "mid-jump the runner is drawn higher";
    // Set PELLO_RUNNER_SHOT to a folder to look at the two frames.
    if (const char* folder = std::getenv("PELLO_RUNNER_SHOT")) {
        Screenshot::writePNG(std::string(folder) + "/runner-standing.png", kWidth, kHeight, standing);
        Screenshot::writePNG(std::string(folder) + "/runner-jumping.png", kWidth, kHeight, jumping);
    }
    ground->prepareDeletion();
}
