// The UI toolkit's shared state, put back after every test (see support/TestReset.h).
#include "game/ui/UISound.h"
#include "game/ui/frames/FramedSpriteCache.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"
#include "support/TestReset.h"

using namespace pello;

namespace {
// Boxes and framed sprites describe themselves from the frames the next test loads.
const TestReset framedSprites(TestResetLayer::GameUI, "FramedSpriteCache",
                              [] { FramedSpriteCache::clearCache(); });
const TestReset messageBoxes(TestResetLayer::GameUI, "MessageBoxDescriptionCache",
                             [] { MessageBoxDescriptionCache::clearCache(); });
// The widgets' sounds play again instead of going to a test's recorder.
const TestReset uiSound(TestResetLayer::GameUI, "UISound", [] { UISound::setObserver(nullptr); });
} // namespace
