/*
 * Checks the curves that turn a progress x into a value, the modifiers that write that value into
 * a gain, pan, pitch or volume, and the group that passes mute and enabled on to its members. A
 * modifier joins an interpolator to a target: modify(x) asks the one and sets the other, and at 1
 * it may also stop the target. The curves are compared as plain numbers, the faders on a live
 * engine and its music channel.
 */
#include "quibell/CDPropertyModifier.h"

#include "quibell/CDAudioInterruptTargetGroup.h"
#include "quibell/CDFloatInterpolator.h"
#include "quibell/CDLongAudioSourceFader.h"
#include "quibell/CDSoundEngineFader.h"
#include "quibell/CDSoundSource.h"
#include "quibell/CDSoundSourceFader.h"
#include "quibell/CDSoundSourcePanner.h"
#include "quibell/CDSoundSourcePitchBender.h"
#include "support/AudioTestFixture.h"

#include <cmath>
#include <limits>

using namespace soundtest;

TEST(CDFloatInterpolator, Curves) {
    struct Case {
        int type;
        float start, end, x, expected;
    };
    // The S-curve is x * x * (3 - 2x): at 0.25 that is 0.0625 * 2.5 = 0.15625. The rising
    // exponential is 2^(10(x - 1)) - 0.001, so 0.5 gives 0.03125 - 0.001; the falling one halves
    // with each tenth, giving 0.5 at 0.1. At 1, above it or for NaN the end value comes back,
    // whatever the type; below 1 type 7 gives 0.
    const Case cases[] = {
        {kIT_Linear, 0, 1, 0.25f, 0.25f},
        {kIT_SCurve, 0, 1, 0.25f, 0.15625f},
        {kIT_SCurve, 0, 1, 0.5f, 0.5f},
        {kIT_Exponential, 0, 1, 0.0f, 0.0f},
        {kIT_Exponential, 0, 1, 0.5f, 0.030250f},
        {kIT_Exponential, 0, 1, 0.99999f, 0.999f}, // just below 1: 1 - 0.001
        {kIT_Exponential, 0, 1, 1.0f, 1.0f},
        {kIT_Exponential, 1, 0, 0.1f, 0.5f},
        {kIT_Exponential, 1, 0, 0.0f, 1.0f},
        {kIT_Linear, 2, 4, 1.5f, 4.0f},
        {kIT_Linear, 2, 4, std::numeric_limits<float>::quiet_NaN(), 4.0f},
        {7, 2, 4, 0.5f, 0.0f},
        {7, 2, 4, 1.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " x " << c.x);
        EXPECT_NEAR(CDFloatInterpolator(c.type, c.start, c.end).interpolate(c.x), c.expected, 2e-4f);
    }
}

namespace {
using CDPropertyModifierTest = AudioTestFixture;
}

TEST_F(CDPropertyModifierTest, FadersDriveTheirPropertyAndStopAtTheEnd) {
    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
    CDAudioManager* manager = CDAudioManager::sharedManager();
    CDSoundEngine* engine = manager->soundEngine();
    std::string effect = toneFile("hum.wav", 1.0);
    Ref<CDSoundSource> source = audio->soundSourceForFile(effect);
    // Looped so that the sound cannot run out by itself before the checks on isPlaying().
    source->setLooping(true);
    source->play();

    struct Case {
        Ref<CDPropertyModifier> modifier;
        std::function<float()> read;
    };
    std::vector<Case> cases = {
        {CDSoundSourceFader::create(source, kIT_Linear, 1.0f, 0.0f), [&] { return source->gain(); }},
        {CDSoundSourcePanner::create(source, kIT_Linear, -1.0f, 1.0f), [&] { return source->pan(); }},
        {CDSoundSourcePitchBender::create(source, kIT_Linear, 1.0f, 2.0f), [&] { return source->pitch(); }},
        {CDSoundEngineFader::create(engine, kIT_Linear, 1.0f, 0.5f), [&] { return engine->masterGain(); }},
    };
    // Halfway the values are gain 0.5, pan 0, pitch 1.5 and master gain 0.75. Reading them from
    // the source or engine shows that modify() reached the target.
    for (Case& c : cases) {
        c.modifier->modify(0.5f);
        EXPECT_FLOAT_EQ(c.read(), c.modifier->interpolator()->interpolate(0.5f));
        c.modifier->modify(1.0f);
        EXPECT_FLOAT_EQ(c.read(), c.modifier->endValue());
    }
    EXPECT_TRUE(source->isPlaying()); // nobody asked to stop
    cases[0].modifier->setStopTargetWhenComplete(true);
    // The stop happens inside modify() when it gets 1, so it has to be called again after the flag
    // is set.
    cases[0].modifier->modify(1.0f);
    EXPECT_FALSE(source->isPlaying());

    audio->playBackgroundMusic(toneFile("music.wav", 2.0), true);
    Ref<CDLongAudioSourceFader> musicFader =
        CDLongAudioSourceFader::create(manager->backgroundMusic(), kIT_Exponential, 1.0f, 0.0f);
    musicFader->setStopTargetWhenComplete(true);
    // A tenth of the way down the falling exponential has already halved the volume.
    musicFader->modify(0.1f);
    EXPECT_NEAR(manager->backgroundMusic()->volume(), 0.5f, 1e-4f);
    musicFader->modify(1.0f);
    EXPECT_FALSE(manager->isBackgroundMusicPlaying()); // paused
    EXPECT_FLOAT_EQ(manager->backgroundMusic()->volume(), 0.0f);
}

// A plain Object will do as the target, because modify() is not called here.
TEST(CDPropertyModifier, SettersReachTheInterpolator) {
    Ref<Object> target = makeRef<Object>();
    CDPropertyModifier modifier(target, kIT_Linear, 0.0f, 1.0f);
    modifier.setStartValue(2.0f);
    modifier.setEndValue(4.0f);
    modifier.setInterpolationType(kIT_SCurve);
    EXPECT_EQ(modifier.interpolator()->start(), 2.0f);
    EXPECT_EQ(modifier.interpolator()->end(), 4.0f);
    EXPECT_EQ(modifier.interpolationType(), kIT_SCurve);
    EXPECT_FALSE(modifier.stopTargetWhenComplete());
    EXPECT_EQ(target->retainCount(), 2u); // the modifier holds its target
}

namespace {
// A small target that counts the calls to both setters, so that a repeated value can be told from
// no call.
struct Switchable : Object, CDAudioInterruptProtocol {
    bool mute_ = false, enabled_ = true;
    int calls = 0;
    bool mute() const override { return mute_; }
    void setMute(bool m) override {
        mute_ = m;
        ++calls;
    }
    bool enabled() const override { return enabled_; }
    void setEnabled(bool e) override {
        enabled_ = e;
        ++calls;
    }
};
} // namespace

TEST(CDAudioInterruptTargetGroup, PassesMuteAndEnabledOn) {
    Ref<CDAudioInterruptTargetGroup> group = CDAudioInterruptTargetGroup::create();
    Ref<Switchable> early = makeRef<Switchable>(), late = makeRef<Switchable>();
    group->addAudioInterruptTarget(early.get());
    group->setMute(true);
    EXPECT_TRUE(early->mute());
    // The group is already muted, so a target that joins now is muted on joining.
    group->addAudioInterruptTarget(late.get());
    EXPECT_TRUE(late->mute());
    int callsBefore = early->calls;
    group->setMute(true); // the same value: nothing is sent
    EXPECT_EQ(early->calls, callsBefore);
    group->setEnabled(false);
    EXPECT_FALSE(early->enabled());
    EXPECT_FALSE(late->enabled());
    group->removeAudioInterruptTarget(early.get());
    EXPECT_EQ(group->count(), 1u);
    group->setMute(false);
    // A removed target keeps the state it had last: the unmute reaches late but not early.
    EXPECT_TRUE(early->mute());
    EXPECT_FALSE(late->mute());
}
