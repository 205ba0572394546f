/*
 * Plays one music file at a time through a MusicPlayer and keeps volume, loop count, mute and
 * enabled state in the channel, so that they outlive the player. load() replaces the player and
 * hands it the stored volume and loop count, and the transport calls are passed on to it or do
 * nothing while there is none. The channel is also the player's delegate: it passes the end of a
 * file on to its own delegate and decides whether to play again after an interruption.
 */
#include "quibell/CDLongAudioSource.h"

#include "foundation/Log.h"
#include "quibell/CDAudioManager.h"
#include "quibell/CDLongAudioSourceDelegate.h"
#include "quibell/CDUtilities.h"

CDLongAudioSource::~CDLongAudioSource() {
    if (audioSourcePlayer_) {
        // The delegate is cleared first, so that stopping cannot call back into a channel that is
        // being destroyed.
        audioSourcePlayer_->setDelegate(nullptr);
        audioSourcePlayer_->stop();
    }
}

void CDLongAudioSource::load(const std::string& filePath) {
    // Loading the current file again keeps the player and only pauses and rewinds it; the delegate
    // hears of no change.
    bool sameFile = state_ == kLAS_Loaded && filePath == audioSourceFilePath_;
    if (sameFile) {
        pause();
        rewind();
    } else {
        if (state_ == kLAS_Loaded) {
            audioSourceFilePath_.clear();
            if (audioSourcePlayer_) {
                audioSourcePlayer_->setDelegate(nullptr);
                audioSourcePlayer_->stop();
            }
            audioSourcePlayer_ = nullptr;
        }
        audioSourceFilePath_ = filePath;
        std::string path = CDUtilities::fullPathFromRelativePath(filePath);
        std::string error;
        audioSourcePlayer_ = MusicPlayer::playerWithContentsOfFile(path, &error);
        if (audioSourcePlayer_) {
            audioSourcePlayer_->prepareToPlay();
            audioSourcePlayer_->setDelegate(this);
            if (delegate_) delegate_->cdAudioSourceFileDidChange(this);
        } else {
            logLine(LogLevel::Warning, "Sound: cannot open music file %s (%s); no music plays",
                    filePath.c_str(), error.c_str());
        }
    }
    if (audioSourcePlayer_) {
        audioSourcePlayer_->setVolume(volume_);
        audioSourcePlayer_->setNumberOfLoops(numberOfLoops_);
    }
    state_ = kLAS_Loaded;
}

void CDLongAudioSource::play() {
    if (!enabled_) return;
    systemPaused_ = false;
    if (audioSourcePlayer_) audioSourcePlayer_->play();
}

void CDLongAudioSource::resume() {
    if (audioSourcePlayer_) audioSourcePlayer_->play();
}

void CDLongAudioSource::stop() {
    if (audioSourcePlayer_) audioSourcePlayer_->stop();
}

void CDLongAudioSource::pause() {
    if (audioSourcePlayer_) audioSourcePlayer_->pause();
}

void CDLongAudioSource::rewind() {
    if (audioSourcePlayer_) audioSourcePlayer_->setCurrentTime(0);
}

bool CDLongAudioSource::isPlaying() const {
    // A load whose file could not be opened also ends in kLAS_Loaded, so the player is checked
    // too.
    if (state_ != kLAS_Loaded || !audioSourcePlayer_) return false;
    return audioSourcePlayer_->isPlaying();
}

void CDLongAudioSource::setVolume(float volume) {
    volume_ = volume;
    // While muted only the stored volume changes; setMute(false) later sends it to the player.
    if (state_ == kLAS_Loaded && !mute_ && audioSourcePlayer_) audioSourcePlayer_->setVolume(volume);
}

void CDLongAudioSource::setNumberOfLoops(int loops) {
    if (audioSourcePlayer_) audioSourcePlayer_->setNumberOfLoops(loops);
    numberOfLoops_ = loops;
}

void CDLongAudioSource::setMute(bool mute) {
    if (mute == mute_) return;
    if (audioSourcePlayer_) audioSourcePlayer_->setVolume(mute ? 0.0f : volume_);
    mute_ = mute;
}

void CDLongAudioSource::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Enabling again does not restart the music; that takes a new play().
    if (!enabled) {
        pause();
        rewind();
    }
}

void CDLongAudioSource::audioPlayerDidFinishPlaying(MusicPlayer* player, bool successfully) {
    if (delegate_) delegate_->cdAudioSourceDidFinishPlaying(this);
}

void CDLongAudioSource::audioPlayerEndInterruption(MusicPlayer* player) {
    // Background music asks the initialised shared manager first, while other channels play again
    // without asking.
    if (backgroundMusic_ && CDAudioManager::sharedManagerState() == kAMStateInitialised &&
        CDAudioManager::hasSharedManager() && !CDAudioManager::sharedManager()->willPlayBackgroundMusic())
        return;
    player->play();
}
