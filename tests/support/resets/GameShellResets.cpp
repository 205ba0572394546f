// The game shell's shared state, put back after every test (see support/TestReset.h).
#include "game/shell/Manager.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/services/CoinServiceManager.h"
#include "game/shell/services/EditorFolder.h"
#include "game/shell/services/GameCenterLocalPlayer.h"
#include "game/shell/services/NewsFeedManager.h"
#include "game/shell/services/RateManager.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "orrery/actions/CCActionManager.h"
#include "support/TestReset.h"

using namespace pello;

namespace {
// The manager holds the bank and the consumables manager and sets the scale factors.
const TestReset manager(TestResetLayer::GameShell, "Manager", [] { Manager::resetForTesting(); });
// The level editor's files fetched by a test.
const TestReset editorFolder(TestResetLayer::GameShell, "EditorFolder", [] { EditorFolder::forgetAll(); });
// The sound layer reads the savegame's switches and registers with the audio manager when made.
// The actions it scheduled call it, so they go first.
const TestReset soundUtils(TestResetLayer::GameShell, "SoundUtils", [] {
    if (!SoundUtils::hasInstance()) return;
    if (CCActionManager::hasInstance()) CCActionManager::sharedManager()->removeAllActions();
    SoundUtils::destroySharedInstanceForTesting();
});
// The resources of the test's bundle, and the device suffix they were searched with.
const TestReset resourceManager(TestResetLayer::GameShell, "ResourceManager",
                                [] { ResourceManager::destroySharedInstanceForTesting(); });
// A new player's progress, tuning values and texts, read again from the next test's home and
// bundle.
const TestReset savegame(TestResetLayer::GameShell, "Savegame",
                         [] { Savegame::destroySharedInstanceForTesting(); });
const TestReset globalVariables(TestResetLayer::GameShell, "GlobalVariables",
                                [] { GlobalVariables::destroySharedInstanceForTesting(); });
const TestReset localization(TestResetLayer::GameShell, "LocalizationManager",
                             [] { LocalizationManager::destroySharedInstanceForTesting(); });
// The toolbox keeps the window size it captured when made: the next test's window decides it.
const TestReset utils(TestResetLayer::GameShell, "Utils",
                      [] { Utils::Toolbox::destroySharedInstanceForTesting(); });
// The outside services' delegates (the services themselves are reset with their modules).
const TestReset coinServiceManager(TestResetLayer::GameShell, "CoinServiceManager",
                                   [] { CoinServiceManager::destroySharedInstanceForTesting(); });
const TestReset newsFeedManager(TestResetLayer::GameShell, "NewsFeedManager",
                                [] { NewsFeedManager::destroySharedInstanceForTesting(); });
const TestReset rateManager(TestResetLayer::GameShell, "RateManager",
                            [] { RateManager::destroySharedInstanceForTesting(); });
// The local game service signs in again and reads the next test's home.
const TestReset localPlayer(TestResetLayer::GameShell, "GameCenterLocalPlayer",
                            [] { GameCenterLocalPlayer::localPlayer()->reset(); });
} // namespace
