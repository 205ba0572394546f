// The sound engine's singletons, put back after every test (see support/TestReset.h).
#include "quibell/CDAudioManager.h"
#include "quibell/SimpleAudioEngine.h"
#include "support/TestReset.h"

namespace {
// The facade first: it holds the manager and the sound engine.
const TestReset simpleAudioEngine(TestResetLayer::Quibell, "SimpleAudioEngine",
                                  [] { SimpleAudioEngine::end(); });
// The manager, and its state back to "not initialised", so that the next test configures it anew.
const TestReset audioManager(TestResetLayer::Quibell, "CDAudioManager", [] {
    CDAudioManager::end();
    CDAudioManager::resetSharedManagerStateForTesting();
});
} // namespace
