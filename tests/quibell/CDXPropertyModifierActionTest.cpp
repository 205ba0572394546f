/*
 * Runs volume fades as actions on the shared action manager and reads the volumes back at chosen
 * points. Time moves in counted steps of 0.1 s, so the expected values follow from arithmetic and
 * not from a real clock. Starting a fade registers its action, the next step applies the start
 * value, and the steps after that carry the volume towards the end value.
 */
#include "quibell/CDXPropertyModifierAction.h"

#include "orrery/actions/CCActionManager.h"
#include "quibell/CDLongAudioSource.h"
#include "quibell/CDSoundEngineFader.h"
#include "quibell/CDSoundSource.h"
#include "support/AudioTestFixture.h"

using namespace soundtest;

namespace {
class CDXPropertyModifierActionTest : public AudioTestFixture {
  protected:
    void TearDown() override {
        // Done before the base teardown: the manager is shared, so an unfinished fade would
        // otherwise stay registered after the test that began it.
        CCActionManager::sharedManager()->removeAllActions();
        AudioTestFixture::TearDown();
    }
    // Steps the action manager `frames` times at 0.1 s.
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            CCActionManager::sharedManager()->update(0.1f);
    }
};
} // namespace

TEST_F(CDXPropertyModifierActionTest, FadesTheEffectsVolumeAndStopsThem) {
    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
    CDSoundEngine* engine = CDAudioManager::sharedManager()->soundEngine();
    ALuint source = audio->playEffect(toneFile("hum.wav", 1.0), 1, 0, 1, true);
    CDXPropertyModifierAction::fadeSoundEffects(1.0f, 0.0f, kIT_Linear, true);
    EXPECT_EQ(CCActionManager::sharedManager()->numberOfRunningActionsInTarget(engine), 1u);
    frames(1); // the first step applies progress 0
    EXPECT_FLOAT_EQ(audio->effectsVolume(), 1.0f);
    // Five steps after the one at progress 0 make 0.5 s of a 1 s linear fade from 1 to 0, hence
    // 0.5. Five more reach the end, where the action leaves the manager and the looping source is
    // stopped.
    frames(5);
    EXPECT_NEAR(audio->effectsVolume(), 0.5f, 1e-5f);
    frames(5);
    EXPECT_FLOAT_EQ(audio->effectsVolume(), 0.0f);
    EXPECT_EQ(CCActionManager::sharedManager()->numberOfRunningActionsInTarget(engine), 0u);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_STOPPED);
}

TEST_F(CDXPropertyModifierActionTest, StepsAsideWhenTheVolumeIsSetDuringTheFade) {
    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
    CDSoundEngine* engine = CDAudioManager::sharedManager()->soundEngine();
    CDXPropertyModifierAction::fadeSoundEffects(1.0f, 0.0f, kIT_Linear, false);
    frames(4);
    // Four steps have brought the fade to progress 0.3, a volume of 0.7. Setting 0.8 no longer
    // matches what the fade last applied, so its next step ends it instead of overwriting the new
    // value. The ten further steps go past the planned end to show that nothing writes again.
    audio->setEffectsVolume(0.8f);
    frames(1);
    EXPECT_EQ(CCActionManager::sharedManager()->numberOfRunningActionsInTarget(engine), 0u);
    frames(10);
    EXPECT_FLOAT_EQ(audio->effectsVolume(), 0.8f);
}

TEST_F(CDXPropertyModifierActionTest, FadesOneEffectAndTheMusic) {
    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
    Ref<CDSoundSource> effect = audio->soundSourceForFile(toneFile("hum.wav", 1.0));
    effect->setLooping(true);
    effect->play();
    CDXPropertyModifierAction::fadeSoundEffect(0.5f, 0.25f, kIT_SCurve, true, effect);
    audio->playBackgroundMusic(toneFile("music.wav", 2.0), true);
    CDXPropertyModifierAction::fadeBackgroundMusic(0.5f, 0.0f, kIT_Exponential, true);
    // One step at progress 0 and five of 0.1 s complete both 0.5 s fades. The curves differ only
    // on the way, so the end values are exact for each.
    frames(1);
    frames(5);
    EXPECT_FLOAT_EQ(effect->gain(), 0.25f);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_FLOAT_EQ(audio->backgroundMusicVolume(), 0.0f);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying()); // paused by the fade's end
}

TEST_F(CDXPropertyModifierActionTest, CopiesShareTheModifier) {
    CDSoundEngine* engine = CDAudioManager::sharedManager()->soundEngine();
    Ref<CDSoundEngineFader> fader = CDSoundEngineFader::create(engine, kIT_Linear, 1.0f, 0.0f);
    Ref<CDXPropertyModifierAction> action = CDXPropertyModifierAction::actionWithDuration(2.0f, fader);
    Ref<CDXPropertyModifierAction> copy = action->copy().cast<CDXPropertyModifierAction>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->modifier(), fader.get());
    EXPECT_FLOAT_EQ(copy->duration(), 2.0f);
    // The copy has not run, so its last value is the fader's start value, 1.
    EXPECT_FLOAT_EQ(copy->lastSetValue(), 1.0f);
}
