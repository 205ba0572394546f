/*
 * Swaps the engine's background music in one step, between the fade-out and the fade-in that
 * SoundUtils puts around it. It then tells SoundUtils that the new file has started.
 */
#include "game/shell/sound/PlayMusic.h"

#include "game/shell/sound/SoundUtils.h"
#include "quibell/CDAudioManager.h"
#include "quibell/SimpleAudioEngine.h"

namespace pello {

Ref<PlayMusic> PlayMusic::actionWithName(const std::string& name, bool loop) {
    return makeAutoreleased<PlayMusic>(name, loop);
}

PlayMusic::PlayMusic(std::string name, bool loop) : name_(std::move(name)), loop_(loop) {}

Ref<Object> PlayMusic::copy() const {
    return makeRef<PlayMusic>(name_, loop_);
}

void PlayMusic::startWithTarget(Object* target) {
    CCActionInstant::startWithTarget(target);
    auto* engine = dynamic_cast<SimpleAudioEngine*>(target);
    // On any other target nothing is played and no start is reported.
    if (!engine) return;
    CDAudioManager* manager = CDAudioManager::sharedManager();
    SoundUtils* layer = SoundUtils::sharedSoundUtils();
    manager->setBackgroundMusicCompletionListener(nullptr,
                                                  VoidSelector(nullptr, "onMusicFinishedPlaying", nullptr));
    engine->stopBackgroundMusic();
    engine->playBackgroundMusic(name_, loop_);
    // The fade-in reads its start volume from the engine, so this 0 is where it begins.
    engine->setBackgroundMusicVolume(0);
    manager->setBackgroundMusicCompletionListener(
        layer, VoidSelector(layer, "onMusicFinishedPlaying", [layer] { layer->onMusicFinishedPlaying(); }));
    // Ends the pending state, so switching music off later does not start the file again.
    layer->musicChangeStarted(name_);
}

} // namespace pello
