/*
 * Plays short generated sounds through MusicPlayer and judges the result by the samples that come
 * out. A loopback device renders on request and a manual clock drives the run loop, so no test
 * waits in real time. The fixture's play helper moves both forward together in small steps, and
 * the tests then measure peaks in chosen stretches of the output. Delegates count the ends and
 * interruptions that the player reports.
 */
#include "platform/sound/MusicPlayer.h"

#include "foundation/events/RunLoop.h"
#include "platform/sound/AudioSession.h"
#include "support/SoundFixtures.h"

#include <gtest/gtest.h>

using namespace soundtest;

namespace {
// A failed finish adds 100 rather than 1, so a total of exactly 1 proves a single end, and a
// successful one.
struct FinishCounter : MusicPlayerDelegate {
    int finished = 0;
    int begun = 0;
    int ended = 0;
    void audioPlayerDidFinishPlaying(MusicPlayer*, bool successfully) override {
        finished += successfully ? 1 : 100;
    }
    void audioPlayerBeginInterruption(MusicPlayer*) override { ++begun; }
    void audioPlayerEndInterruption(MusicPlayer*) override { ++ended; }
};

// An output context on a loopback device, as the effects engine makes one; the player mixes
// beside it on the same device.
class MusicPlayerTest : public ::testing::Test {
  protected:
    // The device comes first, because opening it takes the attribute list that the context is then
    // created with. The manual clock replaces the run loop's own, so timers move only when a test
    // advances it.
    void SetUp() override {
        std::vector<ALCint> attributes;
        device = AudioDevice::openOutput(attributes);
        ASSERT_TRUE(device);
        context = alcCreateContext(device, attributes.data());
        alcMakeContextCurrent(context);
        RunLoop::main()->setClock(&clock);
    }
    // The run loop is shared and outlives the fixture, so it must let go of the fixture's clock
    // first. The context then stops being current before it is destroyed, and is destroyed before
    // its device closes. It may be null if SetUp stopped early.
    void TearDown() override {
        RunLoop::main()->setClock(nullptr);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        AudioDevice::close(device);
    }
    // Renders `seconds` of output in steps of 50 ms, letting the player top up after each.
    std::vector<float> play(MusicPlayer* player, double seconds) {
        std::vector<float> all;
        // Adding 0.5 rounds to the nearest step. A quotient such as 0.8 / 0.05 could otherwise
        // fall just under 16 and lose a step.
        int steps = static_cast<int>(seconds / 0.05 + 0.5);
        for (int i = 0; i < steps; ++i) {
            // The rendered frames and the clock's advance both stand for 50 ms. Keep them equal,
            // or the player's timers would drift from the sound that the device has consumed.
            auto part = render(device, kRate / 20);
            all.insert(all.end(), part.begin(), part.end());
            clock.advance(0.05);
            RunLoop::main()->runOnce();
        }
        return all;
    }
    static float windowPeak(const std::vector<float>& samples, double from, double to) {
        // The samples are interleaved stereo, so seconds times kRate gives frames, and times 2
        // gives the index of a left sample. The end is cut to what was recorded, but the start is
        // not, so `from` must lie within the recording.
        std::vector<float> window(samples.begin() + static_cast<long>(from * kRate) * 2,
                                  samples.begin() +
                                      std::min<long>(samples.size(), static_cast<long>(to * kRate) * 2));
        return peak(window, 0);
    }

    LoopbackOutput loopback;
    ManualClock clock;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    TemporaryFolder folder;
};
} // namespace

TEST_F(MusicPlayerTest, LoopsAsOftenAsAskedThenReportsTheEnd) {
    // 0.2 s of tone; played twice when asked for one loop.
    std::string path = folder.write("tone.wav", wavBytes({1, 1, kRate, 16}, sine16(kRate / 5, 1, 441, 0.5)));
    Ref<MusicPlayer> player = MusicPlayer::playerWithContentsOfFile(path);
    ASSERT_TRUE(player);
    FinishCounter counter;
    player->setDelegate(&counter);
    // The count is of repeats after the first pass: one loop of a 0.2 s file sounds until 0.4 s.
    // The windows below therefore expect sound up to 0.38 s and silence from 0.45 s.
    player->setNumberOfLoops(1);
    ASSERT_TRUE(player->play());
    auto out = play(player, 0.8);
    EXPECT_GT(windowPeak(out, 0.05, 0.15), 0.2f);
    EXPECT_GT(windowPeak(out, 0.25, 0.38), 0.2f); // the second pass, past the file's own length
    EXPECT_LT(windowPeak(out, 0.45, 0.8), 1e-4f);
    EXPECT_EQ(counter.finished, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->currentTime(), 0.0);
}

TEST_F(MusicPlayerTest, LoopsForEverWithoutAGap) {
    std::string path = folder.write("short.wav", wavBytes({1, 1, kRate, 16}, level16(kRate / 20, 0.4, 100)));
    Ref<MusicPlayer> player = MusicPlayer::playerWithContentsOfFile(path);
    FinishCounter counter;
    player->setDelegate(&counter);
    // A negative count never ends. The file lasts 0.05 s, as long as one step of play, so 1.5 s of
    // output crosses its seam about 30 times.
    player->setNumberOfLoops(-1);
    player->play();
    auto out = play(player, 1.5);
    // A 441 Hz square wave never rests for a whole period: look for any silent stretch.
    int longestQuiet = 0, quiet = 0;
    // Skips the first 50 ms, where the sound may still be starting, and steps by 2 to follow the
    // left channel alone. Any loud sample sets the run of quiet ones back to zero.
    for (std::size_t i = 2 * kRate / 20; i < out.size(); i += 2) {
        quiet = std::fabs(out[i]) < 1e-3f ? quiet + 1 : 0;
        longestQuiet = std::max(longestQuiet, quiet);
    }
    EXPECT_LT(longestQuiet, 10);
    EXPECT_EQ(counter.finished, 0);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(MusicPlayerTest, VolumePauseAndResume) {
    std::string path = folder.write("long.wav", wavBytes({1, 2, kRate, 16}, sine16(kRate * 2, 2, 441, 0.5)));
    Ref<MusicPlayer> player = MusicPlayer::playerWithContentsOfFile(path);
    player->play();
    auto full = play(player, 0.3);
    player->setVolume(0.5f);
    auto half = play(player, 0.3);
    // Comparing two peaks of the same tone cancels its own level and leaves the volume alone. Both
    // windows leave out the first 0.1 s, so the moment of the change is not measured.
    EXPECT_NEAR(windowPeak(half, 0.1, 0.3) / windowPeak(full, 0.1, 0.3), 0.5f, 0.02f);

    player->pause();
    double pausedAt = player->currentTime();
    EXPECT_FALSE(player->isPlaying());
    auto paused = play(player, 0.2);
    EXPECT_LT(peak(paused, 0), 1e-4f);
    EXPECT_DOUBLE_EQ(player->currentTime(), pausedAt);
    player->play();
    auto resumed = play(player, 0.2);
    EXPECT_GT(windowPeak(resumed, 0.05, 0.2), 0.1f);
    // The tolerance is a little over one 50 ms step, so the position may be off by one step but
    // not by two.
    EXPECT_NEAR(player->currentTime(), pausedAt + 0.2, 0.06);

    player->stop();
    EXPECT_LT(peak(play(player, 0.1), 0), 1e-4f);
    // Seeking works while the player is stopped, and the new position can be read back without
    // playing.
    player->setCurrentTime(1.5);
    EXPECT_NEAR(player->currentTime(), 1.5, 1e-3);
}

TEST_F(MusicPlayerTest, UnreadableFilesGiveNoPlayer) {
    std::string error;
    EXPECT_FALSE(MusicPlayer::playerWithContentsOfFile(folder.file("missing.mp3"), &error));
    EXPECT_NE(error.find("missing.mp3"), std::string::npos);
}

TEST_F(MusicPlayerTest, WithoutADevicePlaysSilentlyOnTheClock) {
    // With no current context there is nothing to mix into, so the position follows the clock. The
    // tone lasts 0.5 s: at 0.3 s it is still playing, and at 0.6 s it is past its end and reports
    // one finish.
    alcMakeContextCurrent(nullptr);
    std::string path = folder.write("tone.wav", wavBytes({1, 1, kRate, 16}, sine16(kRate / 2, 1, 441, 0.5)));
    Ref<MusicPlayer> player = MusicPlayer::playerWithContentsOfFile(path);
    FinishCounter counter;
    player->setDelegate(&counter);
    player->play();
    clock.advance(0.3);
    RunLoop::main()->runOnce();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->currentTime(), 0.3, 1e-6);
    clock.advance(0.3);
    RunLoop::main()->runOnce();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(counter.finished, 1);
}

TEST_F(MusicPlayerTest, SessionInterruptionsPauseAndTellPlayingPlayers) {
    std::string path = folder.write("tone.wav", wavBytes({1, 1, kRate, 16}, sine16(kRate, 1, 441, 0.5)));
    Ref<MusicPlayer> playing = MusicPlayer::playerWithContentsOfFile(path);
    // This player is never started, so it must hear neither the beginning nor the end of the
    // interruption.
    Ref<MusicPlayer> idle = MusicPlayer::playerWithContentsOfFile(path);
    FinishCounter playingCounter, idleCounter;
    playing->setDelegate(&playingCounter);
    idle->setDelegate(&idleCounter);
    playing->play();
    AudioSession::sharedInstance()->raiseInterruptionBegin();
    EXPECT_FALSE(playing->isPlaying());
    AudioSession::sharedInstance()->raiseInterruptionEnd(kAudioSessionInterruptionFlagShouldResume);
    EXPECT_EQ(playingCounter.begun, 1);
    EXPECT_EQ(playingCounter.ended, 1);
    EXPECT_EQ(idleCounter.begun + idleCounter.ended, 0);
    // The session is shared and this fixture does not reset it, so the test clears the
    // interruption it raised before others run.
    AudioSession::sharedInstance()->resetForTesting();
}
