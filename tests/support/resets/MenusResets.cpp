// The front end's shared state, put back after every test (see support/TestReset.h).
#include "game/menus/shared/MenuSound.h"
#include "support/TestReset.h"

namespace {
// The menus' sounds play again instead of going to a test's recorder.
const TestReset menuSound(TestResetLayer::Menus, "MenuSound", [] { pello::MenuSound::setObserver(nullptr); });
} // namespace
