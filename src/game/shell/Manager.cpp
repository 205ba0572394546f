/*
 * Sets up the game's central object once and then serves as the place where the rest of the game
 * finds it. The init method measures the screen, classifies the device and publishes the global
 * scale factors, then starts the game-service sign-in and makes the menu manager and the bank.
 * Sign-in finishes through a completion handler, and START_MENUS is posted either after a
 * successful sign-in or directly where the device cannot sign in. Optional services come from the
 * GameServices table, and a build without one gets a log line or a quiet no-op. The level manifest
 * methods share one cached array.
 */
#include "game/shell/Manager.h"

#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "foundation/storage/UserDefaults.h"
#include "game/shell/GameServices.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/interfaces/FrameSplitterInterface.h"
#include "game/shell/interfaces/GKGameCenterSubmitterInterface.h"
#include "game/shell/interfaces/MenuMasterSceneInterface.h"
#include "game/shell/screens/MenuManager.h"
#include "game/shell/screens/ScreenTransition.h"
#include "game/shell/services/GameCenterLocalPlayer.h"
#include "game/shell/utils/DeviceUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/nodes/CCNode.h"
#include "platform/system/Device.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace pello {

float deviceScale = 1.0f;
float physicsScale = 1.0f;

namespace {
constexpr const char* kDefaultFont = "cooperblackstd.ttf";

// Wall-clock seconds with a fraction; getLevelManifest uses the difference of two readings as the
// age of its cache.
double secondsNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The numeric parts of a version string ("4.1.2" -> 4, 1, 2); missing parts count as 0.
std::vector<long> versionParts(const std::string& version) {
    // Parsing stops at the first part not followed by a dot, so "4.1b2" gives 4, 1. Text without a
    // leading number gives a single 0, and an empty string gives no parts.
    std::vector<long> parts;
    const char* p = version.c_str();
    while (*p) {
        char* end = nullptr;
        parts.push_back(std::strtol(p, &end, 10));
        if (end == p || *end != '.') break;
        p = end + 1;
    }
    return parts;
}

// Compares part by part as numbers, so "4.10" is above "4.9", which a text comparison would get
// wrong. The first differing part decides; "4.1" and "4.1.0" are equal because the shorter one is
// filled up with 0.
bool versionAtLeast(const std::string& version, const std::string& minimum) {
    std::vector<long> a = versionParts(version), b = versionParts(minimum);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        long x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y) return x > y;
    }
    return true;
}
} // namespace

Manager::Manager() = default;

// The transition is reached through the menu manager, so it is abandoned here in the body, while
// menuManager_ is still held; the members are released only after the body ends.
Manager::~Manager() {
    if (menuManager_ && menuManager_->screenTransition()) menuManager_->screenTransition()->abandon();
}

void Manager::resetForTesting() {
    // The scale factors are globals and outlive the manager, so destroying it does not reset them.
    destroySharedInstanceForTesting();
    deviceScale = 1.0f;
    physicsScale = 1.0f;
}

// The constructor leaves only member defaults; all real setup is in init, which has finished by
// the time the pointer is handed back.
Manager* Manager::allocateSharedInstance() {
    auto* manager = new Manager();
    manager->init();
    return manager;
}

Manager::ScaleFactors Manager::scaleFactorsFor(bool tablet, bool doubleDensity) {
    // The dpi factor depends on the density alone. The other two start at the values of a
    // single-density tablet, 1.0 each, and a double-density tablet ends with 2.0 for all three.
    ScaleFactors factors{1.0f, 1.0f, doubleDensity ? 2.0f : 1.0f};
    if (tablet) {
        if (doubleDensity) {
            factors.deviceScale = 2.0f;
            factors.physicsScale *= 2.0f;
        }
    } else {
        // Phone factors are given for double density and halved for single density: 0.9375 becomes
        // 0.46875, and 0.8695652 becomes about 0.4348.
        factors.deviceScale = 0.9375f;
        factors.physicsScale = 0.8695652f;
        if (!doubleDensity) {
            factors.deviceScale /= 2;
            factors.physicsScale /= 2;
        }
    }
    return factors;
}

// Exact matches only, so a machine name that is not listed counts as not low-end.
bool Manager::isLowEndDeviceModel(const std::string& machine) {
    return machine == "iPod1,1" || machine == "iPod2,1" || machine == "iPod3,1" || machine == "iPhone1,1" ||
           machine == "iPhone1,2";
}

// Every low-end model is included through the first call, so a model added there is covered here
// too.
bool Manager::is16BitPreferredDeviceModel(const std::string& machine) {
    return isLowEndDeviceModel(machine) || machine == "iPad1,1" || machine == "iPod4,1" ||
           machine == "iPhone2,1";
}

bool Manager::isLowEndDeviceClass() {
    return isLowEndDeviceModel(Utils::machineModel());
}
bool Manager::is16BitPreferredDeviceClass() {
    return is16BitPreferredDeviceModel(Utils::machineModel());
}

void Manager::terminateManager(bool untilWritten) {
    sharedManager()->save(untilWritten);
}

void Manager::init() {
    // The play area and the scale factors are plain values taken once; later changes of the window
    // size do not update them.
    playArea_ = calcPlayArea();
    ScaleFactors factors = scaleFactorsFor(Utils::isIPad(), Utils::isRetinaDisplay());
    deviceScale = factors.deviceScale;
    physicsScale = factors.physicsScale;
    dpiFactor_ = factors.dpiFactor;

    // The font files are also listed under their own names, so getRealFontName accepts either an
    // alias or a file name. A new font needs both entries, or its file name would resolve to the
    // default font.
    fontNames_ = Dictionary::create({{"default", kDefaultFont},
                                     {"hudfont", "prometheanbe.ttf"},
                                     {"textfont", "BlairITC-Bold.otf"},
                                     {"cooperblackstd.ttf", "cooperblackstd.ttf"},
                                     {"prometheanbe.ttf", "prometheanbe.ttf"},
                                     {"BlairITC-Bold.otf", "BlairITC-Bold.otf"}});

    isLowEndDevice_ = isLowEndDeviceClass();
    is16BitPreferredDevice_ = is16BitPreferredDeviceClass();

    // Where sign-in is not possible, this call itself posts START_MENUS, at a moment when
    // menuManager_ and bank_ are still empty.
    initGameCenter();

    menuManager_ = MenuManager::create();
    if (GameServices::shared().bank.isProvided())
        bank_ = GameServices::shared().bank.make();
    else
        logLine(LogLevel::Warning, "Manager: no Bank in this build; coins cannot be credited");
    warnAboutGameCenter_ = false;
}

CGSize Manager::calcPlayArea() const {
    CGSize size = Utils::winSize();
    // On an iPad 81 units of height are kept out of the play area: a window of 1024 by 768 gives
    // 1024 by 687.
    if (Utils::isIPad()) size.height -= 81;
    return size;
}

MenuMasterSceneInterface* Manager::menuMasterScene() const {
    // None both when no host is set and when the host node does not implement the interface.
    return dynamic_cast<MenuMasterSceneInterface*>(menuMaster_.get());
}

void Manager::initConsumablesManager() {
    // A manager already present, including one given to setConsumablesManager, is kept, so
    // repeated calls make no second one.
    if (consumablesManager_) return;
    const auto& consumables = GameServices::shared().consumablesManager;
    if (!consumables.isProvided()) {
        logLine("Manager: no ConsumablesManager in this build");
        return;
    }
    consumablesManager_ = consumables.make();
}

std::string Manager::getRealFontName(const std::string& alias) const {
    const Value& file = fontNames_->valueForKey(alias);
    return file.isNil() ? kDefaultFont : file.stringValue(kDefaultFont);
}

void Manager::save(bool untilWritten) {
    // The first branch writes before returning, the second only queues the write.
    if (untilWritten)
        UserDefaults::standard()->synchronize();
    else
        UserDefaults::standard()->synchronizeInBackground();
}

bool Manager::checkGameCenterCalls() const {
    // Both the class and a system version of at least 4.1 are needed: "4.0.2" fails, while "4.1"
    // and "10.0" pass.
    return GameCenterLocalPlayer::classExists() && versionAtLeast(Device::current().systemVersion, "4.1");
}

void Manager::initGameCenter() {
    isGameCenterPossible_ = checkGameCenterCalls();
    if (isGameCenterPossible_)
        authenticateLocalPlayer();
    else
        initGameCenterCapabilities();
}

void Manager::authenticateLocalPlayer() {
    // Set before the request, so that a handler that runs at once can still clear it.
    waitingForAuthentication_ = true;
    // The handler captures this without holding it, so the manager must still exist when the
    // sign-in completes.
    GameCenterLocalPlayer::localPlayer()->authenticateWithCompletionHandler(
        [this](int error) { localPlayerAuthenticationFinished(error); });
}

void Manager::localPlayerAuthenticationFinished(int error) {
    if (error == GameCenterLocalPlayer::kErrorNone) {
        // Set before the post, so observers of GKPlayerAuthenticated already see an authenticated
        // player; isWaitingForAuthentication still answers true while they run.
        isLocalPlayerAuthenticated_ = true;
        NotificationCenter::defaultCenter()->post("GKPlayerAuthenticated", this);
        waitingForAuthentication_ = false;
        initGameCenterCapabilities();
        return;
    }
    if (error == GameCenterLocalPlayer::kErrorNotSupported) {
        // This device cannot use the service at all, so the earlier positive answer from
        // checkGameCenterCalls is withdrawn.
        isGameCenterPossible_ = false;
        isLocalPlayerAuthenticated_ = false;
        return;
    }
    if (warnAboutGameCenter_) {
        // Cleared before the box is shown, so one setWarnAboutGameCenter(true) leads to at most
        // one message, however many sign-ins fail after it.
        warnAboutGameCenter_ = false;
        logLine(LogLevel::Warning,
                "Manager: game-service sign-in failed (error %d); showing \"canceledGameCenter\"", error);
        if (auto presenter = GameServices::shared().messageBoxPresenter.make())
            presenter->showMessageBox("canceledGameCenter", this);
    }
}

void Manager::initGameCenterCapabilities() {
    // Making the submitter starts it; it lives for the process.
    GameServices::shared().gameCenterSubmitter.make();
    // Posted after the submitter has been made, so whatever starts the menus can count on that
    // step being done.
    NotificationCenter::defaultCenter()->post("START_MENUS", this);
}

bool Manager::areAchievementsEnabled() const {
    return Savegame::sharedSavegame()->showedTutorial();
}

void Manager::initAchievementPopup() {
    if (auto submitter = GameServices::shared().gameCenterSubmitter.make()) submitter->initAchievementPopup();
}

// True means that a cache exists and was asked to load; the outcome of reading the file itself is
// not part of the answer.
bool Manager::loadPlayerAnimations() {
    auto cache = GameServices::shared().animationCache.make();
    if (!cache) {
        logLine("Manager: no vector-animation cache in this build; \"animations.plist\" not loaded");
        return false;
    }
    cache->loadAnimationsFromFile("animations.plist");
    return true;
}

bool Manager::unloadPlayerAnimations() {
    auto cache = GameServices::shared().animationCache.make();
    if (!cache) {
        logLine("Manager: no vector-animation cache in this build; nothing to unload");
        return false;
    }
    cache->unloadAnimations();
    return true;
}

bool Manager::splitFrames() {
    // The three-piece frames are cut by the UI toolkit's stretchable frames.
    auto splitter = GameServices::shared().frameSplitter.make();
    if (!splitter) {
        logLine("Manager: no stretchable frames in this build; frames not split");
        return false;
    }
    // The cut positions are stored unscaled and multiplied by deviceScale on each call, so init
    // must have set the scale first. With a scale of 0.9375, the 121 and 167 of GenericButton.png
    // become 113.4375 and 156.5625.
    struct Cut {
        const char* image;
        float left, right;
    };
    static const Cut cuts[] = {
        {"LiftHazardOFF.png", 64, 108},
        {"LiftHazardON.png", 64, 108},
        {"GenericButton.png", 121, 167},
        {"GenericButtonDisabled.png", 121, 167},
        {"GenericButtonHL.png", 121, 167},
        {"GenericHexagonButton.png", 82, 136},
        {"GenericHexagonButtonDisabled.png", 82, 136},
        {"GenericHexagonButtonHL.png", 82, 136},
        {"GenericBlueButton.png", 101, 195},
        {"GenericBlueButtonDisabled.png", 101, 195},
        {"GenericBlueButtonHL.png", 101, 195},
        {"PerfectLandingBase.png", 25, 27},
        {"EletrocutionBase.png", 26, 80},
        {"GenericScoreFrame.png", 21, 31},
        {"ConsumablesMenuButton.png", 39, 57},
        {"ConsumablesMenuButtonHL.png", 39, 57},
        {"ConsumablesMenuButtonDisabled.png", 39, 57},
    };
    // An image whose sheet is not loaded yet is logged by the splitter and skipped.
    for (const Cut& cut : cuts)
        splitter->splitFrame(cut.image, cut.left * deviceScale, cut.right * deviceScale);
    // Tells that a splitter was there, not that each image was found.
    return true;
}

Ref<Array> Manager::getLevelManifest(const std::string& url) {
    // The cached array serves the same URL for up to an hour. A failed read leaves levelManifest_
    // empty, so this test fails and the next call tries the file again.
    if (url == manifestURL_ && levelManifest_ && secondsNow() - lastManifestLoad_ <= 3600)
        return levelManifest_;
    manifestURL_.clear();
    levelManifest_ = nullptr;
    lastManifestLoad_ = 0;
    std::string path = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
    std::optional<Value> read = PropertyList::readFile(path);
    manifestURL_ = url;
    if (read && read->array())
        levelManifest_ = Ref<Array>(read->array());
    else
        logLine(LogLevel::Warning, "Manager: level manifest %s cannot be read", url.c_str());
    lastManifestLoad_ = secondsNow();
    return levelManifest_;
}

std::string Manager::nextDebugLevel(const std::string& levelPath) {
    // Works on the manifest of the last getLevelManifest call and loads nothing itself.
    if (!levelManifest_ || levelManifest_->count() == 0) return "";
    std::string name = Paths::lastPathComponent(levelPath);
    std::string folder = levelPath;
    // The folder is the path with each occurrence of the file name erased: "/levels/a.plist"
    // leaves "/levels/". The test for an empty name is needed because find would match it forever
    // and the loop would never end.
    if (!name.empty())
        for (std::size_t at = folder.find(name); at != std::string::npos; at = folder.find(name))
            folder.erase(at, name.size());
    std::size_t count = levelManifest_->count();
    for (std::size_t i = 0; i < count; ++i) {
        if (levelManifest_->at(i).stringValue() != name) continue;
        // The last level wraps to the first: with three entries, index 2 gives (2 + 1) % 3 = 0. If
        // a name is listed twice, its first place decides.
        return folder + levelManifest_->at((i + 1) % count).stringValue();
    }
    return "";
}

} // namespace pello
