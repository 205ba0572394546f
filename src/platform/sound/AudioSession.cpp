/*
 * Keeps the session's category, mode and active flag, and passes interruptions on to the music
 * players and to one optional delegate.
 */
#include "platform/sound/AudioSession.h"

#include "platform/sound/MusicPlayer.h"

AudioSession* AudioSession::sharedInstance() {
    static AudioSession session;
    return &session;
}

bool AudioSession::setCategory(const std::string& category) {
    if (category.empty()) return false;
    category_ = category;
    return true;
}

bool AudioSession::setMode(const std::string& mode) {
    if (mode.empty()) return false;
    mode_ = mode;
    return true;
}

bool AudioSession::setActive(bool active) {
    // Counts deactivations and failed attempts too. With one failure planned, setActive(true)
    // answers false and then true, and the count is 2; deactivating uses up no planned failure.
    ++activationAttempts_;
    if (active && failingActivations_ > 0) {
        --failingActivations_;
        return false;
    }
    active_ = active;
    return true;
}

void AudioSession::raiseInterruptionBegin() {
    active_ = false;
    MusicPlayer::beginInterruptionOfAll();
    if (delegate_) delegate_->beginInterruption();
}

void AudioSession::raiseInterruptionEnd(unsigned flags) {
    // The delegate hears first, so it can reactivate the session before the players resume;
    // nothing here sets active_ again. Without the resume flag the players are not told.
    if (delegate_) delegate_->endInterruptionWithFlags(flags);
    if (flags & kAudioSessionInterruptionFlagShouldResume) MusicPlayer::endInterruptionOfAll();
}

void AudioSession::resetForTesting() {
    category_ = kAudioSessionCategorySoloAmbient;
    mode_ = kAudioSessionModeDefault;
    route_ = "Speaker";
    active_ = true;
    otherAudioPlaying_ = false;
    failingActivations_ = 0;
    activationAttempts_ = 0;
}
