#include "game/progression/ProgressionRunHooks.h"

#include "game/gameplay/RunWorld.h"
#include "game/gameplay/world/coins/Coin.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/gameplay/world/level/CourseGenerator.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/tutorial/DangerTutorial.h"
#include "game/progression/tutorial/TutorialManager.h"
#include "game/shell/data/Savegame.h"

namespace pello {

bool ProgressionRunHooks::tutorialIsDue() {
    if (Savegame::sharedSavegame()->showedTutorial()) return false;
    if (!TutorialManager::isInitialized()) return true;
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    // A finished tutorial switches to a standard run before its own run is torn down.
    return !tutorial->finishedTutorial() || tutorial->isReplaying();
}

namespace {
// The run's effects lie at the player's z; a warning lies just below.
constexpr int kPlayerZ = 100000;

// The first clusters a player meets carry a warning, while the savegame has explanations left.
void createHazardTutorial(Coin* mother) {
    RunWorld* run = RunWorld::current();
    Savegame* savegame = Savegame::sharedSavegame();
    if (!run || !mother || savegame->numberOfTimesLeftToExplainHazard() == 0) return;
    savegame->setNumberOfTimesLeftToExplainHazard(savegame->numberOfTimesLeftToExplainHazard() - 1);
    CCNode* front = run->frontLayer();
    if (!front) return;
    front->addChild(DangerTutorial::tutorialWithEntityToFollow(mother), kPlayerZ - 1);
}

// The same for the first live electrified tiles, with their own count.
void createETTutorial(CCNode* tile) {
    RunWorld* run = RunWorld::current();
    Savegame* savegame = Savegame::sharedSavegame();
    if (!run || !tile || savegame->numberOfTimesLeftToExplainET() == 0) return;
    savegame->setNumberOfTimesLeftToExplainET(savegame->numberOfTimesLeftToExplainET() - 1);
    CCNode* front = run->frontLayer();
    if (!front) return;
    front->addChild(DangerTutorial::tutorialWithEntityToFollow(tile), kPlayerZ - 1);
}
} // namespace

void ProgressionRunHooks::runDidReset(GameLayerInterface* layer) {
    auto* run = dynamic_cast<RunWorld*>(layer);
    if (!run) return;
    if (CourseGenerator* course = run->course()) {
        course->towerMaker().createHazardTutorial = createHazardTutorial;
        course->towerMaker().createETTutorial = createETTutorial;
    }
    if (tutorialIsDue()) {
        TutorialManager::sharedTutorialManager()->startTutorialOnDelegate(run);
    } else {
        MissionManager::sharedMissionManager()->processActiveMissionsForGameStart();
    }
}

void ProgressionRunHooks::runWillTearDown(GameLayerInterface*) {
    Savegame* savegame = Savegame::sharedSavegame();
    if (savegame->showedTutorial() || !TutorialManager::isInitialized()) return;
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    if (tutorial->finishedTutorial() || tutorial->isReplaying()) {
        savegame->setShowedTutorial(true);
        savegame->writeSavegameInfo();
    }
}

} // namespace pello
