/*
 * Builds and tears down the one shared audio manager and turns application and audio-session
 * events into calls on the engine and the channels. Creation runs through createShared under
 * classLock, whichever thread asks first. The mode decides both the session category and
 * willPlayBackgroundMusic_, which together with mute_ gates starting and resuming the music.
 * Leaving the foreground and being interrupted are tracked separately, by resigned_ and
 * interrupted_; each flag makes the matching return handler do nothing unless the leaving handler
 * ran before it.
 */
#include "quibell/CDAudioManager.h"

#include "foundation/Assert.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/events/RunLoop.h"
#include "quibell/CDLongAudioSource.h"
#include "quibell/CDSoundEngine.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {
// Recursive because initAsynchronously calls configure with the lock held, and because observers
// of the initialised notification, posted under the lock, may call sharedManager again.
std::recursive_mutex classLock;
CDAudioManager* sharedInstance = nullptr;
// Atomic so that sharedManagerState can be polled without waiting for classLock, which is held for
// the whole construction.
std::atomic<int> managerState{kAMStateUninitialised};
bool configured = false;
int configuredMode = kCDAudioModeMusicIfNoOtherAudio;
// Guards against a second allocation, however it is made.
std::atomic<CDAudioManager*> liveInstance{nullptr};

// Returns the existing instance or builds it, announcing it only when it was built here. With
// postHere the notification goes out on the calling thread before the function returns; otherwise
// it is queued to the main run loop, since the caller is then a background thread.
CDAudioManager* createShared(bool postHere) {
    std::lock_guard lock(classLock);
    if (!sharedInstance) {
        int mode = configured ? configuredMode : kCDAudioModeMusicIfNoOtherAudio;
        sharedInstance = new CDAudioManager(mode);
        managerState = kAMStateInitialised;
        if (postHere)
            NotificationCenter::defaultCenter()->post(kCDN_AudioManagerInitialised);
        else
            RunLoop::main()->performOnMainThread(
                [] { NotificationCenter::defaultCenter()->post(kCDN_AudioManagerInitialised); });
    }
    return sharedInstance;
}
} // namespace

CDAudioManager* CDAudioManager::sharedManager() {
    return createShared(true);
}

bool CDAudioManager::hasSharedManager() {
    std::lock_guard lock(classLock);
    return sharedInstance != nullptr;
}

int CDAudioManager::sharedManagerState() {
    return managerState.load();
}

// Only recorded for the next construction; an instance that already exists keeps its mode until
// setMode is called.
void CDAudioManager::configure(int mode) {
    std::lock_guard lock(classLock);
    configuredMode = mode;
    configured = true;
}

// Does something only in the uninitialised state, so a second call, or one after sharedManager has
// built the instance, also leaves the configured mode alone. The new thread blocks in createShared
// until this function lets go of the lock.
void CDAudioManager::initAsynchronously(int mode) {
    std::lock_guard lock(classLock);
    if (managerState.load() != kAMStateUninitialised) return;
    managerState = kAMStateInitialising;
    configure(mode);
    std::thread([] { createShared(false); }).detach();
}

// Detaches the pointer under the lock but releases it afterwards, so teardown does not run with
// classLock held. The state stays kAMStateInitialised, so a later initAsynchronously returns at
// once, while sharedManager would still build a new instance.
void CDAudioManager::end() {
    CDAudioManager* old;
    {
        std::lock_guard lock(classLock);
        old = sharedInstance;
        sharedInstance = nullptr;
    }
    if (old) old->release();
}

void CDAudioManager::resetSharedManagerStateForTesting() {
    std::lock_guard lock(classLock);
    if (!sharedInstance) managerState = kAMStateUninitialised;
    configured = false;
}

// Expects that no other instance is alive, including one already detached by end but still
// referenced elsewhere. The session category is set before the engine is created, and only the
// left channel is marked as background music and reports back to this object.
CDAudioManager::CDAudioManager(int mode) {
    PELLO_ASSERT(liveInstance.load() == nullptr, "libs/Quibell/CDAudioManager",
                 "Attempted to allocate a second instance of a singleton.");
    liveInstance = this;
    AudioSession::sharedInstance()->setDelegate(this);
    mode_ = mode;
    backgroundMusicCompletionSelector_ = VoidSelector();
    isObservingAppEvents_ = false;
    mute_ = false;
    resigned_ = false;
    interrupted_ = false;
    enabled_ = true;
    setMode(mode);
    soundEngine_ = CDSoundEngine::create();
    for (int channel = 0; channel < 2; ++channel) {
        Ref<CDLongAudioSource> source = CDLongAudioSource::create();
        source->setBackgroundMusic(channel == kASC_Left);
        audioSourceChannels_.push_back(source);
    }
    backgroundMusic_ = audioSourceChannels_[kASC_Left].get();
    backgroundMusic_->setDelegate(this);
    NotificationCenter::defaultCenter()->addObserver(this, kCDN_BadAlContext,
                                                     [this](const Notification&) { badAlContextHandler(); });
}

CDAudioManager::~CDAudioManager() {
    stopBackgroundMusic();
    if (activationRetryTimer_) activationRetryTimer_->invalidate();
    // The channels' players mix on the engine's device: they go before the engine closes it.
    backgroundMusic_ = nullptr;
    audioSourceChannels_.clear();
    soundEngine_ = nullptr;
    NotificationCenter::defaultCenter()->removeObserver(this);
    // Clears the delegate only if it is still this object, so another one installed meanwhile is
    // kept.
    if (AudioSession::sharedInstance()->delegate() == this)
        AudioSession::sharedInstance()->setDelegate(nullptr);
    audioSessionSetActive(false);
    CDAudioManager* expected = this;
    liveInstance.compare_exchange_strong(expected, nullptr);
}

// Applies the category at once but does not touch a channel that is already playing;
// willPlayBackgroundMusic_ is consulted only on the next play or resume.
void CDAudioManager::setMode(int mode) {
    mode_ = mode;
    switch (mode) {
    case kCDAudioModeEffectsOnly:
        audioSessionCategory_ = kAudioSessionCategoryAmbient;
        willPlayBackgroundMusic_ = false;
        break;
    case kCDAudioModeEffectsAndMusic:
        audioSessionCategory_ = kAudioSessionCategorySoloAmbient;
        willPlayBackgroundMusic_ = true;
        break;
    case kCDAudioModeMediaPlayback:
        audioSessionCategory_ = kAudioSessionCategoryPlayback;
        willPlayBackgroundMusic_ = true;
        break;
    case kCDAudioModePlayAndRecord:
        audioSessionCategory_ = kAudioSessionCategoryPlayAndRecord;
        willPlayBackgroundMusic_ = true;
        break;
    // Covers kCDAudioModeMusicIfNoOtherAudio and any unlisted number. The answer depends on what
    // is playing at this moment, so the same mode can give a different result on a later call.
    default:
        if (isOtherAudioPlaying()) {
            audioSessionCategory_ = kAudioSessionCategoryAmbient;
            willPlayBackgroundMusic_ = false;
        } else {
            audioSessionCategory_ = kAudioSessionCategorySoloAmbient;
            willPlayBackgroundMusic_ = true;
        }
        break;
    }
    audioSessionSetCategory(audioSessionCategory_);
}

bool CDAudioManager::audioSessionSetActive(bool active) {
    return AudioSession::sharedInstance()->setActive(active);
}

bool CDAudioManager::audioSessionSetCategory(const std::string& category) {
    return AudioSession::sharedInstance()->setCategory(category);
}

bool CDAudioManager::isOtherAudioPlaying() {
    return AudioSession::sharedInstance()->isOtherAudioPlaying();
}

bool CDAudioManager::isDeviceMuted() {
    // An empty route name is taken to mean that no output is in use.
    return AudioSession::sharedInstance()->currentRoute().empty();
}

CDLongAudioSource* CDAudioManager::audioSourceForChannel(int channel) {
    if (channel < 0 || channel >= static_cast<int>(audioSourceChannels_.size())) return nullptr;
    return audioSourceChannels_[channel].get();
}

CDLongAudioSource* CDAudioManager::audioSourceLoad(const std::string& filePath, int channel) {
    CDLongAudioSource* source = audioSourceForChannel(channel);
    if (source) source->load(filePath);
    return source;
}

void CDAudioManager::preloadBackgroundMusic(const std::string& filePath) {
    backgroundMusic_->load(filePath);
}

// The file is loaded even when the mode or mute forbids playing; only the start is skipped. The
// loop count must be set before play: -1 for looping, 0 for no repeat.
void CDAudioManager::playBackgroundMusic(const std::string& filePath, bool loop) {
    backgroundMusic_->load(filePath);
    if (!willPlayBackgroundMusic_ || mute_) return;
    backgroundMusic_->setNumberOfLoops(loop ? -1 : 0);
    backgroundMusic_->play();
}

void CDAudioManager::stopBackgroundMusic() {
    if (backgroundMusic_) backgroundMusic_->stop();
}

void CDAudioManager::pauseBackgroundMusic() {
    backgroundMusic_->pause();
}

void CDAudioManager::resumeBackgroundMusic() {
    if (!willPlayBackgroundMusic_ || mute_) return;
    backgroundMusic_->resume();
}

void CDAudioManager::rewindBackgroundMusic() {
    backgroundMusic_->rewind();
}

bool CDAudioManager::isBackgroundMusicPlaying() {
    return backgroundMusic_->isPlaying();
}

// As the listener is not held, its owner must pass null here before it is destroyed. Either a null
// listener or an empty selector turns the callback off.
void CDAudioManager::setBackgroundMusicCompletionListener(Object* listener, VoidSelector selector) {
    backgroundMusicCompletionListener_ = listener;
    backgroundMusicCompletionSelector_ = std::move(selector);
}

void CDAudioManager::cdAudioSourceDidFinishPlaying(CDLongAudioSource* audioSource) {
    if (backgroundMusicCompletionSelector_ && backgroundMusicCompletionListener_)
        backgroundMusicCompletionSelector_();
}

void CDAudioManager::setMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    soundEngine_->setMute(mute);
    for (auto& channel : audioSourceChannels_)
        channel->setMute(mute);
}

void CDAudioManager::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    soundEngine_->setEnabled(enabled);
    for (auto& channel : audioSourceChannels_)
        channel->setEnabled(enabled);
}

// Observers are registered at most once and stay until destruction: passing autoHandle as false
// later changes the behaviour value but does not stop the automatic handling.
void CDAudioManager::setResignBehavior(int resignBehavior, bool autoHandle) {
    if (!isObservingAppEvents_ && autoHandle) {
        auto* center = NotificationCenter::defaultCenter();
        center->addObserver(this, kCDApplicationWillResignActive,
                            [this](const Notification&) { applicationWillResignActive(); });
        center->addObserver(this, kCDApplicationDidBecomeActive,
                            [this](const Notification&) { applicationDidBecomeActive(); });
        center->addObserver(this, kCDApplicationWillTerminate,
                            [this](const Notification&) { applicationWillTerminate(); });
        isObservingAppEvents_ = true;
    }
    resignBehavior_ = resignBehavior;
}

// Sets the ambient category directly instead of through setMode, so mode_, audioSessionCategory_
// and willPlayBackgroundMusic_ keep their values for the return.
void CDAudioManager::applicationWillResignActive() {
    resigned_ = true;
    audioSessionSetCategory(kAudioSessionCategoryAmbient);
    switch (resignBehavior_) {
    case kCDResignStop:
        for (auto& channel : audioSourceChannels_)
            channel->stop();
        break;
    case kCDResignPauseResume:
        for (auto& channel : audioSourceChannels_) {
            // Must come before stop, after which isPlaying could no longer tell which channels to
            // resume.
            channel->setSystemPaused(channel->isPlaying());
            channel->stop();
        }
        break;
    default:
        break;
    }
}

void CDAudioManager::applicationDidBecomeActive() {
    if (!resigned_) return;
    resigned_ = false;
    // Chooses the category again before anything resumes. In mode 2, if other audio was started
    // meanwhile, willPlayBackgroundMusic_ becomes false and the next line leaves the channels
    // stopped.
    setMode(mode_);
    if (resignBehavior_ != kCDResignPauseResume || !willPlayBackgroundMusic_) return;
    for (auto& channel : audioSourceChannels_) {
        if (!channel->systemPaused()) continue;
        channel->resume();
        channel->setSystemPaused(false);
    }
}

void CDAudioManager::applicationWillTerminate() {
    stopBackgroundMusic();
}

void CDAudioManager::beginInterruption() {
    audioSessionInterrupted();
}

void CDAudioManager::endInterruption() {
    audioSessionResumed();
}

// Without the resume flag the manager stays interrupted, until endInterruption or a bad-context
// notification brings it back.
void CDAudioManager::endInterruptionWithFlags(unsigned flags) {
    if (flags == kAudioSessionInterruptionFlagShouldResume) audioSessionResumed();
}

void CDAudioManager::audioSessionInterrupted() {
    if (interrupted_) return;
    interrupted_ = true;
    // Drops a retry left from the previous interruption, which would otherwise try to activate the
    // session during this one.
    if (activationRetryTimer_) {
        activationRetryTimer_->invalidate();
        activationRetryTimer_ = nullptr;
    }
    audioSessionSetActive(false);
    if (alcGetCurrentContext()) {
        alcMakeContextCurrent(nullptr);
        alcGetError(nullptr);
    }
}

void CDAudioManager::audioSessionResumed() {
    if (!interrupted_) return;
    interrupted_ = false;
    // A refused activation is retried on a timer, never by sleeping on this thread: the engine's
    // context does not depend on it and comes back at once.
    if (!audioSessionSetActive(true)) {
        activationRetriesLeft_ = kActivationRetries;
        if (!activationRetryTimer_)
            activationRetryTimer_ = RunLoop::main()->scheduleTimer(kActivationRetryInterval, true,
                                                                   [this](Timer*) { retryActivation(); });
    }
    // Restores the context that audioSessionInterrupted detached; the alGetError call discards a
    // pending error so that it is not blamed on a later operation.
    if (!alcGetCurrentContext() && soundEngine_) {
        alcMakeContextCurrent(soundEngine_->openALContext());
        alGetError();
    }
}

void CDAudioManager::retryActivation() {
    // The order matters: an interruption ends the retries without touching the session, and the
    // counter falls only after a refusal. Starting from 10 at 0.5 seconds apart, the tenth refusal
    // brings it to 0 and stops the timer after about 5 seconds.
    bool done = interrupted_ || audioSessionSetActive(true) || --activationRetriesLeft_ <= 0;
    if (done && activationRetryTimer_) {
        activationRetryTimer_->invalidate();
        activationRetryTimer_ = nullptr;
    }
}

// Treats a bad context as a missed end of interruption, but only while interrupted with no current
// context; otherwise the notification is ignored.
void CDAudioManager::badAlContextHandler() {
    if (interrupted_ && !alcGetCurrentContext()) audioSessionResumed();
}
