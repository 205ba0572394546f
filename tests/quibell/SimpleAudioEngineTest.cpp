/*
 * Drives the shared audio engine from loading and playing effects to pausing, muting, shutdown and
 * running with no output device. Results are checked in three ways: by the values the engine
 * reports, by the state of the OpenAL sources, and by the peak of rendered sound. The engine and
 * its manager are shared objects made on demand, so a test that calls end() must fetch them again
 * before going on.
 */
#include "quibell/SimpleAudioEngine.h"

#include "foundation/Log.h"
#include "quibell/CDLongAudioSource.h"
#include "quibell/CDSoundSource.h"
#include "support/AudioTestFixture.h"
#include "support/LogCapture.h"

using namespace soundtest;

namespace {
using SimpleAudioEngineTest = AudioTestFixture;
}

TEST_F(SimpleAudioEngineTest, PlaysAnEffectNeverPreloadedAndReusesItsBuffer) {
    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
    EXPECT_EQ(SimpleAudioEngine::sharedEngine(), audio);
    CDSoundEngine* engine = CDAudioManager::sharedManager()->soundEngine();
    std::string effect = toneFile("jump.wav", 0.5);
    ALuint first = audio->playEffect(effect);
    // With nothing else playing, the first effect takes source slot 0, and its file is loaded into
    // buffer 0 as part of the play call.
    EXPECT_EQ(first, engine->sourceInfo(0).sourceId);
    EXPECT_TRUE(engine->validateBufferId(0));
    EXPECT_GT(peak(render(device(), 2048), 0, 1024), 0.1f);
    ALuint second = audio->playEffect(effect, 1.0f, 0.0f, 0.5f, true);
    EXPECT_EQ(second, engine->sourceInfo(1).sourceId);
    // Buffer ids are handed out from 0, so an invalid id 1 proves that the second play found the
    // loaded sound by its path.
    EXPECT_FALSE(engine->validateBufferId(1)); // the same sound id, not a second load
    audio->stopEffect(first);
    audio->stopEffect(second);
}

TEST_F(SimpleAudioEngineTest, UnreadableFilesAreRefusedEveryTime) {
    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
    // Only the path is formed here; no file exists at it until toneFile writes one under the same
    // name below. The failed attempts must leave no lasting mark against the path, or the later
    // play would still be refused.
    std::string path = folder.file("later.wav");
    EXPECT_EQ(audio->playEffect(path), kCDPlayRefused);
    EXPECT_FALSE(audio->soundSourceForFile(path));
    audio->unloadEffect(folder.file("never.wav")); // nothing to do
    toneFile("later.wav", 0.2);                    // each attempt tries again
    EXPECT_NE(audio->playEffect(path), kCDPlayRefused);
    Ref<CDSoundSource> source = audio->soundSourceForFile(path);
    ASSERT_TRUE(source);
    EXPECT_FLOAT_EQ(source->durationInSeconds(), 0.2f);
}

TEST_F(SimpleAudioEngineTest, EffectsVolumeSilencesEffectsButNotMusic) {
    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
    std::string effect = toneFile("loop.wav", 0.5);
    // A constant level instead of a tone makes the music's peak predictable: 0.25 at half volume
    // is about 0.125, well above the 0.05 asked for below, while still showing that the effects
    // volume of 0 does not reach the music.
    std::string music = folder.write("music.wav", wavBytes({1, 1, kRate, 16}, level16(kRate * 2, 0.25)));
    ALuint source = audio->playEffect(effect, 1.0f, 0.0f, 1.0f, true);
    audio->setEffectsVolume(0.0f);
    EXPECT_FLOAT_EQ(audio->effectsVolume(), 0.0f);
    // The first 0.1 s after the change is thrown away, so the peak is measured on settled output
    // and not on sound from before the volume was set.
    run(0.1);
    EXPECT_LT(peak(run(0.2), 0), 1e-5f);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_PLAYING); // silenced, not stopped

    audio->playBackgroundMusic(music, true);
    audio->setBackgroundMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(audio->backgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(CDAudioManager::sharedManager()->backgroundMusic()->volume(), 0.5f);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->willPlayBackgroundMusic());
    run(0.1);
    EXPECT_GT(peak(run(0.2), 0), 0.05f);
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(SimpleAudioEngineTest, PauseAndResumeAllEffects) {
    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
    std::string effect = toneFile("hum.wav", 1.0);
    ALuint playing = audio->playEffect(effect);
    audio->pauseAllEffects();
    // Asked for while effects are paused. The play is accepted, and the resume must start this
    // source as well as the one that was already sounding when the pause came.
    ALuint between = audio->playEffect(effect);
    audio->resumeAllEffects();
    for (ALuint source : {playing, between}) {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        EXPECT_EQ(state, AL_PLAYING);
    }
}

TEST_F(SimpleAudioEngineTest, MuteAndEnabledGoThroughTheManager) {
    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
    audio->setMute(true);
    EXPECT_TRUE(CDAudioManager::sharedManager()->mute());
    // Mute is left on while the manager is disabled and enabled again, so the last check reads the
    // engine's own flag after both switches have been put back.
    audio->setEnabled(false);
    EXPECT_FALSE(CDAudioManager::sharedManager()->enabled());
    EXPECT_EQ(audio->playEffect(toneFile("x.wav", 0.1)), kCDPlayRefused);
    audio->setEnabled(true);
    audio->setMute(false);
    EXPECT_FALSE(CDAudioManager::sharedManager()->soundEngine()->mute());
}

TEST_F(SimpleAudioEngineTest, EndStartsAfresh) {
    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
    audio->preloadEffect(toneFile("a.wav", 0.1));
    // Shuts down the engine together with its manager, so the pointer held in audio must not be
    // used from here on.
    SimpleAudioEngine::end();
    EXPECT_FALSE(SimpleAudioEngine::hasSharedEngine());
    EXPECT_FALSE(CDAudioManager::hasSharedManager());
    SimpleAudioEngine* again = SimpleAudioEngine::sharedEngine();
    // The preloaded a.wav had taken buffer 0. Finding that id invalid shows that the new engine
    // begins with no sounds carried over.
    EXPECT_FALSE(CDAudioManager::sharedManager()->soundEngine()->validateBufferId(0));
    EXPECT_NE(again->playEffect(toneFile("b.wav", 0.1)), kCDPlayRefused);
}

TEST_F(SimpleAudioEngineTest, WithoutASoundDeviceTheGameGoesOnSilently) {
    // Both calls come before the first sharedEngine(), so that the engine starts without a device.
    // Clearing the earlier report makes the count of log lines below independent of which tests
    // ran before.
    AudioDevice::simulateNoDeviceForTesting(true);
    AudioDevice::resetNoDeviceReportForTesting();
    LogCapture log;
    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
    std::string effect = toneFile("jump.wav", 0.1);
    EXPECT_EQ(audio->playEffect(effect), kCDPlayRefused);
    EXPECT_EQ(audio->playEffect(effect), kCDPlayRefused);
    EXPECT_FALSE(audio->soundSourceForFile(effect));
    // The volume is still stored and read back, and pausing and resuming must get by with no
    // sources to act on.
    audio->setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(audio->effectsVolume(), 0.5f);
    audio->pauseAllEffects();
    audio->resumeAllEffects();

    int finished = 0;
    Object listener;
    CDAudioManager::sharedManager()->setBackgroundMusicCompletionListener(
        &listener, VoidSelector(&listener, "onMusicFinishedPlaying", [&] { ++finished; }));
    audio->playBackgroundMusic(toneFile("music.wav", 0.3), false);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // Eight steps of 0.05 s make 0.4 s, past the end of the 0.3 s music. Without a device its
    // progress follows the test clock, and the run loop has to turn after each advance for the end
    // to be noticed and the listener called, exactly once.
    for (int i = 0; i < 8; ++i) {
        clock.advance(0.05);
        RunLoop::main()->runOnce();
    }
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(finished, 1);
    // A second engine is started to show that the missing device is reported once in total, not
    // once for each engine.
    SimpleAudioEngine::end();
    SimpleAudioEngine::sharedEngine();
    std::size_t first = log.text().find("no audio output device");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.text().find("no audio output device", first + 1), std::string::npos);
    // A play refused for want of a device must not be blamed on the sound file.
    EXPECT_EQ(log.text().find("damaged"), std::string::npos);
}
