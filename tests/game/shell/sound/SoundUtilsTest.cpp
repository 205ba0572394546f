/*
 * Drives the shared SoundUtils layer through effects, music changes, the sound and music switches
 * and the move to the background, and reads the results back from the sound engine beneath it.
 * Time is made by hand: frames() moves the clock and the scheduler together, so fades and delays
 * can be checked at chosen moments, while at() moves only the clock, which is enough for the
 * replay interval. A music change is watched through the one action that runs on the engine under
 * the layer's tag. The layer outlives each test but the engine does not, so SetUp has to bring the
 * layer back to a known state after renewing the engine.
 */
#include "game/shell/ResourceTestSupport.h"

#include "foundation/events/NotificationCenter.h"
#include "foundation/events/RunLoop.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/sound/MusicVolumeTo.h"
#include "game/shell/sound/PlayEffect.h"
#include "game/shell/sound/PlayMusic.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/sound/StopEffect.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionManager.h"
#include "orrery/director/CCScheduler.h"
#include "platform/sound/AudioSession.h"
#include "platform/system/Application.h"
#include "quibell/CDAudioManager.h"
#include "quibell/CDLongAudioSource.h"
#include "quibell/CDSoundEngine.h"
#include "quibell/SimpleAudioEngine.h"
#include "support/SoundFixtures.h"

using namespace pello;

using namespace soundtest;

// Holds the clock and the loopback output for one test. Two music keys allow a change from one
// track to another; "tick" has a replay interval of 0.3 s and "pop" has none.
class SoundUtilsTest : public ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // A fresh sound engine, whatever a screen test before this one left playing or faded.
        SimpleAudioEngine::end();
        CDAudioManager::end();
        AudioSession::sharedInstance()->resetForTesting();
        // The layer keeps its timestamps for the process: every test runs later than the last.
        base_ += 1000;
        // The gap of 1000 s is far longer than the time any test here lets pass. The first test
        // runs from 1000 and the second from 2000, so a "tick" played at 1000.81 cannot hold back
        // the next test's first one.
        clock_.set(base_);
        RunLoop::main()->setClock(&clock_);
        CCActionManager::sharedManager();
        for (const char* name : {"musicA", "musicB", "tick", "pop"})
            writeBundle(std::string(name) + ".wav", wavBytes({1, 1, kRate, 16}, level16(kRate, 0.25)));
        declare({{"musicA", music()},
                 {"musicB", music()},
                 {"tick", Value(Dictionary::create({{"type", "SoundResource"}, {"minTime", 0.3}}))},
                 {"pop", Value(Dictionary::create({{"type", "SoundResource"}}))}});
        layer_ = SoundUtils::sharedSoundUtils();
        // The layer lives for the process: each test starts from no current music, music on.
        layer_->sessionEnded();
        // The pair of calls forgets the current track. If one were left over, the first playMusic
        // of a test would begin with a fade-out or be ignored as the same music.
        layer_->sessionStarted();
        layer_->setMusicEnabled(true);
        layer_->setSoundEnabled(true);
    }
    void TearDown() override {
        // Running changes have the engine as their target, so they are removed before end() below
        // does away with it. The question comes first because a test may have no engine left.
        if (SimpleAudioEngine::hasSharedEngine())
            CCActionManager::sharedManager()->removeAllActionsFromTarget(SimpleAudioEngine::sharedEngine());
        CCActionManager::purgeSharedManager();
        CCScheduler::purgeSharedScheduler();
        SimpleAudioEngine::end();
        CDAudioManager::end();
        // The run loop was given the address of a member of this fixture, so it has to let go of
        // it before the fixture is destroyed.
        RunLoop::main()->setClock(nullptr);
        AudioSession::sharedInstance()->resetForTesting();
        ResourceTest::TearDown();
    }
    static Value music() { return Value(Dictionary::create({{"type", "MusicResource"}})); }
    void writeBundle(const std::string& name, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(FileUtils::writeFileAtomically(bundlePath(name), bytes.data(), bytes.size()));
    }
    // Frames of 0.1 s: the scheduler ticks the actions, the clock moves with them.
    void frames(int count) {
        // One count is 0.1 s, so frames(30) is 3 s. The clock moves before the tick, so that
        // actions run at the new time, and the pool is drained after each frame to release what
        // that frame left in it.
        for (int i = 0; i < count; ++i) {
            clock_.advance(0.1);
            CCScheduler::sharedScheduler()->tick(0.1f);
            pool_.drain();
        }
    }
    SimpleAudioEngine* engine() { return SimpleAudioEngine::sharedEngine(); }
    // Names the file the background music holds, whether or not it can be heard: a track started
    // at volume 0 is reported too. Empty when there is no background music.
    std::string playingFile() {
        CDLongAudioSource* music = CDAudioManager::sharedManager()->backgroundMusic();
        return music ? Paths::lastPathComponent(music->audioSourceFilePath()) : "";
    }
    // Null when no change is running, which is how the tests tell a change from music that started
    // at once.
    CCAction* change() {
        return CCActionManager::sharedManager()->getActionByTag(SoundUtils::kMusicChangeTag, engine());
    }
    // The first action the running change performs (sequences nest from the left).
    CCAction* firstStepOfChange() {
        // A sequence of a, b and c is held as ((a, b), c), so the loop goes down through first()
        // until it meets something that is not a sequence, here a. With no change running the cast
        // of null ends it at once and null is returned.
        CCAction* action = change();
        while (auto* sequence = dynamic_cast<CCSequence*>(action))
            action = sequence->first();
        return action;
    }

    // The clock at `seconds` into this test.
    void at(double seconds) { clock_.set(base_ + seconds); }

    // Static because a new fixture is made for each test, while the base has to keep growing
    // across them.
    static inline double base_ = 0;
    LoopbackOutput loopback_;
    ManualClock clock_;
    SoundUtils* layer_ = nullptr;
};

TEST_F(SoundUtilsTest, AnEffectIsNotReplayedWithinItsMinTime) {
    EXPECT_NE(layer_->playEffect("tick"), 0u);
    at(0.2);
    EXPECT_EQ(layer_->playEffect("tick"), 0u) << "0.2 s after the last play";
    at(0.5);
    // 0.5 s have passed since the first play. Had the dropped call at 0.2 s moved the timestamp,
    // only 0.3 s would have passed, which is still too soon, so this play would be refused.
    EXPECT_NE(layer_->playEffect("tick"), 0u) << "the dropped call did not move the timestamp";
    at(0.8);
    // The last play was at 0.5 s, so 0.8 s is 0.3 s later, just the interval; at 0.81 s it is
    // exceeded and the effect plays.
    EXPECT_EQ(layer_->playEffect("tick"), 0u) << "exactly minTime later is still too soon";
    at(0.81);
    EXPECT_NE(layer_->playEffect("tick"), 0u);
    // The default interval 0 only drops a replay with no time elapsed at all.
    EXPECT_NE(layer_->playEffect("pop"), 0u);
    EXPECT_EQ(layer_->playEffect("pop"), 0u);
    clock_.advance(0.001);
    EXPECT_NE(layer_->playEffect("pop"), 0u);
    // Keys without a sound resource play nothing.
    EXPECT_EQ(layer_->playEffect(""), 0u);
    EXPECT_EQ(layer_->playEffect("musicNowhere"), 0u);
}

TEST_F(SoundUtilsTest, ScheduledEffectsAndEffectActionsPlayThroughTheLayer) {
    layer_->scheduleEffect("pop", 0.3f);
    // 0.2 s of the 0.3 s delay: nothing may sound yet. The three frames further down bring it to
    // 0.5 s, well past the end of the delay, so rounding in the summed steps does not matter.
    frames(2);
    CDSoundEngine* sounds = CDAudioManager::sharedManager()->soundEngine();
    auto playingSources = [&] {
        int playing = 0;
        // Asks OpenAL for the state of each of the engine's sources, so the count covers effects
        // started by the scheduler, whose source number the test never gets.
        for (int i = 0; i < sounds->sourceTotal(); ++i) {
            ALint state = 0;
            alGetSourcei(sounds->sourceInfo(i).sourceId, AL_SOURCE_STATE, &state);
            playing += state == AL_PLAYING;
        }
        return playing;
    };
    EXPECT_EQ(playingSources(), 0);
    frames(3);
    EXPECT_EQ(playingSources(), 1) << "played when the delay ended";

    ALuint source = layer_->playEffect("tick", 1.0f, true);
    ASSERT_NE(source, 0u);
    layer_->fadeEffectVolumeTo(0.2f, source, 0.5f);
    // 0.7 s for a fade of 0.5 s, so the volume is read after the fade has ended and can be
    // compared closely.
    frames(7);
    EXPECT_NEAR(layer_->getEffectGain(source), 0.2f, 1e-4);
    Ref<StopEffect> stop = StopEffect::actionWithEffect(source);
    CCActionManager::sharedManager()->addAction(stop, engine(), false);
    // Adding the action does not stop the source by itself; it takes a tick of the scheduler for
    // it to run.
    frames(1);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    EXPECT_NE(state, AL_PLAYING);
}

TEST_F(SoundUtilsTest, MusicChangesFadeOutStartAndFadeInUnderOneTag) {
    layer_->playMusic("musicA", 1.0f, true, false);
    EXPECT_TRUE(layer_->isChangingMusic());
    ASSERT_TRUE(change());
    EXPECT_TRUE(dynamic_cast<PlayMusic*>(firstStepOfChange())) << "the first music has no fade-out";
    frames(1);
    EXPECT_EQ(playingFile(), "musicA.wav");
    EXPECT_NEAR(engine()->backgroundMusicVolume(), 0.0f, 0.02f) << "starts at volume 0";
    frames(30);
    EXPECT_NEAR(engine()->backgroundMusicVolume(), 0.5f, 0.03f) << "halfway through the 6 s fade-in";
    // With the frames before it this makes 62, or 6.2 s, just past the 6 s fade-in, so both the
    // volume and the end of the change can be checked.
    frames(31);
    EXPECT_FLOAT_EQ(engine()->backgroundMusicVolume(), 1.0f);
    EXPECT_FALSE(layer_->isChangingMusic());

    // The same music is not restarted unless forced.
    layer_->playMusic("musicA");
    EXPECT_FALSE(layer_->isChangingMusic());

    layer_->playMusic("musicB");
    ASSERT_TRUE(change());
    EXPECT_TRUE(dynamic_cast<MusicVolumeTo*>(firstStepOfChange())) << "a fade-out comes first";
    frames(9);
    // One frame moves the 1.5 s fade by 0.1 / 1.5, about 0.067, and the 6 s fade by about 0.017.
    // The tolerances of 0.08 here and 0.03 above therefore allow for one frame more or less.
    EXPECT_NEAR(engine()->backgroundMusicVolume(), 0.5f, 0.08f) << "halfway through the 1.5 s fade-out";
    EXPECT_EQ(playingFile(), "musicA.wav");
    // 17 frames, 1.7 s, since the change began: the fade-out is over, and the new track has only
    // just started to fade in.
    frames(8);
    EXPECT_EQ(playingFile(), "musicB.wav");
    EXPECT_LT(engine()->backgroundMusicVolume(), 0.1f);
    EXPECT_EQ(layer_->currentMusicFile(), "musicB");

    layer_->playMusic("musicB", 1.0f, true, true);
    EXPECT_TRUE(dynamic_cast<MusicVolumeTo*>(firstStepOfChange())) << "forced: the whole change again";
}

TEST_F(SoundUtilsTest, WithMusicOffTheNewMusicStartsSilentlyAtOnce) {
    layer_->setMusicEnabled(false);
    EXPECT_FALSE(Savegame::sharedSavegame()->isMusicEnabled());
    layer_->playMusic("musicA");
    EXPECT_FALSE(layer_->isChangingMusic());
    // The track is started even though it cannot be heard, so switching the music on later only
    // has to raise the volume.
    EXPECT_EQ(playingFile(), "musicA.wav");
    EXPECT_FLOAT_EQ(engine()->backgroundMusicVolume(), 0.0f);
    layer_->setMusicEnabled(true);
    EXPECT_FLOAT_EQ(engine()->backgroundMusicVolume(), 1.0f) << "heard without a fade";
}

TEST_F(SoundUtilsTest, SwitchingMusicOffDuringAChangeStillLeavesTheNewTrackToBeHeard) {
    layer_->playMusic("musicA");
    // 7 s lets the first track's 6 s fade-in finish, so that the next call starts a change of its
    // own from a settled state.
    frames(70);
    ASSERT_EQ(playingFile(), "musicA.wav");
    layer_->playMusic("musicB");
    frames(5); // inside the fade-out
    ASSERT_EQ(playingFile(), "musicA.wav");
    layer_->setMusicEnabled(false);
    EXPECT_FALSE(layer_->isChangingMusic());
    EXPECT_EQ(playingFile(), "musicB.wav") << "the change finished silently";
    EXPECT_FLOAT_EQ(engine()->backgroundMusicVolume(), 0.0f);
    // 3 s are enough for the rest of the interrupted change to show itself, had any of it been
    // left running.
    frames(30);
    layer_->setMusicEnabled(true);
    EXPECT_EQ(playingFile(), "musicB.wav") << "switching on plays the recorded track";
    EXPECT_EQ(layer_->currentMusicFile(), "musicB");
    EXPECT_FLOAT_EQ(engine()->backgroundMusicVolume(), 1.0f);

    // Off during the fade-in (the new music already started): nothing restarts.
    layer_->playMusic("musicA");
    // 2 s is past the 1.5 s fade-out, so musicA has already replaced musicB when the music is
    // switched off.
    frames(20);
    ASSERT_EQ(playingFile(), "musicA.wav");
    layer_->setMusicEnabled(false);
    EXPECT_EQ(playingFile(), "musicA.wav");
}

TEST_F(SoundUtilsTest, OtherAudioHoldsMusicBackAndTheBackgroundSetsItAside) {
    AudioSession::sharedInstance()->setOtherAudioPlayingForTesting(true);
    layer_->playMusic("musicA", 0.5f, true);
    EXPECT_FALSE(layer_->isChangingMusic());
    // The key is kept aside and nothing is loaded, so the other program's audio goes on
    // undisturbed.
    EXPECT_EQ(layer_->musicScheduledToPlay(), "musicA");
    EXPECT_EQ(playingFile(), "");
    layer_->playMusic("musicA", 0.5f, true);
    EXPECT_FALSE(layer_->isChangingMusic()) << "the same key again is ignored";
    AudioSession::sharedInstance()->setOtherAudioPlayingForTesting(false);

    layer_->playMusic("musicB", 0.5f, true, true);
    frames(5);
    // Leaving the foreground (several notifications count once) sets the key aside.
    NotificationCenter::defaultCenter()->post(UIApplicationWillResignActiveNotification);
    // The first notification has already emptied the current key. If this one counted again, it
    // would put that empty key in place of "musicB".
    NotificationCenter::defaultCenter()->post(UIApplicationDidEnterBackgroundNotification);
    EXPECT_EQ(layer_->musicScheduledToPlay(), "musicB");
    EXPECT_EQ(layer_->currentMusicFile(), "");
    NotificationCenter::defaultCenter()->post(UIApplicationDidBecomeActiveNotification);
    EXPECT_EQ(layer_->musicScheduledToPlay(), "");
    // Played again on return, it restarts without a fade-out.
    layer_->playMusic("musicB", 0.5f, true);
    ASSERT_TRUE(change());
    // The current key was emptied on leaving the foreground, so the layer treats this as a first
    // track: it goes straight to PlayMusic, although the call is not forced.
    EXPECT_TRUE(dynamic_cast<PlayMusic*>(firstStepOfChange()));
}

TEST_F(SoundUtilsTest, EffectsSwitchSilencesWithoutStopping) {
    layer_->setSoundEnabled(false);
    EXPECT_FLOAT_EQ(engine()->effectsVolume(), 0.0f);
    EXPECT_FALSE(Savegame::sharedSavegame()->isSoundEnabled());
    // The switch works on the engine's overall effects volume, so the call still returns a source.
    EXPECT_NE(layer_->playEffect("pop"), 0u) << "effects still play, silently";
    layer_->setSoundEnabled(true);
    EXPECT_FLOAT_EQ(engine()->effectsVolume(), 1.0f);
    Ref<PlayEffect> play = PlayEffect::actionWithName("tick");
    // The gain is set after the action is made, so a copy built from the name alone would lose it.
    play->setGain(0.5f);
    Ref<PlayEffect> copy = play->copy().cast<PlayEffect>();
    EXPECT_FLOAT_EQ(copy->gain(), 0.5f);
    EXPECT_EQ(copy->name(), "tick");
}
