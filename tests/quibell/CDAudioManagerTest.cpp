/*
 * Drives the shared audio manager through creation, modes, resigning, interruptions, background
 * music and mute, together with the audio session, run loop and notification centre it depends on.
 * The tests reach it through sharedManager(), so a mode, resign behaviour or session flag set
 * early in a test still holds in its later steps. Sound is checked by calling run() for some
 * seconds and measuring the mix it returns, timers by advancing the clock and then turning the run
 * loop. State flags and measured sound are both used, because a player may be loaded without being
 * started.
 */
#include "quibell/CDAudioManager.h"

#include "foundation/Log.h"
#include "quibell/CDBufferManager.h"
#include "quibell/CDLongAudioSource.h"
#include "support/AudioTestFixture.h"
#include "support/LogCapture.h"
#include "support/WaitUntil.h"

#include <chrono>
#include <thread>

using namespace soundtest;

namespace {
using CDAudioManagerTest = AudioTestFixture;

// Counts completion callbacks, so that a test can tell one call from two or from none.
struct Listener : Object {
    int finished = 0;
};
} // namespace

// Creation happens inside the first sharedManager() call, and the later calls return the same
// object without a second announcement.
TEST_F(CDAudioManagerTest, CreationAnnouncesItselfOnce) {
    int announced = 0;
    // Just the address matters: it names the registration, and the same address takes it off again
    // at the end.
    int observer;
    // Registered before the manager is first asked for, since the notification is posted while it
    // is being created; an observer added later would count nothing.
    NotificationCenter::defaultCenter()->addObserver(&observer, kCDN_AudioManagerInitialised,
                                                     [&](const Notification&) { ++announced; });
    CDAudioManager* manager = CDAudioManager::sharedManager();
    EXPECT_EQ(CDAudioManager::sharedManager(), manager);
    EXPECT_EQ(CDAudioManager::sharedManagerState(), kAMStateInitialised);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(manager->mode(), kCDAudioModeMusicIfNoOtherAudio);
    EXPECT_TRUE(manager->soundEngine()->functioning());
    EXPECT_TRUE(manager->backgroundMusic()->backgroundMusic());
    EXPECT_FALSE(manager->audioSourceForChannel(1)->backgroundMusic());
    // Channel 1 is the last one, and asking past it gives null rather than another source.
    EXPECT_EQ(manager->audioSourceForChannel(2), nullptr);
    // The callback refers to a local counter, so it has to be gone before the test returns.
    NotificationCenter::defaultCenter()->removeObserver(&observer);
}

TEST_F(CDAudioManagerTest, ModesChooseTheCategoryAndWhetherMusicPlays) {
    CDAudioManager* manager = CDAudioManager::sharedManager();
    struct Case {
        int mode;
        bool otherAudio;
        const char* category;
        bool music;
    };
    // Mode 7 gets the same two answers as kCDAudioModeMusicIfNoOtherAudio: Ambient without music
    // while other audio plays, SoloAmbient with music while it does not. The named modes for
    // effects and music, and for media playback, keep their music even though other audio plays.
    const Case cases[] = {
        {kCDAudioModeEffectsOnly, false, kAudioSessionCategoryAmbient, false},
        {kCDAudioModeEffectsAndMusic, true, kAudioSessionCategorySoloAmbient, true},
        {kCDAudioModeMusicIfNoOtherAudio, false, kAudioSessionCategorySoloAmbient, true},
        {kCDAudioModeMusicIfNoOtherAudio, true, kAudioSessionCategoryAmbient, false},
        {kCDAudioModeMediaPlayback, true, kAudioSessionCategoryPlayback, true},
        {kCDAudioModePlayAndRecord, false, kAudioSessionCategoryPlayAndRecord, true},
        {7, true, kAudioSessionCategoryAmbient, false},
        {7, false, kAudioSessionCategorySoloAmbient, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Set before the mode, so that setMode() decides by this row's flag and not by the one
        // left from the row before.
        AudioSession::sharedInstance()->setOtherAudioPlayingForTesting(c.otherAudio);
        manager->setMode(c.mode);
        EXPECT_EQ(AudioSession::sharedInstance()->category(), c.category);
        EXPECT_EQ(manager->willPlayBackgroundMusic(), c.music);
    }
}

// The manager decides about other audio at set moments, not continuously: the flag is cleared
// while the app is active, yet music becomes allowed again after the resign and the return.
TEST_F(CDAudioManagerTest, OtherAudioHoldsMusicBackUntilTheForegroundReturns) {
    std::string music = toneFile("music.wav", 2.0);
    AudioSession::sharedInstance()->setOtherAudioPlayingForTesting(true);
    CDAudioManager* manager = CDAudioManager::sharedManager();
    // With true the manager observes the application notifications itself, which is what lets the
    // posts below reach it.
    manager->setResignBehavior(kCDResignStop, true);
    manager->playBackgroundMusic(music, true);
    // The file is loaded although it may not play, so the state is Loaded while nothing sounds.
    EXPECT_EQ(manager->backgroundMusic()->state(), kLAS_Loaded);
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());

    AudioSession::sharedInstance()->setOtherAudioPlayingForTesting(false);
    NotificationCenter::defaultCenter()->post(kCDApplicationWillResignActive);
    EXPECT_TRUE(manager->isResigned());
    EXPECT_EQ(AudioSession::sharedInstance()->category(), kAudioSessionCategoryAmbient);
    // Becoming active makes the manager look at the session again. The flag is now false, so
    // willPlayBackgroundMusic() turns true.
    NotificationCenter::defaultCenter()->post(kCDApplicationDidBecomeActive);
    EXPECT_FALSE(manager->isResigned());
    EXPECT_TRUE(manager->willPlayBackgroundMusic());
    EXPECT_FALSE(manager->isBackgroundMusicPlaying()); // nothing restarts by itself
    manager->playBackgroundMusic(music, true);
    EXPECT_TRUE(manager->isBackgroundMusicPlaying());
    // Measures the mix as well, since isBackgroundMusicPlaying() alone would not show that sound
    // reaches the output.
    EXPECT_GT(peak(run(0.3), 0), 0.1f);
}

// Takes one manager through the three behaviours in turn: Stop leaves both channels silent after
// the return, PauseResume brings back what was playing at the resign, and None does not touch the
// music. The state left by one part is the start of the next.
TEST_F(CDAudioManagerTest, ResignBehaviours) {
    std::string first = toneFile("first.wav", 2.0), second = toneFile("second.wav", 2.0);
    CDAudioManager* manager = CDAudioManager::sharedManager();
    CDLongAudioSource* music = manager->backgroundMusic();
    CDLongAudioSource* other = manager->audioSourceLoad(second, kASC_Right);

    manager->setResignBehavior(kCDResignStop, false); // no observing: the calls come by hand
    manager->playBackgroundMusic(first, true);
    other->play();
    manager->applicationWillResignActive();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(other->isPlaying());
    manager->applicationDidBecomeActive();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(other->isPlaying());

    manager->setResignBehavior(kCDResignPauseResume, false);
    music->play();
    // Started and then paused by hand, so it is not playing at the resign. It must get no
    // systemPaused mark, or the return would start a sound that had been paused on purpose.
    other->play();
    other->pause();
    manager->applicationWillResignActive();
    EXPECT_TRUE(music->systemPaused());
    EXPECT_FALSE(other->systemPaused());
    EXPECT_FALSE(music->isPlaying());
    manager->applicationDidBecomeActive();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(other->isPlaying());
    EXPECT_FALSE(music->systemPaused());
    manager->applicationDidBecomeActive(); // not resigned: nothing
    EXPECT_TRUE(music->isPlaying());

    // The music is still playing from the resume above, so a resign that stopped or paused it
    // would show here.
    manager->setResignBehavior(kCDResignNone, false);
    manager->applicationWillResignActive();
    EXPECT_TRUE(music->isPlaying());
}

// An interruption that ends without the resume flag leaves the manager interrupted. The next
// attempt to play is what brings the context and the session back.
TEST_F(CDAudioManagerTest, AFailedPlayDuringAnInterruptionEndsIt) {
    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
    CDAudioManager* manager = CDAudioManager::sharedManager();
    std::string effect = toneFile("effect.wav", 0.5);
    // Loaded while the context is still current, so that the failing play below cannot be blamed
    // on a missing buffer.
    audio->preloadEffect(effect);

    AudioSession::sharedInstance()->raiseInterruptionBegin();
    EXPECT_TRUE(manager->isInterrupted());
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    AudioSession::sharedInstance()->raiseInterruptionEnd(0); // not "should resume"
    EXPECT_TRUE(manager->isInterrupted());

    // This play finds no current context and gets no source, but the attempt ends the
    // interruption, so the same call succeeds at the end of the test.
    EXPECT_EQ(audio->playEffect(effect), kCDSourceNone);
    EXPECT_FALSE(manager->isInterrupted());
    EXPECT_EQ(alcGetCurrentContext(), manager->soundEngine()->openALContext());
    EXPECT_TRUE(AudioSession::sharedInstance()->isActive());
    EXPECT_NE(audio->playEffect(effect), kCDSourceNone);
}

// The context returns at once when the interruption ends, while the session may refuse activation
// several times; the retries come from a timer on the run loop.
TEST_F(CDAudioManagerTest, RefusedActivationIsRetriedOnATimerNotBySleeping) {
    CDAudioManager* manager = CDAudioManager::sharedManager();
    AudioSession* session = AudioSession::sharedInstance();
    struct Case {
        int failures;
        int attempts; // activation attempts, counting the first
        bool active;
    };
    // With 3 failures the first attempt and two retries are refused and the fourth attempt
    // succeeds. With 50 the manager gives up after the first attempt and ten retries, 11 in total,
    // and the session stays inactive.
    for (Case c : {Case{3, 4, true}, Case{50, 11, false}}) {
        SCOPED_TRACE(c.failures);
        // Starts the attempt count from zero again, so that the second row is not added to the
        // first.
        session->resetForTesting();
        // Armed before the interruption ends, because the first activation attempt is made inside
        // raiseInterruptionEnd().
        session->failNextActivationsForTesting(c.failures);
        session->raiseInterruptionBegin();
        session->raiseInterruptionEnd(kAudioSessionInterruptionFlagShouldResume);
        // Back at once: the context does not wait for the session.
        EXPECT_FALSE(manager->isInterrupted());
        EXPECT_EQ(alcGetCurrentContext(), manager->soundEngine()->openALContext());
        // One call is already counted before the activation is tried, so the totals at the end are
        // 1 + 4 = 5 and 1 + 11 = 12.
        int afterDeactivation = 1;
        EXPECT_EQ(session->activationAttempts(), afterDeactivation + 1);
        // Thirty turns are well over the ten retries expected, so the second row shows the
        // manager's own limit and not the length of this loop.
        for (int i = 0; i < 30; ++i) {
            clock.advance(CDAudioManager::kActivationRetryInterval);
            RunLoop::main()->runOnce();
        }
        EXPECT_EQ(session->activationAttempts(), afterDeactivation + c.attempts);
        EXPECT_EQ(session->isActive(), c.active);
    }
}

// The listener hears of music that runs out by itself, once per run, and not of music that loops.
TEST_F(CDAudioManagerTest, TheEndOfTheMusicReachesTheListener) {
    std::string music = toneFile("short.wav", 0.2);
    CDAudioManager* manager = CDAudioManager::sharedManager();
    Listener listener;
    manager->setBackgroundMusicCompletionListener(
        &listener, VoidSelector(&listener, "onMusicFinishedPlaying", [&] { ++listener.finished; }));
    manager->playBackgroundMusic(music, false);
    // Long enough for the 0.2 second tone to end and for the callback to be delivered.
    run(0.6);
    EXPECT_EQ(listener.finished, 1);
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());

    // A null listener switches the callback off even though the selector could still be called, so
    // the count stays at 1.
    manager->setBackgroundMusicCompletionListener(
        nullptr, VoidSelector(&listener, "onMusicFinishedPlaying", [&] { ++listener.finished; }));
    manager->playBackgroundMusic(music, false);
    run(0.6);
    EXPECT_EQ(listener.finished, 1);

    manager->playBackgroundMusic(music, true); // looping music never ends by itself
    manager->setBackgroundMusicCompletionListener(
        &listener, VoidSelector(&listener, "onMusicFinishedPlaying", [&] { ++listener.finished; }));
    // The 0.2 second tone goes round about four times in this span without a callback.
    run(0.8);
    EXPECT_EQ(listener.finished, 1);
    EXPECT_TRUE(manager->isBackgroundMusicPlaying());
}

// The path decides: the loaded file again keeps its player, stopped and set back to 0, while
// another path gets a new player.
TEST_F(CDAudioManagerTest, LoadingTheSameFileAgainRewindsTheSamePlayer) {
    std::string music = toneFile("music.wav", 2.0), other = toneFile("other.wav", 2.0);
    CDAudioManager* manager = CDAudioManager::sharedManager();
    manager->playBackgroundMusic(music, true);
    run(0.5);
    // Held, so that the player still exists when the next file replaces it.
    Ref<MusicPlayer> player = manager->backgroundMusic()->audioSourcePlayer();
    ASSERT_TRUE(player);
    EXPECT_GT(player->currentTime(), 0.3);
    manager->preloadBackgroundMusic(music);
    EXPECT_EQ(manager->backgroundMusic()->audioSourcePlayer(), player.get());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->currentTime(), 0.0);
    manager->preloadBackgroundMusic(other);
    MusicPlayer* replacement = manager->backgroundMusic()->audioSourcePlayer();
    ASSERT_TRUE(replacement);
    // The old player is still held, so its address cannot be handed out again and unequal pointers
    // do mean a new object.
    EXPECT_NE(replacement, player.get());
    EXPECT_EQ(replacement->path(), other);
    EXPECT_EQ(manager->backgroundMusic()->audioSourceFilePath(), other);

    LogCapture log;
    // A failed load also drops the previous player, so the old music does not go on in place of
    // the missing file.
    manager->playBackgroundMusic(folder.file("missing.mp3"), true);
    EXPECT_EQ(manager->backgroundMusic()->audioSourcePlayer(), nullptr);
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());
    EXPECT_TRUE(log.contains("cannot open music file"));
}

TEST_F(CDAudioManagerTest, MuteAndEnabledReachTheEngineAndTheChannels) {
    std::string music = toneFile("music.wav", 2.0);
    CDAudioManager* manager = CDAudioManager::sharedManager();
    manager->playBackgroundMusic(music, true);
    manager->backgroundMusic()->setVolume(0.8f);
    manager->setMute(true);
    EXPECT_TRUE(manager->soundEngine()->mute());
    EXPECT_TRUE(manager->backgroundMusic()->mute());
    EXPECT_TRUE(manager->audioSourceForChannel(1)->mute());
    // Thrown away: the gain takes a moment to ramp down, and the silence is measured in the next
    // stretch.
    run(0.2);
    EXPECT_LT(peak(run(0.2), 0), 1e-4f);
    manager->playBackgroundMusic(music, true); // muted: loads, does not start
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());
    manager->setMute(false);
    // The volume chosen before the mute outlasts both the mute and the reload made during it.
    EXPECT_FLOAT_EQ(manager->backgroundMusic()->audioSourcePlayer()->volume(), 0.8f);

    // Disabling reaches the engine and the music channel, where play() then has no effect until
    // the manager is enabled again.
    manager->setEnabled(false);
    EXPECT_FALSE(manager->soundEngine()->enabled());
    manager->backgroundMusic()->play();
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());
    manager->setEnabled(true);
    manager->backgroundMusic()->play();
    EXPECT_TRUE(manager->isBackgroundMusicPlaying());
}

// Ids are handed out from 0, and a released id is used again before a higher one: a, b and c get
// 0, 1 and 2, b is released, and d takes its 1.
TEST_F(CDAudioManagerTest, BufferIdsStaySmallAndAreReused) {
    CDAudioManager* manager = CDAudioManager::sharedManager();
    Ref<CDBufferManager> buffers = CDBufferManager::initWithEngine(manager->soundEngine());
    std::string a = toneFile("a.wav", 0.1), b = toneFile("b.wav", 0.1), c = toneFile("c.wav", 0.1),
                d = toneFile("d.wav", 0.1);
    EXPECT_EQ(buffers->bufferForFile(a, true), 0);
    EXPECT_EQ(buffers->bufferForFile(b, true), 1);
    EXPECT_EQ(buffers->bufferForFile(c, true), 2);
    EXPECT_EQ(buffers->bufferForFile(b, true), 1);
    buffers->releaseBufferForFile(b);
    // With false the call just looks the file up, so a released file answers -1 and is not loaded
    // again.
    EXPECT_EQ(buffers->bufferForFile(b, false), -1);
    EXPECT_FALSE(manager->soundEngine()->validateBufferId(1));
    EXPECT_EQ(buffers->bufferForFile(d, true), 1);
    EXPECT_EQ(buffers->bufferForFile(folder.file("missing.wav"), true), -1);
    EXPECT_EQ(buffers->bufferForFile(b, true), 3); // the failed load gave id 3 back
    // Releasing a file that was not loaded must change nothing; a still answers 0 afterwards.
    buffers->releaseBufferForFile(folder.file("never.wav"));
    EXPECT_EQ(buffers->bufferForFile(a, false), 0);
}

TEST_F(CDAudioManagerTest, ASecondManagerStopsTheProgram) {
    // The shared manager has to exist first. EXPECT_DEATH then runs the constructor in a child
    // process and looks for the message on its error stream.
    CDAudioManager::sharedManager();
    EXPECT_DEATH(new CDAudioManager(kCDAudioModeEffectsOnly),
                 "Attempted to allocate a second instance of a singleton.");
}

TEST_F(CDAudioManagerTest, CreatesItselfInTheBackgroundWhenAsked) {
    bool announced = false;
    int observer;
    NotificationCenter::defaultCenter()->addObserver(&observer, kCDN_AudioManagerInitialised,
                                                     [&](const Notification&) { announced = true; });
    // Ends the manager and clears its state, so that the asynchronous start begins with nothing
    // created.
    CDAudioManager::end();
    CDAudioManager::resetSharedManagerStateForTesting();
    CDAudioManager::initAsynchronously(kCDAudioModeEffectsAndMusic);
    CDAudioManager::initAsynchronously(kCDAudioModeEffectsOnly); // already under way: ignored
    // The announcement needs the main run loop, so the wait has to keep turning it; yielding lets
    // the creating thread get on.
    const auto turnMainLoop = [] {
        RunLoop::main()->runOnce();
        std::this_thread::yield();
    };
    const bool arrived = WaitUntil([&] { return announced; }, std::chrono::seconds(20), turnMainLoop);
    // Taken off before the assertion, which may leave the test early while the callback still
    // refers to local variables.
    NotificationCenter::defaultCenter()->removeObserver(&observer);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(CDAudioManager::sharedManagerState(), kAMStateInitialised);
    // The first request's mode has won; the second call neither replaced the manager nor changed
    // its mode.
    EXPECT_EQ(CDAudioManager::sharedManager()->mode(), kCDAudioModeEffectsAndMusic);
    alcMakeContextCurrent(CDAudioManager::sharedManager()->soundEngine()->openALContext());
    CDAudioManager::end();
    CDAudioManager::resetSharedManagerStateForTesting(); // the next tests' managers use the default mode
}
