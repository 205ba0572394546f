/*
 * Effects and music take separate paths from a resource key to the audio engine. An effect passes
 * the lookup and the replay check and then plays; delayed plays and gain fades run as actions on
 * the engine that call back into this layer. Music goes through playMusic, which queues its fades
 * and start under one tag, so that a later change, a volume call or the music switch can cancel
 * them together. currentMusicFile_ holds a key, while pendingChangeFile_ holds a resolved file
 * name, so the two must not be compared.
 */
#include "game/shell/sound/SoundUtils.h"

#include "foundation/events/NotificationCenter.h"
#include "foundation/events/RunLoop.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/resources/SoundResource.h"
#include "game/shell/sound/MusicVolumeTo.h"
#include "game/shell/sound/PlayMusic.h"
#include "game/shell/sound/SoundVolumeToE.h"
#include "game/shell/utils/DeviceUtils.h"
#include "game/shell/utils/InvocationUtils.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionManager.h"
#include "platform/system/Application.h"
#include "platform/system/Device.h"
#include "quibell/CDAudioManager.h"
#include "quibell/CDSoundSource.h"
#include "quibell/SimpleAudioEngine.h"

namespace pello {

namespace {
// An empty key never reaches the resource manager, and a resource of another type becomes null
// through the cast, so callers test only for null.
SoundResource* soundResourceFor(const std::string& key) {
    if (key.empty()) return nullptr;
    return dynamic_cast<SoundResource*>(ResourceManager::sharedResourceManager()->getResource(key));
}

// Compares the parts as numbers: "4.0" fails, "4.1.3" passes on its minor 1 and "10.0" on its
// major alone. A version that cannot be parsed leaves both parts 0 and fails.
bool systemAtLeast41() {
    const std::string& version = Device::current().systemVersion;
    int major = 0, minor = 0;
    std::sscanf(version.c_str(), "%d.%d", &major, &minor);
    return major > 4 || (major == 4 && minor >= 1);
}
} // namespace

SoundUtils::SoundUtils() {
    CDAudioManager::sharedManager()->setResignBehavior(kCDResignStop, true);
    Savegame* savegame = Savegame::sharedSavegame();
    // Both setters write the saved value back unchanged; they are called here to bring the
    // engine's volumes in line with it.
    setMusicEnabled(savegame->isMusicEnabled());
    setSoundEnabled(savegame->isSoundEnabled());
    if (systemAtLeast41()) {
        NotificationCenter* center = NotificationCenter::defaultCenter();
        center->addObserver(this, UIApplicationDidBecomeActiveNotification,
                            [this](const Notification&) { sessionStarted(); });
        center->addObserver(this, UIApplicationDidEnterBackgroundNotification,
                            [this](const Notification&) { sessionEnded(); });
        center->addObserver(this, UIApplicationWillResignActiveNotification,
                            [this](const Notification&) { sessionEnded(); });
    }
    CDAudioManager::sharedManager()->setBackgroundMusicCompletionListener(
        this, VoidSelector(this, "onMusicFinishedPlaying", [this] { onMusicFinishedPlaying(); }));
}

SoundUtils::~SoundUtils() {
    // The observers and the completion listener capture this object, so both are withdrawn before
    // it goes.
    NotificationCenter::defaultCenter()->removeObserver(this);
    if (CDAudioManager::hasSharedManager())
        CDAudioManager::sharedManager()->setBackgroundMusicCompletionListener(nullptr, VoidSelector());
}

ALuint SoundUtils::playEffect(const std::string& key, float pitch, float pan, float gain, bool loop) {
    SoundResource* resource = soundResourceFor(key);
    if (!resource) return 0;
    std::string sound = resource->getSoundName();
    if (sound.empty()) return 0;
    double now = RunLoop::main()->now();
    auto last = effectTimestamps_.find(key);
    if (last != effectTimestamps_.end()) {
        // In single precision, as the layer always compared: at most minTime since the last play
        // drops this one.
        float interval = static_cast<float>(last->second - now);
        // Both sides are negative. With minTime 0.5 and a last play at 10.0, a call at 10.3 gives
        // -0.3, which is not below -0.5, and is dropped; at 10.6 it gives -0.6 and plays. With
        // minTime 0, a second call at the same clock reading is still dropped.
        if (!(interval < -resource->minTime())) return 0;
    }
    // Recorded before the engine is asked, so a play the engine refuses also starts the wait. A
    // dropped play has returned by now and does not extend it.
    effectTimestamps_[key] = now;
    return SimpleAudioEngine::sharedEngine()->playEffect(sound, pitch, pan, gain, loop);
}

// Packs the key into an invocation that runs after the delay. It uses the one-argument playEffect,
// so the default pitch, pan and gain apply without a loop, and the source name is not passed back.
void SoundUtils::scheduleEffect(const std::string& key, float delay) {
    Ref<Invocation> call = Utils::createInvocationforSelector(
        "playEffect:", this, [](Object* target, const std::vector<Value>& arguments) -> Value {
            auto* layer = static_cast<SoundUtils*>(target);
            return Value(
                static_cast<int64_t>(layer->playEffect(arguments.empty() ? "" : arguments[0].stringValue())));
        });
    call->setArgument(0, Value(key));
    Ref<CCFiniteTimeAction> sequence = CCSequence::actions(
        {CCDelayTime::actionWithDuration(delay).get(),
         CCCallFuncO::actionWithTarget(
             this,
             ObjectSelector(this, "invokeInvocation:",
                            [this](Object* object) { invokeInvocation(dynamic_cast<Invocation*>(object)); }),
             call)
             .get()});
    CCActionManager::sharedManager()->addAction(sequence, SimpleAudioEngine::sharedEngine(), false);
}

void SoundUtils::scheduleEffectEndNotification(const std::string& key, float duration,
                                               SoundEffectEndDelegate* delegate) {
    // The action needs an Object as its target, so a delegate that is not one gets no report. The
    // sequence runs on the delegate itself, which is why removing the delegate's actions cancels
    // the report.
    auto* target = dynamic_cast<Object*>(delegate);
    if (!delegate || !target) return;
    Ref<CCFiniteTimeAction> sequence = CCSequence::actions(
        {CCDelayTime::actionWithDuration(duration).get(),
         CCCallFuncO::actionWithTarget(
             target,
             ObjectSelector(
                 target, "soundEffectEnded:", [delegate, key](Object*) { delegate->soundEffectEnded(key); }),
             nullptr)
             .get()});
    CCActionManager::sharedManager()->addAction(sequence, target, false);
}

void SoundUtils::stopEffect(ALuint effectId) {
    SimpleAudioEngine::sharedEngine()->stopEffect(effectId);
}

// No tag is set, so cancelling a music change on the same engine leaves this fade running.
void SoundUtils::fadeEffectVolumeTo(float gain, ALuint effectId, float duration) {
    CCActionManager::sharedManager()->addAction(SoundVolumeToE::actionWithDuration(duration, gain, effectId),
                                                SimpleAudioEngine::sharedEngine(), false);
}

// A name that is not an OpenAL source is skipped, so a fade may outlast its source without raising
// an OpenAL error.
void SoundUtils::setEffectGain(ALuint effectId, float gain) {
    if (alIsSource(effectId)) alSourcef(effectId, AL_GAIN, gain);
}

float SoundUtils::getEffectGain(ALuint effectId) {
    float gain = 0;
    if (alIsSource(effectId)) alGetSourcef(effectId, AL_GAIN, &gain);
    return gain;
}

// Without a matching resource, the key itself is taken as the file name.
Ref<CDSoundSource> SoundUtils::sourceForSound(const std::string& key) {
    SoundResource* resource = soundResourceFor(key);
    std::string file = resource ? resource->getSoundName() : key;
    return SimpleAudioEngine::sharedEngine()->soundSourceForFile(file);
}

std::string SoundUtils::musicFileFor(const std::string& key) {
    SoundResource* resource = soundResourceFor(key);
    return resource ? resource->getSoundName() : key;
}

void SoundUtils::playMusic(const std::string& key, float volume, bool loop, bool force, float fadeOutDuration,
                           float fadeInDuration) {
    std::string file = musicFileFor(key);
    // Asking again for the current key lets the music play on; only force restarts it.
    if (!force && key == currentMusicFile_) return;
    SimpleAudioEngine* engine = SimpleAudioEngine::sharedEngine();
    if (Utils::isPlayingExternalMusic()) {
        musicScheduledToPlay_ = key;
    } else if (musicEnabled()) {
        CCActionManager* actions = CCActionManager::sharedManager();
        // Only one change runs at a time. The volume stays where the replaced change left it, and
        // a new fade-out starts from there, because MusicVolumeTo reads its start value when it
        // begins.
        actions->removeActionByTag(kMusicChangeTag, engine);
        Ref<CCFiniteTimeAction> start = PlayMusic::actionWithName(file, loop);
        Ref<CCFiniteTimeAction> fadeIn = MusicVolumeTo::actionWithDuration(fadeInDuration, volume);
        Ref<CCFiniteTimeAction> sequence;
        // With a current key the default change lasts 1.5 + 6 = 7.5 s; with none there is nothing
        // to fade out, and the new file starts first.
        if (!currentMusicFile_.empty()) {
            Ref<CCFiniteTimeAction> fadeOut = MusicVolumeTo::actionWithDuration(fadeOutDuration, 0);
            sequence = CCSequence::actions({fadeOut.get(), start.get(), fadeIn.get()});
            currentMusicFile_.clear();
        } else {
            sequence = CCSequence::actions({start.get(), fadeIn.get()});
        }
        sequence->setTag(kMusicChangeTag);
        // Must be the resolved file, not the key, because PlayMusic reports that name to
        // musicChangeStarted.
        pendingChangeFile_ = file;
        pendingChangeLoop_ = loop;
        actions->addAction(sequence, engine, false);
    } else {
        // The channel is silent while music is off: the new music becomes audible when it is on.
        engine->playBackgroundMusic(file, loop);
    }
    currentMusicFile_ = key;
}

// A report for a different file leaves the pending change on record.
void SoundUtils::musicChangeStarted(const std::string& file) {
    if (file == pendingChangeFile_) pendingChangeFile_.clear();
}

bool SoundUtils::isChangingMusic() const {
    if (!SimpleAudioEngine::hasSharedEngine()) return false;
    return CCActionManager::sharedManager()->getActionByTag(kMusicChangeTag,
                                                            SimpleAudioEngine::sharedEngine()) != nullptr;
}

void SoundUtils::setBackgroundMusicVolume(float volume) {
    SimpleAudioEngine* engine = SimpleAudioEngine::sharedEngine();
    // A running fade would overwrite the new volume at its next update, so the change is removed
    // first.
    CCActionManager::sharedManager()->removeActionByTag(kMusicChangeTag, engine);
    engine->setBackgroundMusicVolume(volume);
}

float SoundUtils::backgroundMusicVolume() const {
    return SimpleAudioEngine::sharedEngine()->backgroundMusicVolume();
}

void SoundUtils::setMusicEnabled(bool enabled) {
    Savegame::sharedSavegame()->setIsMusicEnabled(enabled);
    SimpleAudioEngine* engine = SimpleAudioEngine::sharedEngine();
    if (!enabled) {
        // Must be asked before the removal below, since the answer depends on finding the tagged
        // action.
        bool changing = isChangingMusic();
        CCActionManager::sharedManager()->removeActionByTag(kMusicChangeTag, engine);
        // A change cut short before its new music started: that music starts now, silently, so
        // that the recorded key is what plays when music is switched on again.
        if (changing && !pendingChangeFile_.empty()) {
            engine->stopBackgroundMusic();
            engine->playBackgroundMusic(pendingChangeFile_, pendingChangeLoop_);
        }
        pendingChangeFile_.clear();
        engine->setBackgroundMusicVolume(0);
    } else {
        engine->setBackgroundMusicVolume(1.0f);
    }
}

bool SoundUtils::musicEnabled() const {
    return Savegame::sharedSavegame()->isMusicEnabled();
}

// Switching off only mutes: playEffect does not check the switch, so effects still start and still
// count for the replay rule.
void SoundUtils::setSoundEnabled(bool enabled) {
    Savegame::sharedSavegame()->setIsSoundEnabled(enabled);
    SimpleAudioEngine::sharedEngine()->setEffectsVolume(enabled ? 1.0f : 0.0f);
}

bool SoundUtils::soundEnabled() const {
    return Savegame::sharedSavegame()->isSoundEnabled();
}

void SoundUtils::onMusicFinishedPlaying() {
    NotificationCenter::defaultCenter()->post("MusicFinishedNotification", nullptr);
}

void SoundUtils::sessionStarted() {
    sessionEnded_ = false;
    musicScheduledToPlay_.clear();
}

void SoundUtils::sessionEnded() {
    // Resigning active and entering the background both lead here. Without this guard the second
    // call would replace the key set aside with the already cleared current one.
    if (sessionEnded_) return;
    sessionEnded_ = true;
    musicScheduledToPlay_ = currentMusicFile_;
    currentMusicFile_.clear();
}

void SoundUtils::invokeInvocation(Invocation* invocation) {
    if (invocation) invocation->invoke();
}

} // namespace pello
