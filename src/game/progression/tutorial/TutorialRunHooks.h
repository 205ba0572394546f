#pragma once
// What the tutorial asks of the current run and its controls, in one place: the screens and the
// manager name operations here instead of reaching into the run's parts themselves.
#include <string>

namespace pello {

class TutorialRunHooks {
  public:
    // The named operation of the controls switchboard ("enableJump", "enableDoubleJump",
    // "enableLift", "enableAll", "disableAll", ...). An unknown name is logged and skipped.
    static bool performControlsOperation(const std::string& name);
    static void enableAllControls();
    // Tap area `index` (0 left, 1 right) of the run: fade in/out and its arrow.
    static void fadeInTapArea(int index);
    static void fadeOutTapArea(int index);
    static void setTapAreaArrowVisible(int index, bool visible);
    static int tapAreaCount();
    // The run lays out the coin pattern once its previous coins have scrolled far enough.
    static void createCoinsWithPatternIndex(int pattern, float height);
    static void forceDistanceToSpawnNewCoinsTutorial();
    // One dynamic tower `pixels` beyond the last tower.
    static void signalDynamicTowerCreationAfter(float pixels);
    // The revive count-down after a tutorial death.
    static void startReviveCountdown();
    static bool playerIsInBoostEnd();
    static void startSlowMotion(float factor);
    static void endSlowMotion();
    static bool isTimePaused();
    // The run's time in a frame of `dt` seconds: at most one tick, as the run itself plays. A long
    // frame (the one that built the run, a stall) is no time the player saw the tutorial's texts.
    static float runSeconds(float dt);
};

} // namespace pello
