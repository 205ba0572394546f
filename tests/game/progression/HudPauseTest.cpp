// The HUD's pause button opens the progression's pause screen, which the HUD makes by its
// registered name, and is refused once the end screen is asked for.
#include "game/gameplay/hud/HudTestSupport.h"

#include "foundation/objects/ClassRegistry.h"
#include "game/ui/buttons/ExternalSpriteButtonMenuItem.h"
#include "orrery/nodes/CCLayerColor.h"

using namespace pello;
using namespace hudtest;

namespace {

class GameHUDTest : public HudTest {};

TEST_F(GameHUDTest, PauseAsksThePauseRegistryAndIsRefusedOnceTheEndScreenIsAskedFor) {
    ASSERT_TRUE(ClassRegistry::shared().hasClass(GameHUD::kPauseName))
        << "the game's pause screen is registered";
    GameLayer* run = startRun();
    GameHUD* hud = run->hud();
    PauseSystem* pauses = run->pauseSystem();

    // What the pause button's click calls.
    hud->buttonClicked(hud->pauseButton());
    EXPECT_TRUE(pauses->isPauseIdActive("PauseLayer"));
    EXPECT_TRUE(pauses->isInputPaused());
    EXPECT_TRUE(pauses->isTimePaused());
    EXPECT_FALSE(pauses->isLoopedSoundsPaused());
    EXPECT_EQ(countSound("play clickIn"), 1);
    EXPECT_FALSE(hud->pauseButton()->isEnabled());
    CCLayerColor* screen = nullptr;
    for (Object* child : *hud->children())
        if (ClassRegistry::shared().isKindOf(child, GameHUD::kPauseName))
            screen = dynamic_cast<CCLayerColor*>(child);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->zOrder(), GameHUD::kPauseLayerZ);
    EXPECT_EQ(screen->opacity(), 220);
    EXPECT_EQ(screen->color().r, 0);

    pauses->unpause("PauseLayer");
    EXPECT_TRUE(hud->pauseButton()->isEnabled()) << "the end of the pause enables the button";
    hud->removeChild(screen, true);

    run->levelFailed();
    ASSERT_FALSE(run->canPauseGame());
    sounds.clear();
    hud->pauseGame();
    EXPECT_FALSE(pauses->isPauseIdActive("PauseLayer"));
    EXPECT_TRUE(sounds.empty());
}

} // namespace
