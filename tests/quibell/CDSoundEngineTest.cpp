/*
 * Plays sounds through an engine whose output is rendered on request, so that gain, pan, pitch and
 * mute can be measured in the samples. The usual path is to upload samples under a sound id, ask
 * playSound() for a source out of a group, and then read the mix, OpenAL's own state or the
 * engine's tables. Other tests hold a slot through a sound source, load files on a background
 * thread, or run without an output device. OpenAL state is read through the current context, so
 * tests that drop or replace the engine depend on its successor's context being current.
 */
#include "quibell/CDSoundEngine.h"

#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/events/RunLoop.h"
#include "foundation/objects/Array.h"
#include "quibell/CDBufferLoadRequest.h"
#include "quibell/CDSoundSource.h"
#include "support/LogCapture.h"
#include "support/SoundFixtures.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace soundtest;

namespace {
// Gives each test a fresh engine, so buffer ids, groups and the round robin start from their
// defaults.
class CDSoundEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine = CDSoundEngine::create();
        ASSERT_TRUE(engine->functioning());
    }
    void TearDown() override { engine = nullptr; }

    // Uploads 16-bit mono samples into `soundId`.
    bool upload(int soundId, const std::vector<uint8_t>& samples, ALenum format = AL_FORMAT_MONO16) {
        // tone() is shared between tests, so loadBufferFromData() may read the samples but must
        // not write through this pointer.
        return engine->loadBufferFromData(soundId, const_cast<uint8_t*>(samples.data()), format,
                                          static_cast<ALsizei>(samples.size()), kRate);
    }
    // Moves the output on by `frames` and returns what was mixed. In the result channel 0 is left
    // and channel 1 right.
    std::vector<float> mix(int frames) { return render(engine->openALDevice(), frames); }

    // Declared first, so it exists before SetUp() creates the engine and is destroyed after the
    // engine reference and the pool.
    LoopbackOutput loopback;
    AutoreleasePool pool;
    Ref<CDSoundEngine> engine;
};

// One second of a 441 Hz sine, 100 samples to the wave, built once and then shared.
const std::vector<uint8_t>& tone() {
    static const std::vector<uint8_t> samples = sine16(kRate, 1, 441, 0.5);
    return samples;
}
} // namespace

// Other tests count on these defaults: the 33rd play comes back to the first source, and id 64 is
// the first one past the buffer table.
TEST_F(CDSoundEngineTest, StartsWithEverySourceInOneGroup) {
    EXPECT_EQ(engine->sourceTotal(), 32);
    EXPECT_EQ(engine->sourceGroupTotal(), 1);
    EXPECT_EQ(engine->bufferTotal(), 64);
    EXPECT_TRUE(engine->enabled());
    EXPECT_FALSE(engine->mute());
    EXPECT_TRUE(engine->getGainWorks());
    EXPECT_FLOAT_EQ(engine->masterGain(), 1.0f);
}

TEST_F(CDSoundEngineTest, GainScalesTheMixedAmplitude) {
    ASSERT_TRUE(upload(1, tone()));
    // Skip the first frames, where the mixer ramps the gain in.
    ALuint source = engine->playSound(1, 0, 1.0f, 0.0f, 1.0f, false);
    float full = peak(mix(4410), 0, 1024);
    engine->stopSound(source);
    // The arguments are sound, group, pitch, pan, gain and looping, so gain is the one that
    // differs from the first play.
    engine->playSound(1, 0, 1.0f, 0.0f, 0.5f, false);
    float half = peak(mix(4410), 0, 1024);
    // Shows that there was a signal at all, so that the ratio below means something.
    EXPECT_GT(full, 0.2f);
    EXPECT_NEAR(half / full, 0.5f, 0.01f);
}

TEST_F(CDSoundEngineTest, PanPlacesTheEffectAndPitchChangesItsFrequency) {
    ASSERT_TRUE(upload(1, tone()));
    struct Case {
        float pan;
        bool louderLeft, louderRight;
    };
    for (Case c : {Case{-1.0f, true, false}, Case{0.0f, false, false}, Case{1.0f, false, true}}) {
        SCOPED_TRACE(c.pan);
        ALuint source = engine->playSound(1, 0, 1.0f, c.pan, 1.0f, false);
        auto out = mix(4410);
        float left = peak(out, 0, 1024), right = peak(out, 1, 1024);
        if (c.louderLeft) {
            // Fully panned, the near side must be more than four times as loud; the far side need
            // not be silent.
            EXPECT_GT(left, 4 * right);
        }
        if (c.louderRight) {
            EXPECT_GT(right, 4 * left);
        }
        if (!c.louderLeft && !c.louderRight) {
            EXPECT_NEAR(left, right, 1e-3f);
        }
        engine->stopSound(source);
    }
    // Half a second of 441 Hz holds about 220 waves and crossings() counts one for each. At pitch
    // 2 it counts about 440, and the one-second tone then lasts just the 22050 frames rendered.
    ALuint source = engine->playSound(1, 0, 1.0f, 0.0f, 1.0f, false);
    int normal = crossings(mix(22050), 0);
    engine->stopSound(source);
    engine->playSound(1, 0, 2.0f, 0.0f, 1.0f, false);
    int doubled = crossings(mix(22050), 0);
    EXPECT_NEAR(normal, 220, 2);
    EXPECT_NEAR(doubled, 2 * normal, 3);
}

// Muting sets OpenAL's listener gain to 0 while masterGain() goes on answering the value chosen,
// which the unmute puts back.
TEST_F(CDSoundEngineTest, MuteSilencesAndUnmuteRestoresTheListenerGain) {
    ASSERT_TRUE(upload(1, tone()));
    engine->setMasterGain(0.4f);
    engine->playSound(1, 0, 1.0f, 0.0f, 1.0f, true);
    float before = peak(mix(4410), 0, 1024);
    engine->setMute(true);
    float gain = -1;
    alGetListenerf(AL_GAIN, &gain);
    EXPECT_EQ(gain, 0.0f);
    EXPECT_FLOAT_EQ(engine->masterGain(), 0.4f);
    mix(1024); // the gain ramps down
    EXPECT_LT(peak(mix(4410), 0), 1e-5f);
    engine->setMasterGain(0.6f); // kept for the unmute, not heard
    alGetListenerf(AL_GAIN, &gain);
    EXPECT_EQ(gain, 0.0f);
    // Back to the first value, so that the peak after the unmute can be compared with the one
    // before the mute.
    engine->setMasterGain(0.4f);
    engine->setMute(false);
    alGetListenerf(AL_GAIN, &gain);
    EXPECT_FLOAT_EQ(gain, 0.4f);
    // Discarded, because the gain ramps up again after the unmute.
    mix(1024);
    EXPECT_NEAR(peak(mix(4410), 0), before, 1e-3f);
}

// Keeps the two failing answers apart. kCDPlayRefused means that the sound's entry, the group or
// the engine turns the play down; kCDSourceNone means that no source could be had, because the
// group is unknown, has no slots or has them all in use.
TEST_F(CDSoundEngineTest, RefusedPlaysAndPlaysWithoutASource) {
    ASSERT_TRUE(upload(1, tone()));
    EXPECT_EQ(kCDPlayRefused, 0xFEEDBABu);
    EXPECT_EQ(kCDSourceNone, 0xFEEDFACu);
    EXPECT_EQ(engine->playSound(2, 0, 1, 0, 1, false), kCDPlayRefused); // empty entry
    // A failed upload marks the entry as failed instead of leaving it empty, and a play of it is
    // refused in the same way.
    EXPECT_FALSE(engine->loadBufferFromData(3, nullptr, AL_FORMAT_MONO16, 0, kRate));
    EXPECT_EQ(engine->bufferInfo(3).bufferState, CD_BS_FAILED);
    EXPECT_EQ(engine->playSound(3, 0, 1, 0, 1, false), kCDPlayRefused); // failed entry
    // With true the group turns plays away, so the flag goes back to false before the next case.
    engine->setSourceGroupEnabled(0, true);
    EXPECT_TRUE(engine->sourceGroupEnabled(0));
    EXPECT_EQ(engine->playSound(1, 0, 1, 0, 1, false), kCDPlayRefused); // refusing group
    engine->setSourceGroupEnabled(0, false);
    engine->setEnabled(false);
    EXPECT_EQ(engine->playSound(1, 0, 1, 0, 1, false), kCDPlayRefused); // disabled
    engine->setEnabled(true);
    EXPECT_EQ(engine->playSound(1, 5, 1, 0, 1, false), kCDSourceNone); // no such group

    // Group 0 gets two slots and group 1 none.
    int sizes[] = {2, 0};
    engine->defineSourceGroups(sizes, 2);
    EXPECT_EQ(engine->playSound(1, 1, 1, 0, 1, false), kCDSourceNone); // a group without slots
    // A play in this group may no longer cut off a source in use. The two looping sounds below
    // therefore fill it until one of them is stopped.
    engine->setSourceGroupNonInterruptible(0, true);
    ALuint first = engine->playSound(1, 0, 1, 0, 1, true);
    ALuint second = engine->playSound(1, 0, 1, 0, 1, true);
    EXPECT_NE(first, second);
    EXPECT_EQ(engine->playSound(1, 0, 1, 0, 1, false), kCDSourceNone);
    engine->pauseAllSounds();
    EXPECT_EQ(engine->playSound(1, 0, 1, 0, 1, false), kCDSourceNone); // paused sources are kept too
    engine->stopSound(first);
    // The stopped source is the one free slot, so it is the one handed out.
    EXPECT_EQ(engine->playSound(1, 0, 1, 0, 1, false), first);
}

// Sources are handed out in table order, and with the group full the next play goes round to the
// first and takes it over.
TEST_F(CDSoundEngineTest, ThirtyThreePlaysUseEverySourceThenTheFirstAgain) {
    ASSERT_TRUE(upload(1, tone()));
    std::vector<ALuint> answers;
    for (int i = 0; i < 33; ++i)
        answers.push_back(engine->playSound(1, 0, 1, 0, 1, false));
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(answers[i], engine->sourceInfo(i).sourceId);
    EXPECT_EQ(answers[32], answers[0]);
    ALint offset = -1;
    mix(441);
    alGetSourcei(answers[0], AL_SAMPLE_OFFSET, &offset);
    EXPECT_EQ(offset, 441); // started again: the first play was cut off
}

TEST_F(CDSoundEngineTest, APlayTakingAPausedSourcePlaysTheNewSound) {
    ASSERT_TRUE(upload(1, tone()));
    // The samples are the same as under id 1, so the attached buffer is what tells the two sounds
    // apart.
    ASSERT_TRUE(upload(2, sine16(kRate, 1, 441, 0.5)));
    // With a single slot the second play has to take the paused source.
    int sizes[] = {1};
    engine->defineSourceGroups(sizes, 1);
    ALuint source = engine->playSound(1, 0, 1, 0, 1, false);
    engine->pauseAllSounds();
    ASSERT_EQ(engine->playSound(2, 0, 1, 0, 1, false), source);
    ALint buffer = 0;
    alGetSourcei(source, AL_BUFFER, &buffer);
    // OpenAL refuses to change the buffer of a paused source, so the engine has to stop it first;
    // otherwise the old sound would stay attached and play on.
    EXPECT_EQ(static_cast<ALuint>(buffer), engine->bufferInfo(2).bufferId);
}

TEST_F(CDSoundEngineTest, PauseAndResumeTouchOnlyWhatWasPlaying) {
    ASSERT_TRUE(upload(1, tone()));
    ALuint playing = engine->playSound(1, 0, 1, 0, 1, false);
    ALuint stopped = engine->playSound(1, 0, 1, 0, 1, false);
    engine->stopSound(stopped);
    engine->pauseAllSounds();
    ALint state = 0;
    alGetSourcei(playing, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_PAUSED);
    // Started while the others are paused, it plays at once and the resume must leave it playing.
    ALuint later = engine->playSound(1, 0, 1, 0, 1, false);
    engine->resumeAllSounds();
    for (auto [source, expected] :
         {std::pair{playing, AL_PLAYING}, {stopped, AL_STOPPED}, {later, AL_PLAYING}}) {
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        EXPECT_EQ(state, expected);
    }
}

// The table grows to the next multiple of sixteen above the id: 64 and 79 fit into 80 entries, 80
// needs 96, and 100 needs 112.
TEST_F(CDSoundEngineTest, BufferTableGrowsInStepsOfSixteen) {
    for (auto [soundId, total] : {std::pair{64, 80}, {79, 80}, {80, 96}, {100, 112}}) {
        SCOPED_TRACE(soundId);
        // Lets the old engine go before the next is made; a plain assignment would have both alive
        // for a moment.
        engine = nullptr;
        engine = CDSoundEngine::create();
        ASSERT_TRUE(upload(soundId, tone()));
        EXPECT_EQ(engine->bufferTotal(), total);
        EXPECT_TRUE(engine->validateBufferId(soundId));
        EXPECT_NE(engine->bufferInfo(total - 1).bufferId, 0u); // the new entries have OpenAL names
    }
    // A negative id is refused rather than used to grow the table.
    EXPECT_FALSE(upload(-1, tone()));
}

TEST_F(CDSoundEngineTest, ReloadingAnIdStopsAndDetachesItsSources) {
    ASSERT_TRUE(upload(1, tone()));
    ALuint source = engine->playSound(1, 0, 1, 0, 1, true);
    // OpenAL will not refill a buffer that is attached to a source, so the engine has to stop and
    // detach the looping source before it uploads.
    ASSERT_TRUE(upload(1, sine16(kRate / 2, 1, 882, 0.5)));
    ALint state = 0, buffer = -1;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFER, &buffer);
    EXPECT_EQ(state, AL_STOPPED);
    EXPECT_EQ(buffer, 0);
    EXPECT_EQ(engine->sourceInfo(0).attachedBufferId, 0u);
    ALint size = 0;
    alGetBufferi(engine->bufferInfo(1).bufferId, AL_SIZE, &size);
    // Half a second of 16-bit mono is 22050 * 2 = 44100 bytes, the same number as kRate.
    EXPECT_EQ(size, kRate);
    EXPECT_EQ(engine->bufferSizeInBytes(1), kRate);
    EXPECT_TRUE(engine->unloadBuffer(1));
    EXPECT_EQ(engine->bufferInfo(1).bufferState, CD_BS_EMPTY);
    EXPECT_TRUE(engine->unloadBuffer(1)); // an empty entry unloads too
    // The table has 64 entries, so 64 is the first id outside it.
    EXPECT_FALSE(engine->unloadBuffer(64));
}

TEST_F(CDSoundEngineTest, BufferQueries) {
    // Both last one second: 176400 bytes are 44100 frames of four bytes, and the 44100 bytes below
    // are frames of one.
    ASSERT_TRUE(upload(1, std::vector<uint8_t>(176400), AL_FORMAT_STEREO16));
    ASSERT_TRUE(upload(2, std::vector<uint8_t>(44100), AL_FORMAT_MONO8));
    EXPECT_FLOAT_EQ(engine->bufferDurationInSeconds(1), 1.0f);
    EXPECT_FLOAT_EQ(engine->bufferDurationInSeconds(2), 1.0f);
    EXPECT_EQ(engine->bufferSizeInBytes(1), 176400);
    EXPECT_EQ(engine->bufferFrequencyInHertz(1), kRate);
    // Id 0 lies inside the table but holds no sound; -1 and 64 lie outside. All three get the same
    // -1.
    for (int invalid : {0, -1, 64}) {
        EXPECT_FLOAT_EQ(engine->bufferDurationInSeconds(invalid), -1.0f);
        EXPECT_EQ(engine->bufferSizeInBytes(invalid), -1);
        EXPECT_EQ(engine->bufferFrequencyInHertz(invalid), -1);
    }
    LogCapture log;
    engine->dumpBuffers();
    // 176400 / 1024 is 172.3, shown as 172, and the total of 220500 bytes is 0.210 when divided by
    // 1024 * 1024.
    EXPECT_TRUE(log.contains("buffer size: 172 kb"));
    EXPECT_TRUE(log.contains("total sound size is 0.210 MB"));
    EXPECT_TRUE(
        log.contains("====Buffer with id " + std::to_string(engine->bufferInfo(1).bufferId) + "======"));
}

TEST_F(CDSoundEngineTest, SoundSourcesHoldTheirSlotUntilReleased) {
    ASSERT_TRUE(upload(1, tone()));
    Ref<CDSoundSource> held;
    {
        // Drops any reference that the call leaves in the pool, so that held alone keeps the slot.
        // Otherwise clearing held at the end of the test might not release it.
        AutoreleasePool inner;
        held = engine->soundSourceForSound(1, 0);
    }
    ASSERT_TRUE(held);
    EXPECT_EQ(held->sourceId(), engine->sourceInfo(0).sourceId);
    EXPECT_FLOAT_EQ(held->gain(), 1.0f);
    EXPECT_FALSE(held->looping());
    // The round robin passes the held slot by, however often it comes round.
    for (int i = 0; i < 40; ++i)
        EXPECT_NE(engine->playSound(1, 0, 1, 0, 1, false), held->sourceId());

    held->setPitch(1.5f);
    held->setPan(-0.5f);
    held->setLooping(true);
    EXPECT_FLOAT_EQ(held->pitch(), 1.5f);
    EXPECT_FLOAT_EQ(held->pan(), -0.5f);
    EXPECT_TRUE(held->looping());
    // While muted the source answers the gain it was given, and the 0.7 set during the mute is
    // what the unmute brings back.
    held->setGain(0.3f);
    held->setMute(true);
    EXPECT_FLOAT_EQ(held->gain(), 0.3f);
    held->setGain(0.7f);
    held->setMute(false);
    EXPECT_FLOAT_EQ(held->gain(), 0.7f);
    EXPECT_TRUE(held->play());
    EXPECT_TRUE(held->isPlaying());
    EXPECT_FLOAT_EQ(held->durationInSeconds(), 1.0f);
    // Disabling both stops the running sound and refuses the next play().
    held->setEnabled(false);
    EXPECT_FALSE(held->isPlaying());
    EXPECT_FALSE(held->play());

    // Read before the reference goes, since the slot is recognised by this id afterwards.
    ALuint slot = held->sourceId();
    held = nullptr;
    bool reused = false;
    // The group has 32 slots, so this many plays take the round robin past the released one.
    for (int i = 0; i < 32; ++i)
        reused |= engine->playSound(1, 0, 1, 0, 1, false) == slot;
    EXPECT_TRUE(reused);
}

TEST_F(CDSoundEngineTest, APlayWithoutContextAnnouncesIt) {
    ASSERT_TRUE(upload(1, tone()));
    int announced = 0;
    int observer;
    NotificationCenter::defaultCenter()->addObserver(&observer, kCDN_BadAlContext,
                                                     [&](const Notification&) { ++announced; });
    alcMakeContextCurrent(nullptr);
    // Without a current context the answer is kCDSourceNone, not kCDPlayRefused, and one
    // notification goes out for the one attempt.
    EXPECT_EQ(engine->playSound(1, 0, 1, 0, 1, false), kCDSourceNone);
    EXPECT_EQ(announced, 1);
    // Making the engine's context current again is enough; the uploaded sound is still there to be
    // played.
    alcMakeContextCurrent(engine->openALContext());
    EXPECT_NE(engine->playSound(1, 0, 1, 0, 1, false), kCDSourceNone);
    NotificationCenter::defaultCenter()->removeObserver(&observer);
}

// Without a device the engine still gets created, and its calls fail or do nothing instead of
// crashing. The missing device is reported once, however many engines are made.
TEST(CDSoundEngineWithoutDevice, RefusesEverythingAndSaysSoOnce) {
    AudioDevice::simulateNoDeviceForTesting(true);
    // Clears the note that the report was already made, so that the line appears inside this
    // capture.
    AudioDevice::resetNoDeviceReportForTesting();
    LogCapture log;
    AutoreleasePool pool;
    for (int run = 0; run < 2; ++run) {
        Ref<CDSoundEngine> engine = CDSoundEngine::create();
        EXPECT_FALSE(engine->functioning());
        EXPECT_FALSE(engine->enabled());
        std::vector<uint8_t> data(100);
        EXPECT_FALSE(engine->loadBufferFromData(0, data.data(), AL_FORMAT_MONO16, 100, kRate));
        EXPECT_EQ(engine->playSound(0, 0, 1, 0, 1, false), kCDPlayRefused);
        EXPECT_FALSE(engine->soundSourceForSound(0, 0));
        engine->stopSound(1);
        engine->stopSourceGroup(0);
        engine->stopAllSounds();
        // The master gain is remembered even though there is nothing to apply it to.
        engine->setMasterGain(0.3f);
        EXPECT_FLOAT_EQ(engine->masterGain(), 0.3f);
    }
    std::size_t first = log.text().find("no audio output device");
    ASSERT_NE(first, std::string::npos);
    // Searching from just after the first hit finds nothing, so the second engine added no line.
    EXPECT_EQ(log.text().find("no audio output device", first + 1), std::string::npos);
}

TEST_F(CDSoundEngineTest, LoadsInTheBackgroundAndAnnouncesTheEnd) {
    TemporaryFolder folder;
    std::vector<Ref<CDBufferLoadRequest>> requests;
    for (int i = 0; i < 3; ++i)
        requests.push_back(CDBufferLoadRequest::create(
            i + 1, folder.write("s" + std::to_string(i) + ".wav",
                                wavBytes({1, 1, kRate, 16}, sine16(4410, 1, 441, 0.5)))));
    // Id 70 lies past the 64 entries and its file does not exist, so one request covers both
    // growth and failure.
    requests.push_back(CDBufferLoadRequest::create(70, folder.file("missing.wav")));
    bool complete = false;
    int observer;
    NotificationCenter::defaultCenter()->addObserver(&observer, kCDN_AsynchLoadComplete,
                                                     [&](const Notification&) { complete = true; });
    engine->loadBuffersAsynchronously(requests);
    // The announcement comes through the main run loop once the loader's thread is done.
    const auto turnMainLoop = [] {
        RunLoop::main()->runOnce();
        std::this_thread::yield();
    };
    const bool announced = WaitUntil([&] { return complete; }, std::chrono::seconds(20), turnMainLoop);
    // Removed before the assertion can end the test, because the callback writes to a local
    // variable.
    NotificationCenter::defaultCenter()->removeObserver(&observer);
    ASSERT_TRUE(announced);
    // A failed request counts as done too, or the progress would stop short of 1.
    EXPECT_FLOAT_EQ(engine->asynchLoadProgress(), 1.0f);
    for (int id : {1, 2, 3})
        EXPECT_TRUE(engine->validateBufferId(id));
    EXPECT_EQ(engine->bufferTotal(), 80); // the failed id 70 grew the table all the same
    EXPECT_EQ(engine->bufferInfo(70).bufferState, CD_BS_FAILED);
}
