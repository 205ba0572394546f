/*
 * Plays one tutorial screen as a state machine: a dictionary entry supplies the texts, event
 * names, controls and limits, and notifications or elapsed run time move the screen on. start()
 * enters the first state and schedules update(), which advances on time, while the observers
 * advance on events. Both go through changeStateTo, which does the entry work of a state and
 * restarts timePassed_. A failure passes through Failing and Restarting, then back to Entering, or
 * on to Completing when the entry names another tutorial. Labels and backgrounds fade out after
 * the screen lets go of them, and update() resets a completed screen once those fades are over.
 */
#include "game/progression/tutorial/TutorialScreen.h"

#include <algorithm>

#include "foundation/Log.h"
#include "foundation/TextTemplate.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/progression/tutorial/TutorialManager.h"
#include "game/progression/tutorial/TutorialRunHooks.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/actions/CCActionAppearance.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/text/CCLabelTTF.h"

namespace pello {

namespace {
// An empty text counts as missing, so the rest of the class tests only for an absent optional.
std::optional<std::string> stringEntry(const Dictionary* entry, const char* key) {
    const std::string* text = entry->valueForKey(key).string();
    if (!text || text->empty()) return std::nullopt;
    return *text;
}

// A value of another type, such as a number written as a string, gives the fallback instead of
// being converted.
int intEntry(const Dictionary* entry, const char* key, int fallback) {
    const Value& value = entry->valueForKey(key);
    return value.isNumber() ? value.intValue(fallback) : fallback;
}

std::string localized(const std::optional<std::string>& key) {
    if (!key) return "";
    return LocalizationManager::sharedLocalizationManager()->textForKey(*key);
}
} // namespace

Ref<TutorialScreen> TutorialScreen::screenFromDictionary(Dictionary* entry) {
    Ref<TutorialScreen> screen = makeRef<TutorialScreen>();
    screen->initFromDictionary(entry);
    return screen;
}

// The table is indexed by the state's value, so its order must follow the State enum; a new state
// needs a name at the same position.
const char* TutorialScreen::stateToString(int state) {
    static const char* const names[] = {"kTutorialBeginning",  "kTutorialEntering",   "kTutorialRunning",
                                        "kTutorialCounting",   "kTutorialFailing",    "kTutorialChangingStep",
                                        "kTutorialRestarting", "kTutorialCompleting", "kTutorialComplete"};
    if (state < 0 || state > kTutorialComplete) return "UNKNOWN STATE!!!";
    return names[state];
}

TutorialScreen::~TutorialScreen() {
    // The observer blocks capture this screen as a plain pointer, so none may stay registered
    // after it is gone.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

void TutorialScreen::initFromDictionary(Dictionary* entry) {
    enterMsgId_ = stringEntry(entry, "enterMsg");
    runningMsgId_ = stringEntry(entry, "runningMsg");
    countMsgId_ = stringEntry(entry, "countMsg");
    failMsgId_ = stringEntry(entry, "failMsg");
    retryMsgId_ = stringEntry(entry, "retryMsg");
    stepMsgId_ = stringEntry(entry, "stepMsg");
    leaveMsgId_ = stringEntry(entry, "leaveMsg");
    setupEvent_ = stringEntry(entry, "setupEvent");
    setupDictionary_ = entry->dictionaryForKey("setupDictionary");
    startEvent_ = stringEntry(entry, "startEvent");
    completeEvent_ = stringEntry(entry, "completeEvent");
    completeEvent1_ = stringEntry(entry, "completeEvent1");
    failEvent_ = stringEntry(entry, "failEvent");
    restartEvent_ = stringEntry(entry, "restartEvent");
    nextStepEvent_ = stringEntry(entry, "nextStepEvent");
    endStepEvent_ = stringEntry(entry, "endStepEvent");
    controlsSelector_ = stringEntry(entry, "controlsSelector");
    stepControlsSelector_ = stringEntry(entry, "stepControlsSelector");
    // For the integer entries -1 means not set, because 0 is a valid tap area and a valid number.
    buttonId_ = intEntry(entry, "buttonId", -1);
    stepButtonId_ = intEntry(entry, "stepButtonId", -1);
    stepButtonIdWithArrow_ = intEntry(entry, "stepButtonIdWithArrow", -1);
    shouldShowArrow_ = entry->boolForKey("showArrow", false);
    totalEventsToComplete_ = intEntry(entry, "numberOfEvents", -1);
    // Zero means no time limit; update() and prepareTimedTutorial compare with exactly this value.
    timed_ = entry->valueForKey("timed").isNumber() ? entry->floatForKey("timed", 0) : 0.0f;
    coinPatternId_ = intEntry(entry, "coinPatternId", -1);
    coinHeight_ = entry->valueForKey("coinHeight").isNumber() ? entry->floatForKey("coinHeight", -1) : -1.0f;
    onFailJumpToTutorial_ = intEntry(entry, "onFailJumpToTutorial", -1);
    shouldSpawnCoinsAtEnd_ = entry->boolForKey("spawnCoinOnLeave", false);
    if (!enterMsgId_)
        logLine(LogLevel::Warning, "tutorials: a screen has no \"enterMsg\"; it enters without a text");
    numEventsCompleted_ = 0;
    reminding_ = lastTutorialText_ = waitingForFade_ = changedStep_ = failed_ = false;
    // Remembered before any slow motion lowers it; endStep and restoreMusicVolume go back to this
    // volume.
    volume_ = SoundUtils::sharedSoundUtils()->backgroundMusicVolume();
}

void TutorialScreen::start() {
    started_ = false;
    changeStateTo(kTutorialBeginning);
}

// An entry may leave out any event, so an absent name registers nothing and callers need no check
// of their own.
void TutorialScreen::observe(const std::optional<std::string>& name,
                             void (TutorialScreen::*handler)(const Notification&)) {
    if (!name) return;
    NotificationCenter::defaultCenter()->addObserver(
        this, *name, [this, handler](const Notification& n) { (this->*handler)(n); });
}

void TutorialScreen::registerForNotifications() {
    // Everything is dropped first, so starting the same screen again does not handle each
    // notification twice. This also drops the step observers, which Entering registers again.
    NotificationCenter::defaultCenter()->removeObserver(this);
    observe(completeEvent_, &TutorialScreen::checkCompletion);
    // With both names equal, a second observer would count every notification twice.
    if (completeEvent1_ != completeEvent_) observe(completeEvent1_, &TutorialScreen::checkCompletion);
    observe(startEvent_, &TutorialScreen::onStart);
    observe(failEvent_, &TutorialScreen::onFail);
    observe(restartEvent_, &TutorialScreen::onRestart);
}

void TutorialScreen::registerForStepNotifications() {
    observe(nextStepEvent_, &TutorialScreen::onNextStep);
    observe(endStepEvent_, &TutorialScreen::onEndStep);
}

void TutorialScreen::unregisterStepNotifications() {
    NotificationCenter* center = NotificationCenter::defaultCenter();
    if (nextStepEvent_) center->removeObserver(this, *nextStepEvent_);
    if (endStepEvent_) center->removeObserver(this, *endStepEvent_);
}

void TutorialScreen::hideButtonArrow() {
    if (buttonId_ == 0 || buttonId_ == 1) TutorialRunHooks::setTapAreaArrowVisible(buttonId_, false);
}

void TutorialScreen::changeStateTo(int state) {
    switch (state) {
    case kTutorialBeginning:
        // Beginning lasts until the next update(), which moves on to Entering; the setup event and
        // the first text therefore come a frame after start().
        scheduleUpdate();
        checkButtonState();
        setupControlls();
        registerForNotifications();
        break;
    case kTutorialEntering:
        // Cleared on every new attempt, so a screen that failed once and then succeeded ends with
        // the normal "tutorialEnd".
        failed_ = false;
        initStepState();
        numEventsCompleted_ = 0;
        // Posted before started_ is set below, so a start event that the setup itself brings about
        // does not count for this attempt.
        if (setupEvent_) NotificationCenter::defaultCenter()->post(*setupEvent_, nullptr, setupDictionary_);
        showTextWithId(enterMsgId_);
        // The attempt starts with its own course: a start event heard before it (a landing while
        // the previous screen ended or the retry text showed) does not start it.
        started_ = !startEvent_;
        prepareTimedTutorial();
        break;
    case kTutorialRunning:
        // Back from the step, the running text no longer holds: the step's text stays.
        if (runningMsgId_ && !changedStep_) showTextWithId(runningMsgId_);
        break;
    case kTutorialCounting:
        showCountTextWithId(countMsgId_, true);
        hideButtonArrow();
        break;
    case kTutorialFailing:
        // Events between the failure and the next attempt must not count towards completion.
        started_ = false;
        failed_ = true;
        showTextWithId(failMsgId_);
        // The failure may come in the middle of a step, whose slow motion and lowered music would
        // otherwise last into the retry.
        TutorialRunHooks::endSlowMotion();
        restoreMusicVolume(false);
        break;
    case kTutorialChangingStep:
        changedStep_ = true;
        // Without a step text the one already on screen stays.
        if (stepMsgId_) showTextWithId(stepMsgId_);
        checkStepButtonState();
        setupStepControlls();
        break;
    case kTutorialRestarting:
        // The step may have replaced the tap areas and controls, so the screen's own are set up
        // again below.
        clearStepState();
        checkButtonState();
        setupControlls();
        started_ = false;
        showTextWithId(retryMsgId_);
        break;
    case kTutorialCompleting:
        hideText();
        hideBackground();
        hideButtonArrow();
        break;
    case kTutorialComplete:
        // For example, with onFailJumpToTutorial 3 a failure goes Failing, Restarting, Completing,
        // Complete without passing Entering; failed_ is still true here and the manager changes
        // tutorial instead of hearing "tutorialEnd".
        if (onFailJumpToTutorial_ != -1 && failed_) {
            TutorialManager::sharedTutorialManager()->changeToOtherTutorial();
        } else {
            NotificationCenter::defaultCenter()->post(events::tutorialEnd);
        }
        break;
    default:
        break;
    }
    // The waits in update() count from the last state change. state_ is stored after the entry
    // work, so whatever that work calls still reads the state being left.
    timePassed_ = 0;
    state_ = state;
}

void TutorialScreen::update(float dt) {
    timePassed_ += TutorialRunHooks::runSeconds(dt);
    switch (state_) {
    case kTutorialBeginning:
        changeStateTo(kTutorialEntering);
        break;
    case kTutorialEntering:
        // A timed screen is not moved on from here by waiting: countTimeToTimeout completes it
        // when its time is up.
        if (timed_ == 0) {
            if (countMsgId_) {
                if (timePassed_ > kWaitSeconds) changeStateTo(kTutorialCounting);
            } else if (started_ && (timePassed_ > kWaitSeconds || startEvent_)) {
                changeStateTo(kTutorialRunning);
            }
        }
        // Asked for on every frame: the run itself decides when its earlier coins are far enough
        // away for the next pattern.
        if (coinPatternId_ != -1 && completeEvent_ == events::COLLECT_COIN) layOutCoins();
        break;
    case kTutorialCounting:
        if (coinPatternId_ == -1) break;
        layOutCoins();
        // After 5 seconds without a counted event the enter text comes back for 2.5 seconds, then
        // the count text returns. A counted event sets timePassed_ to zero and so puts the
        // reminder off.
        if (!reminding_ && timePassed_ > kReminderSeconds) {
            showTextWithId(enterMsgId_);
            reminding_ = true;
            timePassed_ = 0;
        }
        if (reminding_ && timePassed_ > kWaitSeconds) {
            timePassed_ = 0;
            showCountTextWithId(countMsgId_, true);
            reminding_ = false;
        }
        break;
    case kTutorialFailing:
        // With a restart event the screen waits for that event alone, however long it takes.
        if (timePassed_ > kWaitSeconds && !restartEvent_) retry();
        break;
    case kTutorialRestarting:
        // Without a retry text there is nothing to read, so the next frame goes on at once.
        if (timePassed_ > kWaitSeconds || !retryMsgId_)
            changeStateTo(onFailJumpToTutorial_ == -1 ? kTutorialEntering : kTutorialCompleting);
        break;
    case kTutorialCompleting:
        changeStateTo(kTutorialComplete);
        if (coinPatternId_ != -1) layOutCoins();
        break;
    case kTutorialComplete:
        // Resetting removes the children, so it waits until the text and its background have faded
        // out.
        if (!waitingForFade_) reset();
        break;
    default:
        break;
    }
}

void TutorialScreen::layOutCoins() {
    TutorialRunHooks::createCoinsWithPatternIndex(coinPatternId_, coinHeight_);
}

// Counts one completion event and finishes the screen when the total is reached. With
// numberOfEvents 3, the first two events of a counting screen refresh its text and the third moves
// it to Completing. With the default of -1 the first counted event is enough.
void TutorialScreen::checkCompletion(const Notification& notification) {
    // Two completion events must alternate, beginning with completeEvent_: an even count expects
    // the first and an odd count the second. With a total of 2, the first event raises the count
    // to 1 and only completeEvent1_ then raises it to 2; one out of turn is ignored.
    if (completeEvent1_) {
        const std::optional<std::string>& expected =
            numEventsCompleted_ % 2 == 0 ? completeEvent_ : completeEvent1_;
        if (notification.name != expected) return;
    }
    // A screen with a step asks for it: done without the step, the screen has failed and asks
    // again. (Its step events cannot be counted: leaving a step stops observing their names.)
    if (nextStepEvent_ && !changedStep_) {
        failAndRetry();
        return;
    }
    // Events from before the start event, or from an attempt that has failed, do not count.
    if (!started_) return;
    numEventsCompleted_ += 1;
    if (numEventsCompleted_ >= totalEventsToComplete_) {
        // Further events while the screen is ending must not complete it a second time.
        if (state_ != kTutorialCompleting && state_ != kTutorialComplete) {
            if (shouldSpawnCoinsAtEnd_) TutorialRunHooks::forceDistanceToSpawnNewCoinsTutorial();
            changeStateTo(kTutorialCompleting);
            numEventsCompleted_ = 0;
        }
    } else if (state_ == kTutorialCounting) {
        showCountTextWithId(countMsgId_);
        timePassed_ = 0;
    }
}

void TutorialScreen::failAndRetry() {
    // A second failure while the first is shown would restart the wait and fade the text in again.
    if (state_ != kTutorialFailing) changeStateTo(kTutorialFailing);
}

void TutorialScreen::retry() {
    // The restart event may repeat while the retry text shows; the wait for the next attempt must
    // not begin again.
    if (state_ == kTutorialRestarting) return;
    if (TutorialRunHooks::playerIsInBoostEnd())
        NotificationCenter::defaultCenter()->post(events::PLAYER_DIED_TUTORIAL);
    changeStateTo(kTutorialRestarting);
}

void TutorialScreen::changeStep() {
    // A failing screen starts again (and lays out its course anew) before it teaches the step: a
    // step taken while it fails would leave it running an attempt that has already ended.
    if (state_ >= kTutorialFailing || changedStep_) return;
    // The step is taken once per attempt; initStepState observes the event again when the next
    // attempt enters.
    if (nextStepEvent_) NotificationCenter::defaultCenter()->removeObserver(this, *nextStepEvent_);
    // The step reached starts the attempt's counting: its runner may not have landed since the
    // attempt began (it stood on its tower through the retry text) and its jump may take it
    // straight onto the next tower.
    started_ = true;
    SoundUtils* sound = SoundUtils::sharedSoundUtils();
    // The id is kept so that endStep can cut the sound off if the step is over before it has
    // played out.
    soundId_ = sound->playEffect("slowMotionInit");
    if (sound->musicEnabled()) sound->setBackgroundMusicVolume(kSlowMotionMusicVolume);
    TutorialRunHooks::startSlowMotion(kSlowMotionFactor);
    changeStateTo(kTutorialChangingStep);
}

void TutorialScreen::endStep() {
    // The end event may also arrive when no step is running; there is then no slow motion to end
    // and no state to leave.
    if (state_ != kTutorialChangingStep) return;
    SoundUtils* sound = SoundUtils::sharedSoundUtils();
    if (soundId_ != 0) sound->stopEffect(soundId_);
    soundId_ = 0;
    sound->playEffect("slowMotionEnd");
    TutorialRunHooks::endSlowMotion();
    if (sound->musicEnabled()) sound->setBackgroundMusicVolume(volume_);
    // changedStep_ stays true, so Running keeps the step's text and checkCompletion accepts the
    // completion event.
    changeStateTo(kTutorialRunning);
    if (endStepEvent_) NotificationCenter::defaultCenter()->removeObserver(this, *endStepEvent_);
}

void TutorialScreen::initStepState() {
    changedStep_ = false;
    // Names are removed before they are added, so repeated attempts leave one observer for each
    // step event.
    unregisterStepNotifications();
    registerForStepNotifications();
}

void TutorialScreen::clearStepState() {
    changedStep_ = false;
    TutorialRunHooks::endSlowMotion();
    restoreMusicVolume(true);
    unregisterStepNotifications();
}

void TutorialScreen::restoreMusicVolume(bool unlessChangingMusic) {
    SoundUtils* sound = SoundUtils::sharedSoundUtils();
    if (!sound->musicEnabled()) return;
    // A change of music in progress is left alone when the caller asks for it, as clearStepState
    // does; Failing sets the volume regardless.
    if (unlessChangingMusic && sound->isChangingMusic()) return;
    sound->setBackgroundMusicVolume(volume_);
}

// Each entry into Entering gives the full time again; a count still scheduled from the last
// attempt is removed first so that two never run together.
void TutorialScreen::prepareTimedTutorial() {
    if (timed_ == 0) return;
    timedCounter_ = 0;
    if (timedScheduled_) unschedule("countTimeToTimeout:");
    schedule(SEL_SCHEDULE(this, "countTimeToTimeout:", [this](float dt) { countTimeToTimeout(dt); }));
    timedScheduled_ = true;
}

void TutorialScreen::countTimeToTimeout(float dt) {
    // Time paused in the run is not taken from the player's limit, and runSeconds below lets a
    // long frame count as one tick at most.
    if (TutorialRunHooks::isTimePaused()) return;
    timedCounter_ += TutorialRunHooks::runSeconds(dt);
    if (timedCounter_ >= timed_) {
        unschedule("countTimeToTimeout:");
        timedScheduled_ = false;
        timeCompleted();
    }
}

// Lights the areas that the id selects and fades out the others: 0 or 1 selects one area, 2 both
// and -1 none. With two areas and id 1, area 0 fades out and area 1 fades in. An arrow is set only
// on an area that fades in.
void TutorialScreen::checkButtonStateWithId(int id) {
    int count = TutorialRunHooks::tapAreaCount();
    for (int i = 0; i < count; ++i) {
        if (id != -1 && (id == i || id == 2)) {
            TutorialRunHooks::fadeInTapArea(i);
            TutorialRunHooks::setTapAreaArrowVisible(i, i == stepButtonIdWithArrow_ || shouldShowArrow_);
        } else {
            TutorialRunHooks::fadeOutTapArea(i);
        }
    }
}

void TutorialScreen::setupControllsWithSelector(const std::optional<std::string>& name) {
    if (name) TutorialRunHooks::performControlsOperation(*name);
}

float TutorialScreen::textY() const {
    return (lastTutorialText_ ? kLastTextY : kTextY) * deviceScale;
}

Ref<CCLabelTTF> TutorialScreen::makeLabel(const std::string& text) {
    float ds = deviceScale;
    Ref<CCLabelTTF> label =
        CCLabelTTF::labelWithString(text, CGSizeMake(600 * ds, 70 * ds), TextAlignment::Center,
                                    LineBreakMode::WordWrap, "BlairITC-Bold.otf", 30 * ds);
    label->setPosition(CGPointMake(Utils::winSize().width / 2, textY()));
    return label;
}

// Call it after the label has been added and positioned: the background takes its height on screen
// from the label and goes one z-order below it, so a label at 1 gets a background at 0.
void TutorialScreen::addBackgroundFor(CCNode* label) {
    // A bundle without the frame shows the text without its background.
    if (!CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("darkFrame.png")) return;
    Ref<CCSprite> background = CCSprite::spriteWithSpriteFrameName("darkFrame.png");
    if (!background) return;
    float ds = deviceScale;
    CGSize size = background->contentSize();
    // The frame is stretched to a fixed size whatever its own: at a deviceScale of 1, a frame 505
    // wide gets a scale of 2 to reach 1010. An empty frame would divide by zero.
    if (size.width > 0) background->setScaleX(1010 * ds / size.width);
    if (size.height > 0) background->setScaleY(160 * ds / size.height);
    background->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    background->setPosition(CGPointMake(Utils::winSize().width / 2, label->position().y));
    background->setOpacity(0);
    addChild(background, label->zOrder() - 1);
    background->runAction(CCFadeIn::actionWithDuration(kFadeSeconds));
    textBackground_ = background;
}

void TutorialScreen::showTextWithId(const std::optional<std::string>& key) {
    hideText();
    text_ = makeLabel(localized(key));
    text_->setOpacity(0);
    addChild(text_, 1);
    text_->runAction(CCFadeIn::actionWithDuration(kFadeSeconds));
    // The old background must be let go before addBackgroundFor overwrites textBackground_, or
    // nothing would fade it out.
    hideBackground();
    addBackgroundFor(text_);
}

// With fadeIn the old text fades out while the new one fades in. Without it the label is swapped
// at once at full opacity, so a count that changes quickly does not flicker.
void TutorialScreen::showCountTextWithId(const std::optional<std::string>& key, bool fadeIn) {
    if (fadeIn) {
        hideText();
    } else if (text_) {
        text_->removeFromParentAndCleanup(true);
        text_ = nullptr;
    }
    // The count text is data: its placeholders are filled, never used as a format.
    std::string text = TextTemplate::fill(
        localized(key), {TextArgument(numEventsCompleted_), TextArgument(totalEventsToComplete_)});
    text_ = makeLabel(text);
    // Replaces the position chosen by makeLabel: a count text stays at the bottom even when the
    // screen is set up as the last tutorial.
    text_->setPosition(CGPointMake(Utils::winSize().width / 2, kTextY * deviceScale));
    addChild(text_, 1);
    if (fadeIn) {
        text_->setOpacity(0);
        text_->runAction(CCFadeIn::actionWithDuration(kFadeSeconds));
    }
    if (textBackground_) {
        if (fadeIn) {
            hideBackground();
        } else {
            textBackground_->removeFromParentAndCleanup(true);
            textBackground_ = nullptr;
        }
        addBackgroundFor(text_);
        // addBackgroundFor starts at opacity 0 with a fade; an immediate swap skips that. The
        // pointer may be null here when the frame is missing from the bundle.
        if (!fadeIn && textBackground_) {
            textBackground_->stopAllActions();
            textBackground_->setOpacity(255);
        }
    }
}

void TutorialScreen::fadeOutAndRemove(CCNode* node) {
    waitingForFade_ = true;
    fadesInFlight_ += 1;
    // A fade-in still running would work against the fade-out on the same opacity.
    node->stopAllActions();
    // Both references are weak so that the block keeps neither object alive. If the screen goes
    // first, the node still removes itself; if the node goes first, the screen still counts the
    // fade as finished.
    WeakRef<TutorialScreen> self(this);
    WeakRef<CCNode> faded(node);
    node->runAction(CCSequence::actions({CCFadeOut::actionWithDuration(kFadeSeconds).get(),
                                         CCCallBlock::actionWithBlock([self, faded] {
                                             if (TutorialScreen* screen = self.get())
                                                 screen->removeNode(faded.get());
                                             else if (CCNode* n = faded.get())
                                                 n->removeFromParentAndCleanup(true);
                                         }).get()})
                        .get());
}

void TutorialScreen::removeNode(CCNode* node) {
    // Text and background usually fade together: the count goes from 2 to 1 to 0, and only the
    // last one ends the waiting. It stops at zero because reset() may have cleared it while a fade
    // was still to report.
    fadesInFlight_ = std::max(0, fadesInFlight_ - 1);
    if (fadesInFlight_ == 0) waitingForFade_ = false;
    if (node) node->removeFromParentAndCleanup(true);
}

void TutorialScreen::hideText() {
    if (!text_) return;
    fadeOutAndRemove(text_);
    // Cleared at once, so a new label can take its place while the old one is still fading.
    text_ = nullptr;
}

void TutorialScreen::hideBackground() {
    if (!textBackground_) return;
    fadeOutAndRemove(textBackground_);
    textBackground_ = nullptr;
}

void TutorialScreen::reset() {
    NotificationCenter::defaultCenter()->removeObserver(this);
    hideText();
    hideBackground();
    numEventsCompleted_ = 0;
    reminding_ = false;
    // The two hide calls above may have started fades and set these again; the nodes are removed
    // below without waiting, so the counters are cleared afterwards.
    waitingForFade_ = false;
    fadesInFlight_ = 0;
    timePassed_ = 0;
    started_ = false;
    clearStepState();
    failed_ = false;
    if (timedScheduled_) unschedule("countTimeToTimeout:");
    timedScheduled_ = false;
    // The parent may hold the last reference; without this one the screen could be destroyed
    // before unscheduleUpdate below.
    Ref<TutorialScreen> keep(this);
    removeAllChildrenWithCleanup(false);
    if (parent()) removeFromParentAndCleanup(true);
    unscheduleUpdate();
}

void TutorialScreen::resetWhenDone() {
    // Does nothing while a fade runs or when no text is held; a screen in Complete is then reset
    // by update() instead.
    if (text_ && !waitingForFade_) reset();
}

} // namespace pello
