#pragma once
// A fresh audio manager on a loopback device for each test, with the run loop on a hand-driven
// clock and the audio session back at its start.
#include "foundation/events/NotificationCenter.h"
#include "foundation/events/RunLoop.h"
#include "platform/sound/AudioSession.h"
#include "quibell/CDAudioManager.h"
#include "quibell/CDSoundEngine.h"
#include "quibell/SimpleAudioEngine.h"
#include "support/SoundFixtures.h"

#include <gtest/gtest.h>

namespace soundtest {

class AudioTestFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        AudioSession::sharedInstance()->resetForTesting();
        RunLoop::main()->setClock(&clock);
    }
    void TearDown() override {
        SimpleAudioEngine::end();
        CDAudioManager::end();
        RunLoop::main()->setClock(nullptr);
        AudioSession::sharedInstance()->resetForTesting();
    }
    ALCdevice* device() { return CDAudioManager::sharedManager()->soundEngine()->openALDevice(); }
    // Mixes `seconds` in 50 ms steps, turning the run loop after each so the music tops up.
    std::vector<float> run(double seconds) {
        std::vector<float> all;
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) {
            auto part = render(device(), kRate / 20);
            all.insert(all.end(), part.begin(), part.end());
            clock.advance(0.05);
            RunLoop::main()->runOnce();
        }
        return all;
    }
    std::string toneFile(const std::string& name, double seconds, double amplitude = 0.5) {
        return folder.write(
            name, wavBytes({1, 1, kRate, 16}, sine16(static_cast<int>(seconds * kRate), 1, 441, amplitude)));
    }

    LoopbackOutput loopback;
    ManualClock clock;
    AutoreleasePool pool;
    TemporaryFolder folder;
};

} // namespace soundtest
