/*
 * Declares a scene node that is configured from one dictionary entry and then drives itself. The
 * factory fills the fields, start() begins the first state, and from there the frame update and
 * the private observer handlers share the same state fields. The screen owns its current label and
 * background through strong references, which it drops as soon as they begin to fade.
 * Configuration fields keep their values through retries, while the counters and flags are set
 * again on each attempt or by reset().
 */
#pragma once
// One step of the tutorial: an instruction text at the bottom of the screen, the controls and tap
// areas the step teaches, and a nine-state machine that waits for the gameplay notifications its
// "tutorials" entry names (or for a time), reacts to failure and reports completion with
// "tutorialEnd".
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Dictionary.h"
#include "orrery/nodes/CCNode.h"

#include <optional>
#include <string>

class CCLabelTTF;
class CCSprite;

namespace pello {

class TutorialScreen : public CCNode {
  public:
    // The values carry meaning: changeStep refuses every state from kTutorialFailing upwards, and
    // stateToString uses them as indexes with kTutorialComplete as the upper limit. Keep the order
    // and keep kTutorialComplete last.
    enum State {
        kTutorialBeginning = 0,
        kTutorialEntering = 1,
        kTutorialRunning = 2,
        kTutorialCounting = 3,
        kTutorialFailing = 4,
        kTutorialChangingStep = 5,
        kTutorialRestarting = 6,
        kTutorialCompleting = 7,
        kTutorialComplete = 8,
    };
    static constexpr float kWaitSeconds = 2.5f;
    static constexpr float kReminderSeconds = 5.0f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kSlowMotionFactor = 0.2f;
    static constexpr float kSlowMotionMusicVolume = 0.05f;
    // Text heights are in base units and are multiplied by deviceScale when a label is placed.
    static constexpr float kTextY = 45.0f;
    static constexpr float kLastTextY = 432.0f;

    static Ref<TutorialScreen> screenFromDictionary(Dictionary* entry);
    static const char* stateToString(int state);

    ~TutorialScreen() override;

    void initFromDictionary(Dictionary* entry);
    void start();
    void changeStateTo(int state);
    void update(float dt) override;

    // Notification handlers.
    void checkCompletion(const Notification& notification);
    void startCounting() { started_ = true; }
    void failAndRetry();
    void retry();
    void changeStep();
    void endStep();

    // Call it after the screen is initialized, which clears the flag, and before its text is
    // shown, since a label reads the height when it is made.
    void setupTextAsLastTutorial() { lastTutorialText_ = true; }
    void reset();
    void resetWhenDone();

    // Texts.
    void showTextWithId(const std::optional<std::string>& key);
    void showCountTextWithId(const std::optional<std::string>& key, bool fadeIn);
    void showCountTextWithId(const std::optional<std::string>& key) { showCountTextWithId(key, false); }
    void hideText();
    void hideBackground();
    // A faded text or background is gone: it leaves, and once no fade is left the screen may end.
    void removeNode(CCNode* node);

    // Controls and tap areas.
    void checkButtonState() { checkButtonStateWithId(buttonId_); }
    void checkStepButtonState() { checkButtonStateWithId(stepButtonId_); }
    void checkButtonStateWithId(int id);
    void setupControlls() { setupControllsWithSelector(controlsSelector_); }
    void setupStepControlls() { setupControllsWithSelector(stepControlsSelector_); }
    void setupControllsWithSelector(const std::optional<std::string>& name);

    void initStepState();
    void clearStepState();
    void prepareTimedTutorial();
    void countTimeToTimeout(float dt);
    void timeCompleted() { changeStateTo(kTutorialCompleting); }

    int state() const { return state_; }
    int numEventsCompleted() const { return numEventsCompleted_; }
    int totalEventsToComplete() const { return totalEventsToComplete_; }
    int onFailJumpToTutorial() const { return onFailJumpToTutorial_; }
    bool started() const { return started_; }
    bool failed() const { return failed_; }
    float timedCounter() const { return timedCounter_; }
    CCLabelTTF* text() const { return text_.get(); }
    CCSprite* textBackground() const { return textBackground_.get(); }
    bool waitingForFade() const { return waitingForFade_; }

  private:
    void registerForNotifications();
    void registerForStepNotifications();
    void unregisterStepNotifications();
    void observe(const std::optional<std::string>& name,
                 void (TutorialScreen::*handler)(const Notification&));
    void layOutCoins();
    void hideButtonArrow();
    void restoreMusicVolume(bool unlessChangingMusic);
    void fadeOutAndRemove(CCNode* node);
    float textY() const;
    Ref<CCLabelTTF> makeLabel(const std::string& text);
    void addBackgroundFor(CCNode* label);
    // Handlers in observer form.
    void onStart(const Notification&) { startCounting(); }
    void onFail(const Notification&) { failAndRetry(); }
    void onRestart(const Notification&) { retry(); }
    void onNextStep(const Notification&) { changeStep(); }
    void onEndStep(const Notification&) { endStep(); }

    std::optional<std::string> enterMsgId_, leaveMsgId_, retryMsgId_, failMsgId_, stepMsgId_;
    std::optional<std::string> setupEvent_;
    Ref<Dictionary> setupDictionary_;
    // When completeEvent1_ is set, the two completion events are expected in turn, completeEvent_
    // first.
    std::optional<std::string> startEvent_, failEvent_, restartEvent_, completeEvent_, completeEvent1_;
    std::optional<std::string> countMsgId_, runningMsgId_, controlsSelector_;
    // A tap area index, 2 for both areas or -1 for none; stepButtonId_ follows the same rule.
    int buttonId_ = -1;
    int totalEventsToComplete_ = -1;
    int numEventsCompleted_ = 0;
    int coinPatternId_ = -1;
    float coinHeight_ = -1;
    Ref<CCLabelTTF> text_;
    int state_ = kTutorialBeginning;
    // Run time since the last state change; counted events and reminders also set it back to zero.
    float timePassed_ = 0;
    // True once the attempt counts its events: from entry without a start event, otherwise from
    // that event or from the step.
    bool started_ = false;
    bool reminding_ = false;
    Ref<CCSprite> textBackground_;
    bool lastTutorialText_ = false;
    bool shouldShowArrow_ = false;
    bool shouldSpawnCoinsAtEnd_ = false;
    bool waitingForFade_ = false;
    std::optional<std::string> nextStepEvent_, endStepEvent_;
    // Stays true after the step has ended, until the next attempt; a screen with a step event
    // cannot complete without it.
    bool changedStep_ = false;
    int stepButtonId_ = -1;
    std::optional<std::string> stepControlsSelector_;
    int stepButtonIdWithArrow_ = -1;
    int onFailJumpToTutorial_ = -1;
    // Tells Complete whether to jump to another tutorial; a new attempt clears it.
    bool failed_ = false;
    float timed_ = 0;
    float timedCounter_ = 0;
    bool timedScheduled_ = false;
    // The slow motion sound being played, or 0 when there is none to stop.
    unsigned soundId_ = 0;
    float volume_ = 1.0f;
    // Fades started and not yet reported back; waitingForFade_ stays true until this reaches zero.
    int fadesInFlight_ = 0;
};

} // namespace pello
