/*
 * Runs the tutorial as an index into a list of screens. Starting it stores the run, registers the
 * observers and shows screen 0; each tutorial end notification then resets the current screen and
 * starts the next, while a failed screen can jump to another index. Starting the last screen after
 * another also starts a countdown, so the tutorial ends by that clock or by the screen's own
 * completion, whichever comes first. Both ways lead to the same ending, which cancels the
 * countdown, restores the controls and switches to a standard run.
 */
#include "game/progression/tutorial/TutorialManager.h"

#include "foundation/Log.h"
#include "foundation/events/RunLoop.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/WorldNode.h"
#include "game/progression/tutorial/TutorialRunHooks.h"
#include "game/progression/tutorial/TutorialScreen.h"
#include "game/shell/Manager.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/screens/MenuManager.h"
#include "game/shell/utils/BundleUtils.h"
#include "orrery/director/CCScheduler.h"

namespace pello {

namespace {
Ref<Array>& tableForTesting() {
    static Ref<Array> table;
    return table;
}
constexpr int kScreenZ = 1000;
} // namespace

void TutorialManager::setTableForTesting(Ref<Array> table) {
    tableForTesting() = std::move(table);
}

TutorialManager::TutorialManager() = default;

TutorialManager* TutorialManager::allocateSharedInstance() {
    auto* manager = new TutorialManager();
    // The table is read once, here, so a test table has to be set before the shared manager is
    // created.
    manager->readTable();
    manager->isReplaying_ = false;
    manager->finishedTutorial_ = Savegame::sharedSavegame()->showedTutorial();
    return manager;
}

TutorialManager::~TutorialManager() {
    // Comes first because the scheduled countdown and the observers call back into this object.
    // The screens may still hang on a world node, so they are then detached one by one.
    unregisterNotifications();
    for (const Ref<TutorialScreen>& screen : tutorials_)
        if (screen->parent()) screen->removeFromParentAndCleanup(true);
}

void TutorialManager::readTable() {
    Ref<Array> table = tableForTesting();
    if (!table) {
        std::string path = Utils::bundlePathForResource(kTableName, "plist");
        if (path.empty()) {
            logLine(LogLevel::Error,
                    "tutorials: the bundle has no tutorial table; the tutorial has no screens");
            // Leaves the list empty; starting the tutorial handles that case by scheduling the
            // end.
            return;
        }
        table = Decrypt::arrayByDecryptingFile(path, CipherKeys::kTableKey);
        if (!table) {
            logLine(LogLevel::Error, "tutorials: the table cannot be read; the tutorial has no screens");
            return;
        }
    }
    tutorials_ = screensFromTable(table.get());
    if (tutorials_.size() < 2)
        logLine(LogLevel::Warning,
                "tutorials: the table has %zu screens; the tutorial ends when the last completes",
                tutorials_.size());
}

// Entries that are left out close the gap, so indices count only the screens that were kept. With
// entries A, a non-dictionary and B, screen B has index 1, and a jump to 2 is past the table.
std::vector<Ref<TutorialScreen>> TutorialManager::screensFromTable(const Array* table) {
    std::vector<Ref<TutorialScreen>> screens;
    if (!table) return screens;
    for (const Value& value : *table) {
        Dictionary* entry = value.dictionary();
        if (!entry) {
            logLine(LogLevel::Warning, "tutorials: a screen entry is not a dictionary; left out");
            continue;
        }
        screens.push_back(TutorialScreen::screenFromDictionary(entry));
    }
    return screens;
}

TutorialScreen* TutorialManager::screenAt(std::size_t index) const {
    return index < tutorials_.size() ? tutorials_[index].get() : nullptr;
}

TutorialScreen* TutorialManager::currentScreen() const {
    // The sign is checked before the conversion, since a negative index would turn into a huge
    // unsigned one.
    return currentTutorial_ >= 0 ? screenAt(std::size_t(currentTutorial_)) : nullptr;
}

void TutorialManager::startTutorialOnDelegate(RunWorld* run) {
    delegate_ = run;
    // Registered before the first screen starts, so that an end it posts while starting is heard.
    registerForNotifications();
    finishedTutorial_ = false;
    currentTutorial_ = 0;
    if (tutorials_.empty()) {
        // Nothing to teach: the tutorial ends as after a last screen. Not at once: the run that
        // shows it is still coming in, and a switch to the next run would be refused meanwhile.
        logLine(LogLevel::Warning, "tutorials: no screens; ending the tutorial");
        scheduleEnd();
        return;
    }
    // This path sets no countdown, so a table with one screen ends only when that screen
    // completes.
    addTutorial();
}

void TutorialManager::addTutorial() {
    TutorialScreen* screen = currentScreen();
    RunWorld* run = delegate_.get();
    // The run is not held and may be gone; the index then stays as it is and nothing is shown.
    if (!screen || !run || !run->worldNode()) return;
    // A jump can return to a screen that still has a parent, and a node must leave its old parent
    // before it is added again.
    if (screen->parent()) screen->removeFromParentAndCleanup(true);
    run->worldNode()->addChild(screen, kScreenZ);
    screen->start();
}

void TutorialManager::registerForNotifications() {
    NotificationCenter* center = NotificationCenter::defaultCenter();
    // Removing first makes a second start harmless: without it, one end notification would advance
    // two screens.
    center->removeObserver(this);
    center->addObserver(this, events::tutorialEnd, [this](const Notification&) { nextTutorial(); });
    center->addObserver(this, events::BREAK_DYNAMIC_TOWER,
                        [this](const Notification& n) { createNextDynamicTower(n); });
    center->addObserver(this, events::DIE_ANY, [this](const Notification&) { playerDied(); });
}

void TutorialManager::cancelEnd() {
    RunLoop::main()->cancelPerforms(this);
    if (endScheduled_) CCScheduler::sharedScheduler()->unscheduleSelector("countTimeToEnd:", this);
    endScheduled_ = false;
}

void TutorialManager::unregisterNotifications() {
    cancelEnd();
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void TutorialManager::scheduleEnd() {
    // A countdown already under way is dropped, so each call starts again from the full five
    // seconds.
    cancelEnd();
    // Counted in frames of the run rather than on the wall clock: a paused run does not end its
    // tutorial behind the pause screen, and a run at a fixed step ends it on the same tick.
    timeToEnd_ = kEndDelaySeconds;
    endScheduled_ = true;
    CCScheduler::sharedScheduler()->scheduleSelector(
        SEL_SCHEDULE(this, "countTimeToEnd:", [this](float dt) { countTimeToEnd(dt); }), this, 0, false);
}

void TutorialManager::countTimeToEnd(float dt) {
    // A paused frame takes nothing off the remaining time. Otherwise a frame counts for one tick
    // of the run at most, so a long stall cannot use up the countdown at once.
    if (TutorialRunHooks::isTimePaused()) return;
    timeToEnd_ -= TutorialRunHooks::runSeconds(dt);
    if (timeToEnd_ <= 0) endTutorial();
}

void TutorialManager::startScreen(int index) {
    currentTutorial_ = index;
    addTutorial();
    // Cannot match on an empty table, because both callers check the index against the number of
    // screens first.
    if (std::size_t(index) == tutorials_.size() - 1) {
        if (TutorialScreen* last = currentScreen()) last->setupTextAsLastTutorial();
        scheduleEnd();
    }
}

void TutorialManager::nextTutorial() {
    int count = int(tutorials_.size());
    // With no valid current screen there is nothing to advance, so the manager stops listening.
    if (currentTutorial_ < 0 || currentTutorial_ >= count) {
        NotificationCenter::defaultCenter()->removeObserver(this);
        return;
    }
    // Must run before the index moves on, while the current screen is still the one that finished.
    if (TutorialScreen* screen = currentScreen()) screen->resetWhenDone();
    if (currentTutorial_ + 1 >= count) {
        // The last screen completed before its timed end (or the table has one screen): end now.
        endTutorial();
        return;
    }
    startScreen(currentTutorial_ + 1);
}

void TutorialManager::changeToOtherTutorial() {
    TutorialScreen* screen = currentScreen();
    if (!screen) return;
    // The value -1 means that the screen has no jump and is passed over silently; other values
    // outside the table are logged. In each of these cases the current screen carries on.
    int jump = screen->onFailJumpToTutorial();
    if (jump < 0 || jump >= int(tutorials_.size())) {
        if (jump != -1)
            logLine(LogLevel::Warning, "tutorials: screen %d jumps to %d, past the table; ignored",
                    currentTutorial_, jump);
        return;
    }
    screen->resetWhenDone();
    startScreen(jump);
}

void TutorialManager::endTutorial() {
    // Stops the countdown first, so an end reached by completing the last screen is not followed
    // by a second, timed one.
    cancelEnd();
    NotificationCenter::defaultCenter()->post(events::FINISHED_TUTORIAL);
    if (TutorialScreen* screen = currentScreen()) screen->reset();
    finishedTutorial_ = true;
    isReplaying_ = false;
    TutorialRunHooks::enableAllControls();
    if (MenuManager* menus = Manager::sharedManager()->menuManager())
        menus->switchToPlayMenuFromURL("standard.plist");
    // Done last, after the switch to the next run, so a later end or death notification no longer
    // reaches this manager.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void TutorialManager::createNextDynamicTower(const Notification& notification) {
    // A notification without user info, or without the key, gives a gap of 0. The gap is in course
    // units, converted to pixels by the device scale and the pixels per unit.
    float units = notification.userInfo ? notification.userInfo->floatForKey("gapToNextTower", 0) : 0.0f;
    TutorialRunHooks::signalDynamicTowerCreationAfter(units * deviceScale * RunWorld::kUnitPixels);
}

void TutorialManager::playerDied() {
    TutorialRunHooks::startReviveCountdown();
}

void TutorialManager::reset() {
    // Leaves the manager idle with no observers, so the tutorial has to be started again to
    // continue. The finished and replaying flags keep their values.
    unregisterNotifications();
    for (const Ref<TutorialScreen>& screen : tutorials_) {
        screen->reset();
        if (screen->parent()) screen->removeFromParentAndCleanup(true);
    }
    currentTutorial_ = 0;
}

} // namespace pello
