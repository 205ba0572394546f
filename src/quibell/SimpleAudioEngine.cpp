/*
 * Turns file names into sound ids through the buffer manager, then hands effects to the sound
 * engine and music to the audio manager. These helpers sit in file-level variables filled by the
 * constructor, so the facade must exist before its other members are used. Creating, querying and
 * ending the shared facade happen under classLock; the playing and volume calls take no lock.
 */
#include "quibell/SimpleAudioEngine.h"

#include "foundation/Assert.h"
#include "quibell/CDAudioManager.h"
#include "quibell/CDBufferManager.h"
#include "quibell/CDLongAudioSource.h"
#include "quibell/CDSoundEngine.h"
#include "quibell/CDSoundSource.h"

#include <mutex>

namespace {
constexpr int kEffectsGroup = 0;
// Held while the facade's constructor runs and while end releases it; being recursive, it lets
// code reached from there call these static methods on the same thread.
std::recursive_mutex classLock;
SimpleAudioEngine* sharedFacade = nullptr;
// Set by any instance, even one built without sharedEngine, so that the constructor's assertion
// catches a second one.
SimpleAudioEngine* liveFacade = nullptr;
// Plain pointers without a reference of their own: the engine is obtained from the audio manager,
// and both are cleared in the destructor.
CDAudioManager* audioManager = nullptr;
CDSoundEngine* soundEngine = nullptr;
Ref<CDBufferManager> bufferManager;
} // namespace

SimpleAudioEngine* SimpleAudioEngine::sharedEngine() {
    std::lock_guard lock(classLock);
    if (!sharedFacade) sharedFacade = new SimpleAudioEngine();
    return sharedFacade;
}

bool SimpleAudioEngine::hasSharedEngine() {
    std::lock_guard lock(classLock);
    return sharedFacade != nullptr;
}

void SimpleAudioEngine::end() {
    std::lock_guard lock(classLock);
    audioManager = nullptr;
    CDAudioManager::end();
    bufferManager = nullptr;
    if (SimpleAudioEngine* old = sharedFacade) {
        // Cleared before the release, so that hasSharedEngine already answers false while the
        // destructor runs.
        sharedFacade = nullptr;
        old->release();
    }
}

SimpleAudioEngine::SimpleAudioEngine() {
    PELLO_ASSERT(liveFacade == nullptr, "libs/Quibell/SimpleAudioEngine",
                 "Attempted to allocate a second instance of a singleton.");
    liveFacade = this;
    // The order is fixed: the engine comes from the audio manager, and the buffer manager is built
    // on the engine.
    audioManager = CDAudioManager::sharedManager();
    soundEngine = audioManager->soundEngine();
    bufferManager = CDBufferManager::initWithEngine(soundEngine);
    mute_ = false;
    enabled_ = true;
}

SimpleAudioEngine::~SimpleAudioEngine() {
    if (liveFacade == this) liveFacade = nullptr;
    audioManager = nullptr;
    soundEngine = nullptr;
    bufferManager = nullptr;
}

ALuint SimpleAudioEngine::playEffect(const std::string& filePath) {
    return playEffect(filePath, 1.0f, 0.0f, 1.0f);
}

ALuint SimpleAudioEngine::playEffect(const std::string& filePath, float pitch, float pan, float gain) {
    return playEffect(filePath, pitch, pan, gain, false);
}

ALuint SimpleAudioEngine::playEffect(const std::string& filePath, float pitch, float pan, float gain,
                                     bool loop) {
    int soundId = bufferManager->bufferForFile(filePath, true);
    // -1 means the file has no buffer, and the engine is not asked at all. A caller thus has to
    // tell two special answers from a real source id: kCDPlayRefused, and kCDSourceNone from
    // playSound when no source is found.
    if (soundId == -1) return kCDPlayRefused;
    return soundEngine->playSound(soundId, kEffectsGroup, pitch, pan, gain, loop);
}

// Despite its name, soundId is the source id playEffect returned, not the buffer's sound id.
void SimpleAudioEngine::stopEffect(ALuint soundId) {
    soundEngine->stopSound(soundId);
}

void SimpleAudioEngine::pauseAllEffects() {
    soundEngine->pauseAllSounds();
}

void SimpleAudioEngine::resumeAllEffects() {
    soundEngine->resumeAllSounds();
}

void SimpleAudioEngine::preloadEffect(const std::string& filePath) {
    // The answer is dropped, so a failed load goes unreported here; playEffect reports its own
    // lookup's failure as kCDPlayRefused.
    bufferManager->bufferForFile(filePath, true);
}

void SimpleAudioEngine::unloadEffect(const std::string& filePath) {
    bufferManager->releaseBufferForFile(filePath);
}

Ref<CDSoundSource> SimpleAudioEngine::soundSourceForFile(const std::string& filePath) {
    int soundId = bufferManager->bufferForFile(filePath, true);
    // Null can also come from the line below, when no source is free or the buffer cannot be
    // attached.
    if (soundId == -1) return nullptr;
    return soundEngine->soundSourceForSound(soundId, kEffectsGroup);
}

float SimpleAudioEngine::effectsVolume() {
    return soundEngine->masterGain();
}

// This is the engine's master gain, so it scales every effect on top of the gain given to
// playEffect.
void SimpleAudioEngine::setEffectsVolume(float volume) {
    soundEngine->setMasterGain(volume);
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& filePath) {
    audioManager->preloadBackgroundMusic(filePath);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& filePath) {
    // Music loops unless the caller uses the overload with a loop flag.
    audioManager->playBackgroundMusic(filePath, true);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& filePath, bool loop) {
    audioManager->playBackgroundMusic(filePath, loop);
}

void SimpleAudioEngine::stopBackgroundMusic() {
    audioManager->stopBackgroundMusic();
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    audioManager->pauseBackgroundMusic();
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    audioManager->resumeBackgroundMusic();
}

void SimpleAudioEngine::rewindBackgroundMusic() {
    audioManager->rewindBackgroundMusic();
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() {
    return audioManager->isBackgroundMusicPlaying();
}

bool SimpleAudioEngine::willPlayBackgroundMusic() {
    return audioManager->willPlayBackgroundMusic();
}

float SimpleAudioEngine::backgroundMusicVolume() {
    return audioManager->backgroundMusic()->volume();
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    audioManager->backgroundMusic()->setVolume(volume);
}

void SimpleAudioEngine::setMute(bool mute) {
    // The comparison is with the facade's own flag, not the audio manager's state: if the manager
    // was muted directly, setMute(false) returns here while mute_ is still false.
    if (mute == mute_) return;
    mute_ = mute;
    audioManager->setMute(mute);
}

void SimpleAudioEngine::setEnabled(bool enabled) {
    // As in setMute, a repeated value is not forwarded to the audio manager.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    audioManager->setEnabled(enabled);
}
