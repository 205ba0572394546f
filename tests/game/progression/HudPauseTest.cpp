// The HUD's pause button opens the progression's pause screen, which the HUD asks the service
// table for, and is refused once the end screen is asked for.
#include "game/gameplay/hud/HudTestSupport.h"

#include "game/progression/PauseLayer.h"
#include "game/shell/GameServices.h"
#include "game/ui/buttons/ExternalSpriteButtonMenuItem.h"
#include "orrery/nodes/CCLayerColor.h"

using namespace pello;
using namespace hudtest;

namespace {

class GameHUDTest : public HudTest {};

TEST_F(GameHUDTest, PauseAsksTheServiceTableAndIsRefusedOnceTheEndScreenIsAskedFor) {
    ASSERT_TRUE(GameServices::shared().pauseLayer.isProvided()) << "the game's pause screen is in the table";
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
        if (dynamic_cast<PauseLayer*>(child)) screen = dynamic_cast<CCLayerColor*>(child);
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
