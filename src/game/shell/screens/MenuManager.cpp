/*
 * Builds the game's screens and makes each one current. A switch request wraps a builder in an
 * Invocation and hands it to the screen transition; the builder makes a menu host or run screen,
 * sets it up and passes it to switchToMenu, which retires the screen before it. startMenus has to
 * come first because it creates the transition, and until then switch requests are logged and
 * dropped. Level switches also check that the level can be read and declare its resources before
 * the transition is asked.
 */
#include "game/shell/screens/MenuManager.h"
#include "game/shell/services/EditorFolder.h"

#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/GameServices.h"
#include "game/shell/Manager.h"
#include "game/shell/data/BuiltInDefaults.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/interfaces/MenuMasterSceneInterface.h"
#include "game/shell/screens/ScreenTransition.h"
#include "game/shell/screens/SplashLoader.h"
#include "game/shell/utils/ResourceUtils.h"
#include "orrery/director/CCDirector.h"
#include "orrery/nodes/CCScene.h"

namespace pello {

namespace {
// A built screen as the bound call's result.
Value screen(const Ref<WendmoorsMenu>& layer) {
    return Value(Ref<Object>(layer.get()));
}

// Whether a run can start from `level`, read as `dictionary`; the log says why not. Building a run
// from a level that is not there, or in a build without the run screen, would fail far from here.
bool canStartRun(const Dictionary* dictionary, const std::string& level) {
    if (!dictionary) {
        logLine(LogLevel::Warning, "MenuManager: level %s cannot be read; staying on the current screen",
                level.c_str());
        return false;
    }
    if (!GameServices::shared().gameLayer.isProvided()) {
        logLine("MenuManager: no run screen in this build; level %s not started", level.c_str());
        return false;
    }
    return true;
}
} // namespace

MenuManager::~MenuManager() = default;

void MenuManager::startMenus() {
    screenTransition_ = ScreenTransition::create();
    splashWork_ = GameServices::shared().splashWork.make().object;
    Ref<SplashLoader> splash = WendmoorsMenu::scene<SplashLoader>();
    switchToMenu(splash.get());
    CCDirector::sharedDirector()->runWithScene(splash->parentScene());
}

void MenuManager::switchToMenu(WendmoorsMenu* menu) {
    Ref<WendmoorsMenu> keep(menu); // the same screen may be switched to again
    // The old screen is told while currentMenu_ still refers to it, so it is alive during the
    // call; the assignment below then drops that reference.
    if (currentMenu_) currentMenu_->prepareDestruction();
    currentMenu_ = keep;
}

// Leaves no current screen, so currentMenu() answers null until the next switchToMenu.
void MenuManager::releasePreviousMenu() {
    if (currentMenu_) currentMenu_->prepareDestruction();
    currentMenu_ = nullptr;
}

void MenuManager::switchToMainMenu() {
    // Only the call is prepared here; the old screen stays current until the builder runs. The
    // lambda captures nothing and gets the manager back as its target, hence the cast.
    Ref<Invocation> call =
        Invocation::create(this, "initMainMenu", [](Object* target, const std::vector<Value>&) {
            return screen(static_cast<MenuManager*>(target)->initMainMenu());
        });
    if (!screenTransition_) {
        // Before the menus have started there is no transition to switch behind.
        logLine(LogLevel::Warning, "MenuManager: no screen transition yet; the main menu is not shown");
        return;
    }
    screenTransition_->invoke(call.get());
}

void MenuManager::switchToGameOverMenuWithInfo(Dictionary* gameOverInfo) {
    Ref<Invocation> call = Invocation::create(
        this, "initGameOverMenuWithInfo:", [](Object* target, const std::vector<Value>& arguments) {
            return screen(
                static_cast<MenuManager*>(target)->initGameOverMenuWithInfo(arguments[0].dictionary()));
        });
    // The lambda has no captures, so the run's result reaches the builder as argument 0.
    call->setArgument(0, Value(gameOverInfo));
    if (!screenTransition_) {
        // A run ended before the menus have started has no transition to show its result behind.
        logLine(LogLevel::Warning, "MenuManager: no screen transition yet; the run's result is not shown");
        return;
    }
    screenTransition_->invoke(call.get());
}

Ref<Dictionary> MenuManager::dictionaryFromAddress(const std::string& address) {
    static const std::string kFileScheme = "file://";
    // The editor's files are fetched before the switch asks for them (never here: this runs inside
    // a frame).
    if (Ref<Dictionary> fetched = EditorFolder::rememberedDictionary(address)) return fetched;
    // Searching from position 0 backwards tests only the start of the text, so a scheme further
    // along does not count.
    if (address.rfind(kFileScheme, 0) != 0) return nullptr;
    std::optional<Value> read = PropertyList::readFile(address.substr(kFileScheme.size()));
    if (!read || !read->dictionary()) return nullptr;
    return Ref<Dictionary>(read->dictionary());
}

bool MenuManager::switchToPlayMenuFromURL(const std::string& level) {
    // Before anything else: observers (sound, analytics) see the run asked for even when the
    // level then cannot be read.
    NotificationCenter::defaultCenter()->post("START_RUN");
    Ref<Dictionary> dictionary = dictionaryFromAddress(level);
    // Noted before the bundle fallback can fill `dictionary`, because it later picks the builder:
    // initLevelFromURL for an address, initLevel for a bundle name.
    bool fromAddress = dictionary != nullptr;
    if (!dictionary) {
        // The bundle table is asked for without its extension: "standard.plist" looks up
        // "standard".
        dictionary = BuiltInDefaults::bundleTable(Paths::deletingPathExtension(level));
    }
    // Checked before any resource is declared, so a refused level leaves the existing declarations
    // as they were.
    if (!canStartRun(dictionary.get(), level)) return false;
    // A count above zero is only logged; the run still starts without those resources.
    if (int leftOut = Utils::loadLevelResourcesFromDictionary(dictionary.get()))
        logLine(LogLevel::Warning, "MenuManager: level %s: %d of its resource declarations make no resource",
                level.c_str(), leftOut);
    Ref<Invocation> call;
    if (fromAddress) {
        call = Invocation::create(
            this, "initLevelFromURL:", [](Object* target, const std::vector<Value>& arguments) {
                return screen(
                    static_cast<MenuManager*>(target)->initLevelFromURL(arguments[0].stringValue()));
            });
    } else {
        call =
            Invocation::create(this, "initLevel:", [](Object* target, const std::vector<Value>& arguments) {
                return screen(static_cast<MenuManager*>(target)->initLevel(arguments[0].stringValue()));
            });
    }
    // Both builders take the level text unchanged, with its scheme or extension, as their one
    // argument.
    call->setArgument(0, Value(level));
    if (!screenTransition_) {
        // Before the menus have started there is no transition to build the run behind.
        logLine(LogLevel::Warning, "MenuManager: no screen transition yet; the run is not started");
        return false;
    }
    screenTransition_->invoke(call.get());
    return true;
}

bool MenuManager::switchToPlayMenuFromURL(const std::string& level, const std::string& difficulty,
                                          const std::string& world) {
    Ref<Dictionary> dictionary = dictionaryFromAddress(level);
    if (!canStartRun(dictionary.get(), level)) return false;
    Utils::loadLevelResourcesFromDictionary(dictionary.get());
    Ref<Invocation> call = Invocation::create(
        this,
        "initLevelFromURL:withDifficulty:andWorld:", [](Object* target, const std::vector<Value>& arguments) {
            return screen(static_cast<MenuManager*>(target)->initLevelFromURL(
                arguments[0].stringValue(), arguments[1].stringValue(), arguments[2].stringValue()));
        });
    call->setArgument(0, Value(level));
    call->setArgument(1, Value(difficulty));
    call->setArgument(2, Value(world));
    std::string state = Paths::deletingPathExtension(Paths::lastPathComponent(level));
    if (!screenTransition_) {
        logLine(LogLevel::Warning, "MenuManager: no screen transition yet; the run is not started");
        return false;
    }
    screenTransition_->invoke(call.get(), state);
    return true;
}

ServiceObject<WendmoorsMenu, MenuMasterSceneInterface> MenuManager::makeMenuHost() {
    const auto& hosts = GameServices::shared().menuMasterScene;
    if (!hosts.isProvided()) {
        logLine("MenuManager: no MenuMasterScene in this build");
        // The empty result tests false, which is how the builders know to answer null and leave
        // the current screen in place.
        return {};
    }
    auto host = hosts.make();
    WendmoorsMenu::sceneWithLayer(host.object);
    return host;
}

Ref<WendmoorsMenu> MenuManager::initMainMenu() {
    auto host = makeMenuHost();
    // Let go after the attempt to make a host, and before the check, so the splash work ends even
    // when there is no host.
    splashWork_ = nullptr;
    if (!host) return nullptr;
    // Registered before the host switches menus, so code reached from that switch finds this host
    // in the shared manager. switchToMenu comes last, which keeps the old screen current during
    // the set-up.
    Manager::sharedManager()->setMenuMaster(host.object.get());
    host->switchToMainMenu();
    switchToMenu(host.object.get());
    return host.object;
}

Ref<WendmoorsMenu> MenuManager::initGameOverMenuWithInfo(Dictionary* gameOverInfo) {
    auto host = makeMenuHost();
    if (!host) return nullptr;
    Manager::sharedManager()->setMenuMaster(host.object.get());
    // The result is handed over before the switch, so the host already has it when the game over
    // menu is brought up.
    host->notifyEndingGameInfo(gameOverInfo);
    host->switchToGameOverMenu();
    switchToMenu(host.object.get());
    return host.object;
}

ServiceObject<WendmoorsMenu, GameLayerInterface> MenuManager::makeRunScreen() {
    const auto& runs = GameServices::shared().gameLayer;
    if (!runs.isProvided()) {
        logLine("MenuManager: no GameLayer in this build");
        return {};
    }
    auto run = runs.make();
    WendmoorsMenu::sceneWithLayer(run.object);
    return run;
}

// The run is initialised from its file before it becomes current, and the configuration is read
// last. The menu master is cleared because no menu host is in charge during a run.
Ref<WendmoorsMenu> MenuManager::initLevel(const std::string& levelFile) {
    auto run = makeRunScreen();
    if (!run) return nullptr;
    run->initFromFile(levelFile);
    Manager::sharedManager()->setMenuMaster(nullptr);
    switchToMenu(run.object.get());
    GlobalVariables::sharedGlobalVariables()->readConfigurationForLevelFile();
    return run.object;
}

Ref<WendmoorsMenu> MenuManager::initLevelFromURL(const std::string& address) {
    auto run = makeRunScreen();
    if (!run) return nullptr;
    run->initFromURL(address);
    Manager::sharedManager()->setMenuMaster(nullptr);
    switchToMenu(run.object.get());
    GlobalVariables::sharedGlobalVariables()->readConfigurationForLevelFileFromURL();
    return run.object;
}

// The level address goes to the run itself, while the difficulty and world go to GlobalVariables
// once the run is current.
Ref<WendmoorsMenu> MenuManager::initLevelFromURL(const std::string& address, const std::string& difficulty,
                                                 const std::string& world) {
    auto run = makeRunScreen();
    if (!run) return nullptr;
    run->initFromURL(address);
    switchToMenu(run.object.get());
    GlobalVariables::sharedGlobalVariables()->readConfigurationFromURLWithDifficultyFile(difficulty, world);
    return run.object;
}

} // namespace pello
