// The UI toolkit's part of the game's modules, as src/app/GameModules.cpp installs it (see
// support/GameModulesForTests.h).
#include "game/ui/DelegateToChildrenNode.h"
#include "game/ui/GameUIClasses.h"
#include "game/ui/frames/FrameSplitter.h"
#include "game/ui/messagebox/MessageBoxPresenter.h"
#include "support/GameModulesForTests.h"

namespace pello {
namespace {
const GameModulesForTests uiModules(
    TestResetLayer::GameUI,
    [](GameServices& services) {
        services.delegateToChildrenNode.provide<DelegateToChildrenNode>();
        services.frameSplitter.provide<FrameSplitter>();
        services.messageBoxPresenter.provide<MessageBoxPresenter>();
    },
    // The message-box pieces and buttons that "MessageBoxes.plist" names.
    [] { registerGameUIClasses(); });
} // namespace
} // namespace pello
