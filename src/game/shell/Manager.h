#pragma once
// The game's central object, made once at launch and never destroyed. It classifies the device
// and sets the global scale factors, builds the font aliases, signs in to the game service, and
// holds the menu manager, the bank, the menu host scene and the current run.
#include "foundation/Geometry.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Singleton.h"
#include "game/shell/ServiceObject.h"
#include "game/shell/interfaces/BankInterface.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"
#include "game/shell/interfaces/GameLayerInterface.h"
#include "game/shell/screens/MenuManager.h"
#include "orrery/nodes/CCNode.h"

#include <string>
#include <utility>
#include <vector>

namespace pello {

// The global scale factors of lengths (layout and physics); 1.0 until the device is classified.
extern float deviceScale;
extern float physicsScale;

class MenuMasterSceneInterface;

class Manager : public GameSingleton<Manager> {
  public:
    struct ScaleFactors {
        float deviceScale;
        float physicsScale;
        float dpiFactor;
    };

    static Manager* sharedManager() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }
    ~Manager() override;
    // Tests only: the manager and the scale factors go back to before launch.
    static void resetForTesting();

    // The factors of a device class (a tablet or not, a double-density screen or not).
    static ScaleFactors scaleFactorsFor(bool tablet, bool doubleDensity);
    // The device tests, computed on each call from the machine name.
    static bool isLowEndDeviceModel(const std::string& machine);
    static bool is16BitPreferredDeviceModel(const std::string& machine);
    static bool isLowEndDeviceClass();
    static bool is16BitPreferredDeviceClass();
    static CGSize sharedPlayArea() { return sharedManager()->playArea(); }
    // Writes the user defaults to storage; with `untilWritten` false it only queues the write, for
    // an ending that waits for every queued write later.
    static void terminateManager(bool untilWritten = true);

    // The current run, or none. Not held: the run registers itself when it builds its scene and
    // clears the registration when it tears its data down.
    GameLayerInterface* gameLayer() const { return gameLayer_; }
    void setGameLayer(GameLayerInterface* gameLayer) { gameLayer_ = gameLayer; }
    bool isPlayMode() const { return gameLayer_ && gameLayer_->isPlayMode(); }

    CGSize playArea() const { return playArea_; }
    CGSize calcPlayArea() const;
    MenuManager* menuManager() const { return menuManager_.get(); }
    // The menu host scene while menus are shown (held), else none.
    CCNode* menuMaster() const { return menuMaster_.get(); }
    MenuMasterSceneInterface* menuMasterScene() const;
    void setMenuMaster(CCNode* menuMaster) { menuMaster_ = menuMaster; }
    // The services the Manager made (GameServices::bank, ::consumablesManager), held, or none.
    using HeldBank = ServiceObject<Object, BankInterface>;
    using HeldConsumablesManager = ServiceObject<Object, ConsumablesManagerInterface>;
    BankInterface* bank() const { return bank_.service; }
    void setBank(HeldBank bank) { bank_ = std::move(bank); }
    ConsumablesManagerInterface* consumablesManager() const { return consumablesManager_.service; }
    const HeldConsumablesManager& heldConsumablesManager() const { return consumablesManager_; }
    // Another manager (tests), or none with an empty one.
    void setConsumablesManager(HeldConsumablesManager manager) { consumablesManager_ = std::move(manager); }
    void initConsumablesManager();

    const std::string& liftHazardVSZPath() const { return liftHazardVSZPath_; }
    void setLiftHazardVSZPath(const std::string& path) { liftHazardVSZPath_ = path; }
    bool gridEnabled() const { return gridEnabled_; }
    void setGridEnabled(bool enabled) { gridEnabled_ = enabled; }
    float dpiFactor() const { return dpiFactor_; }
    void setDpiFactor(float factor) { dpiFactor_ = factor; }
    bool warnAboutGameCenter() const { return warnAboutGameCenter_; }
    void setWarnAboutGameCenter(bool warn) { warnAboutGameCenter_ = warn; }
    bool isLowEndDevice() const { return isLowEndDevice_; }
    bool is16BitPreferredDevice() const { return is16BitPreferredDevice_; }

    // The alias's font file; an unknown alias gives "cooperblackstd.ttf".
    std::string getRealFontName(const std::string& alias) const;
    void save(bool untilWritten = true);

    // Game service.
    bool checkGameCenterCalls() const;
    void initGameCenter();
    void authenticateLocalPlayer();
    // The completion of a sign-in (error 0 on success).
    void localPlayerAuthenticationFinished(int error);
    void initGameCenterCapabilities();
    bool isGameCenterPossible() const { return isGameCenterPossible_; }
    bool isLocalPlayerAuthenticated() const { return isLocalPlayerAuthenticated_; }
    void setIsLocalPlayerAuthenticated(bool value) { isLocalPlayerAuthenticated_ = value; }
    bool isWaitingForAuthentication() const { return waitingForAuthentication_; }
    // The submitter's data source: achievements count only after the tutorial.
    bool areAchievementsEnabled() const;
    void initAchievementPopup();

    // Operations that resource declarations call by name (HybridResource's fixed table); each
    // answers whether it loaded.
    bool loadPlayerAnimations();
    bool unloadPlayerAnimations();
    bool loadAmplifierAnimations() { return loadPlayerAnimations(); }
    bool unloadAmplifierAnimations() { return unloadPlayerAnimations(); }
    bool splitFrames();

    // Level manifest (a level-editor facility).
    Ref<Array> getLevelManifest(const std::string& url);
    std::string nextDebugLevel(const std::string& levelPath);

  private:
    friend class GameSingleton<Manager>;
    Manager();
    static Manager* allocateSharedInstance();
    void init();

    GameLayerInterface* gameLayer_ = nullptr;
    CGSize playArea_ = CGSizeZero;
    Ref<Dictionary> fontNames_;
    Ref<MenuManager> menuManager_;
    Ref<CCNode> menuMaster_;
    std::string manifestURL_;
    Ref<Array> levelManifest_;
    double lastManifestLoad_ = 0;
    bool isLowEndDevice_ = false;
    bool is16BitPreferredDevice_ = false;
    bool isLocalPlayerAuthenticated_ = false;
    bool isGameCenterPossible_ = false;
    bool waitingForAuthentication_ = false;
    float dpiFactor_ = 1.0f;
    bool gridEnabled_ = false;
    HeldConsumablesManager consumablesManager_;
    std::string liftHazardVSZPath_;
    bool warnAboutGameCenter_ = false;
    HeldBank bank_;
};

} // namespace pello
