/*
 * Static functions through which the tutorial acts on the current run, its course, its tap areas
 * and the controls. Each run-related call looks up the current run afresh instead of storing it,
 * so it does nothing, or returns a neutral value, when there is no run. Control operations arrive
 * as names and are matched against a fixed table before anything is called.
 */
#include "game/progression/tutorial/TutorialRunHooks.h"

#include <algorithm>

#include "foundation/Log.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/controls/GameControlsManager.h"
#include "game/gameplay/controls/TutorialTapArea.h"
#include "game/gameplay/world/level/CourseGenerator.h"
#include "game/shell/screens/PauseSystem.h"

namespace pello {

namespace {
// PlayerStateBoostEnd of the runner's states.
constexpr int kPlayerStateBoostEnd = 12;

// The operations of the controls switchboard that tutorial data may name.
struct ControlsOperation {
    // Compared with the name in full, including case.
    const char* name;
    void (GameControlsManager::*operation)();
};
// Tutorial data can reach only the operations listed here. A new one needs a row with its name and
// a member function that takes no arguments and returns nothing.
const ControlsOperation kControlsOperations[] = {
    {"enableJump", &GameControlsManager::enableJump},
    {"enableDoubleJump", &GameControlsManager::enableDoubleJump},
    {"enableLift", &GameControlsManager::enableLift},
    {"enableAll", &GameControlsManager::enableAll},
    {"disableAll", &GameControlsManager::disableAll},
};
} // namespace

bool TutorialRunHooks::performControlsOperation(const std::string& name) {
    for (const ControlsOperation& known : kControlsOperations) {
        if (name != known.name) continue;
        (GameControlsManager::sharedGameControlsManager()->*known.operation)();
        return true;
    }
    logLine(LogLevel::Warning, "tutorials: \"%s\" is no controls operation; skipped", name.c_str());
    // An unknown name leaves the controls as they were, and the caller learns of it from the
    // result.
    return false;
}

void TutorialRunHooks::enableAllControls() {
    performControlsOperation("enableAll");
}

namespace {
// The run's tutorial tap area `index`; none outside the tutorial's run.
TutorialTapArea* tutorialTapArea(int index) {
    RunWorld* run = RunWorld::current();
    // The sign is tested before the conversion to an unsigned type. With two tap areas the valid
    // indices are 0 and 1; any other gives null, which the callers treat as nothing to do.
    if (!run || index < 0 || std::size_t(index) >= run->tapAreas().size()) return nullptr;
    // Also gives null for a tap area of another kind, so the fades and arrows apply to tutorial
    // areas only.
    return dynamic_cast<TutorialTapArea*>(run->tapAreas()[std::size_t(index)].get());
}
} // namespace

int TutorialRunHooks::tapAreaCount() {
    RunWorld* run = RunWorld::current();
    return run ? int(run->tapAreas().size()) : 0;
}

void TutorialRunHooks::fadeInTapArea(int index) {
    if (TutorialTapArea* area = tutorialTapArea(index)) area->fadeIn();
}

void TutorialRunHooks::fadeOutTapArea(int index) {
    if (TutorialTapArea* area = tutorialTapArea(index)) area->fadeOut();
}

void TutorialRunHooks::setTapAreaArrowVisible(int index, bool visible) {
    TutorialTapArea* area = tutorialTapArea(index);
    if (!area) return;
    if (visible)
        area->showArrow();
    else
        area->hideArrow();
}

namespace {
CourseGenerator* currentCourse() {
    RunWorld* run = RunWorld::current();
    return run ? run->course() : nullptr;
}
} // namespace

void TutorialRunHooks::createCoinsWithPatternIndex(int pattern, float height) {
    // The conversion drops the fraction, so a height of 120.9 is passed on as 120.
    if (CourseGenerator* course = currentCourse()) course->createCoinsWithPatternIndex(pattern, int(height));
}

void TutorialRunHooks::forceDistanceToSpawnNewCoinsTutorial() {
    if (CourseGenerator* course = currentCourse()) course->forceDistanceToSpawnNewCoinsTutorial();
}

void TutorialRunHooks::signalDynamicTowerCreationAfter(float pixels) {
    // The distance is already in pixels here; the tutorial manager has done the conversion.
    if (CourseGenerator* course = currentCourse()) course->signalDynamicTowerCreationAfterXUnits(pixels);
}

void TutorialRunHooks::startReviveCountdown() {
    if (RunWorld* run = RunWorld::current()) run->startCountTimeToNotifyReviveEndTutorial();
}

bool TutorialRunHooks::playerIsInBoostEnd() {
    RunWorld* run = RunWorld::current();
    RunnerInterface* runner = run ? run->runner() : nullptr;
    // False without a run or a runner, so a caller cannot tell that case from a runner in another
    // state.
    return runner && runner->state() == kPlayerStateBoostEnd;
}

void TutorialRunHooks::startSlowMotion(float factor) {
    if (RunWorld* run = RunWorld::current()) run->startSlowMotion(factor);
}

void TutorialRunHooks::endSlowMotion() {
    if (RunWorld* run = RunWorld::current()) run->endSlowMotion();
}

float TutorialRunHooks::runSeconds(float dt) {
    // Limits a frame to one tick of the run: a frame of three ticks counts as one, a shorter frame
    // counts in full, and a zero or negative step counts as 0. A countdown fed with this never
    // goes backwards.
    return dt > 0 ? std::min(dt, RunWorld::kTickSeconds) : 0.0f;
}

bool TutorialRunHooks::isTimePaused() {
    RunWorld* run = RunWorld::current();
    // Without a run or a pause system the answer is false, so the tutorial's end countdown keeps
    // going in that case.
    return run && run->pauseSystem() && run->pauseSystem()->isTimePaused();
}

} // namespace pello
