#include "game/shell/GameIOSAppDelegate.h"

#include "foundation/events/RunLoop.h"

#include "coins/AnalyticsMixpanel.h"
#include "cvutils/ABTester.h"
#include "cvutils/Postman.h"
#include "foundation/Log.h"
#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/UserDefaults.h"
#include "game/shell/GameServices.h"
#include "game/shell/Manager.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/interfaces/ConsumablesMenuInterface.h"
#include "game/shell/interfaces/GameHUDInterface.h"
#include "game/shell/interfaces/MenuMasterSceneInterface.h"
#include "game/shell/interfaces/MissionManagerInterface.h"
#include "game/shell/interfaces/ProgressManagerInterface.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/screens/MenuManager.h"
#include "game/shell/screens/PauseSystem.h"
#include "game/shell/screens/RootViewController.h"
#include "game/shell/screens/SplashLoader.h"
#include "game/shell/services/CoinServiceManager.h"
#include "game/shell/services/NewsFeedManager.h"
#include "game/shell/services/RateManager.h"
#include "game/shell/sound/SoundUtils.h"
#include "game/shell/utils/DeviceUtils.h"
#include "game/shell/utils/ResourceUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/EAGLView.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/support/CCFileUtils.h"
#include "orrery/textures/CCTexture2D.h"
#include "orrery/textures/CCTextureCache.h"
#include "platform/system/Application.h"
#include "platform/system/Device.h"
#include "platform/system/RemoteNotifications.h"
#include "platform/system/StartupTrace.h"
#include "platform/window/WindowSurface.h"

#include <GLES/gl.h>

#include <cmath>
#include <cstdlib>

namespace pello {

namespace {
CCDirectorIOS* director() {
    return static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
}

// A manager of a later subsystem from the game's services; nothing (logged) when the build has
// none. The service answers the single manager, which lives for the process.
template <class Base, class Interface>
ServiceObject<Base, Interface> laterManager(const Service<Base, Interface>& service) {
    if (!service.isProvided()) {
        logLine("GameIOSAppDelegate: no %s in this build; skipped", service.name().c_str());
        return {};
    }
    return service.make();
}
} // namespace

GameIOSAppDelegate::GameIOSAppDelegate(LaunchSettings settings) : settings_(settings) {}

GameIOSAppDelegate::~GameIOSAppDelegate() {
    if (settings_.playsUnpaced()) RunLoop::main()->setUnpaced(false);
    if (CCDirector::hasSharedDirector()) CCDirector::purgeSharedDirector();
    viewController_ = nullptr;
    window_.reset();
}

bool GameIOSAppDelegate::didFinishLaunching(Application* application) {
    // The push the game was launched from reaches the news service as the launch options' entry.
    Ref<Dictionary> options;
    if (Dictionary* payload = RemoteNotifications::launchPayload().dictionary())
        options = Dictionary::create({{"UIApplicationLaunchOptionsRemoteNotificationKey", Value(payload)}});
    return didFinishLaunchingWithOptions(application, options.get());
}

bool GameIOSAppDelegate::createWindowAndView() {
    const DeviceProfile& device = Device::current();
    // The desktop window is the screen already turned to landscape, as a rotating controller
    // would lay the GL view out.
    CGSize points = device.landscapeSizeInPoints();
    window_ = GLSurface::createForProgram(settings_.windowTitle, device, settings_.headless, &launchError_,
                                          settings_.framePixels);
    if (!window_) return false;
    EAGLView::setMainSurface(window_.get());

    if (!CCDirector::setDirectorType(kCCDirectorTypeDisplayLink))
        CCDirector::setDirectorType(kCCDirectorTypeNSTimer);
    CCDirectorIOS* shared = director();
    Ref<EAGLView> view =
        EAGLView::viewWithFrame(CGRectMake(0, 0, points.width, points.height), kEAGLColorFormatRGB565, 0);
    if (!view) {
        launchError_ = "cannot make an OpenGL ES 1.1 context";
        return false;
    }
    view->setMultipleTouchEnabled(true);
    window_->touches().setView(view);
    shared->setOpenGLView(view);
    // Every reading of the clock is one frame later: each frame measures exactly 1/60 s.
    if (settings_.fixedDeltaTime) shared->setWallClock(CCDirector::fixedStepWallClock(1.0 / 60));
    // Nobody watches a headless run on the fixed step: it plays as fast as the machine draws.
    if (settings_.playsUnpaced()) RunLoop::main()->setUnpaced(true);
    return true;
}

bool GameIOSAppDelegate::didFinishLaunchingWithOptions(Application* application, Dictionary* launchOptions) {
    // A build that forgot a service would lose a feature without a word: it does not start.
    if (!GameServices::shared().checkComplete(&launchError_)) return false;
    // Set before the launch image's pixels are prepared in that format.
    const bool lowEnd = Manager::isLowEndDeviceClass();
    CCTexture2D::setDefaultAlphaPixelFormat(lowEnd ? CCTextureFormat::RGBA4444 : CCTextureFormat::RGBA8888);
    startDecodingLaunchImage();
    if (!createWindowAndView()) return false;
    StartupTrace::mark("view-made");
    if (application) application->attachSurface(window_.get());
    CCDirectorIOS* shared = director();
    if (Utils::isRetinaDisplay()) shared->setContentScaleFactor(2.0f);

    viewController_ = RootViewController::create(lowEnd);
    viewController_->setWantsFullScreenLayout(true);
    shared->setDeviceOrientation(viewController_->autorotation() == 2 ? kCCDeviceOrientationPortrait
                                                                      : kCCDeviceOrientationLandscapeLeft);
    shared->setAnimationInterval(1.0 / 60);
    shared->setNotificationNode(CCScene::node());
    viewController_->setView(shared->openGLView());

    // Where the launch image's file is known without the resource manager (its pixels are being
    // decoded already), it shows before the services start and the game data is read.
    const bool launchImageFirst = !decodingLaunchImage_.empty();
    if (launchImageFirst) removeStartupFlicker();

    Postman::setSandBox(false);
    Postman::setLaunchOptions(launchOptions);
    Postman::setShowBadge(true);
    Postman::setShouldLog(false);
    Postman::startWithDelegate(NewsFeedManager::sharedNewsFeedManager());
    ABTester::start();
    RateManager::sharedRateManager();

    StartupTrace::mark("services-started");
    readGameData();
    StartupTrace::mark("game-data-read");

    if (!launchImageFirst) removeStartupFlicker();
    Manager::sharedManager()->menuManager()->startMenus();
    StartupTrace::mark("menus-started");

    RemoteNotifications::registerForRemoteNotificationTypes(RemoteNotifications::kTypeAlert);
    // The screen must not dim while the game runs.
    window_->setScreenSaverEnabled(false);

    CoinServiceManager::sharedCoinServiceManager()->initWithViewController(viewController_.get());
    return true;
}

void GameIOSAppDelegate::readGameData() {
    Utils::initResourceManager();
    StartupTrace::mark("resources-declared");
    GlobalVariables::sharedGlobalVariables()->readConfiguration();
    Savegame* savegame = Savegame::sharedSavegame();
    savegame->setIsInit(true);
    const GameServices& services = GameServices::shared();
    if (auto progress = laterManager(services.progressManager))
        progress->setupFromPlistPath("progressList", savegame);
    if (auto skills = laterManager(services.skillsManager)) skills->setupFromPlistPath("skillsList");
    UserDefaults::standard()->removeObject("LevelBeforeStore");
}

void GameIOSAppDelegate::startDecodingLaunchImage() {
    // Only where the image is drawn, and only where its file is known without the resource
    // manager (tablets): making that manager early would change the launch's order.
    if (Manager::isLowEndDeviceClass() || !Utils::isIPad()) return;
    std::string path = CCFileUtils::fullPathFromRelativePath(
        ccRemoveResolutionSuffix(SplashLoader::launchImagePath(nullptr)));
    if (!Paths::fileExists(path)) return;
    decodingLaunchImage_ = path;
    // Reading, decoding and preparing the pixels (padding, coverage map) touch no game state; the
    // texture is made on the main thread.
    launchImageDecode_ =
        std::async(std::launch::async, [path, format = CCTexture2D::defaultAlphaPixelFormat()] {
            std::optional<CCTexturePixels> pixels;
            if (std::optional<Image> image = ImageDecoder::decodeFile(path))
                pixels = CCTexture2D::preparePixels(std::move(*image), format);
            return pixels;
        });
}

Ref<CCSprite> GameIOSAppDelegate::launchImageSprite(const std::string& path) {
    if (launchImageDecode_.valid()) {
        launchImagePixels_ = launchImageDecode_.get();
        std::string key = ccRemoveResolutionSuffix(path);
        // The same file as the texture cache would read for this name: the splash finds it there.
        if (launchImagePixels_ && CCFileUtils::fullPathFromRelativePath(key) == decodingLaunchImage_) {
            if (CCTexture2D* texture =
                    CCTextureCache::sharedTextureCache()->addPreparedPixels(*launchImagePixels_, key))
                return CCSprite::spriteWithTexture(texture);
        }
    }
    return CCSprite::spriteWithFile(path);
}

void GameIOSAppDelegate::removeStartupFlicker() {
    if (!viewController_ || viewController_->autorotation() != 2) return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    CGSize win = Utils::winSize();
    bool rotated = false;
    std::string image = SplashLoader::launchImagePath(&rotated);
    Ref<CCSprite> sprite = launchImageSprite(image);
    StartupTrace::mark("launch-image-loaded");
    if (!sprite) {
        launchImagePixels_.reset();
        logLine(LogLevel::Warning, "GameIOSAppDelegate: no launch image %s to draw", image.c_str());
        return;
    }
    sprite->setPosition(CGPointMake(win.width / 2, win.height / 2));
    if (rotated) sprite->setRotation(-90);
    sprite->visit();
    StartupTrace::mark("launch-image-drawn");
    director()->openGLView()->swapBuffers();
    launchImagePixels_.reset();
    startupImage_ = image;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
}

void GameIOSAppDelegate::applicationWillResignActive(Application* application) {
    if (MissionManagerInterface* missions = MissionManagerInterface::existingInstance()) missions->save();
    Manager* manager = Manager::sharedManager();
    Savegame* savegame = Savegame::sharedSavegame();
    MenuMasterSceneInterface* host = manager->menuMasterScene();
    if (auto* consumables = dynamic_cast<ConsumablesMenuInterface*>(host ? host->activeMenu() : nullptr))
        savegame->setCurrMoneyOnConsumables(consumables->getMoneySpentOnConsumables());
    savegame->writeSavegameInfo();
    // The application may be ended from here on without another word: what it wrote is on disk.
    // Unless it is ending already: then the saves are written while the rest of the ending runs,
    // and the termination waits for them.
    const bool ending = application && application->isTerminating();
    if (!ending) FileWriteQueue::shared().flush();
    if (GameLayerInterface* run = manager->gameLayer(); run && run->isPlayMode()) {
        GameHUDInterface* hud = run->gameHud();
        PauseSystem* pauses = run->pauseSystem();
        if (hud && run->canPauseGame() && !(pauses && pauses->isTimePaused())) hud->pauseGame();
        run->notifyResignActive();
    }
    Manager::terminateManager(!ending);
    CCDirector::sharedDirector()->pause();
}

void GameIOSAppDelegate::applicationDidBecomeActive(Application*) {
    Manager* manager = Manager::sharedManager();
    MenuMasterSceneInterface* host = manager->menuMasterScene();
    CCNode* activeMenu = host ? host->activeMenu() : nullptr;
    Savegame* savegame = Savegame::sharedSavegame();
    int spent = savegame->currMoneyOnConsumables();
    if (spent > 0 && !dynamic_cast<ConsumablesMenuInterface*>(activeMenu)) {
        if (BankInterface* bank = manager->bank())
            bank->addIncome(spent);
        else
            logLine(LogLevel::Warning, "GameIOSAppDelegate: no bank to pay back %d coins to", spent);
    }
    savegame->setCurrMoneyOnConsumables(0);
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->startSession();
    Postman::startEventLogging();
    Postman::dismissBoard();
    CCDirector::sharedDirector()->resume();
    if (Utils::isPlayingExternalMusic()) return;
    bool run = manager->gameLayer() != nullptr;
    if (run || manager->menuMaster())
        SoundUtils::sharedSoundUtils()->playMusic(run ? "musicGame" : "musicMenu", 0.5f, true, false);
}

void GameIOSAppDelegate::applicationDidEnterBackground(Application*) {
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->endSession();
    Savegame::sharedSavegame()->writeSavegameInfo();
    FileWriteQueue::shared().flush();
    CCDirector::sharedDirector()->stopAnimation();
}

void GameIOSAppDelegate::applicationWillEnterForeground(Application*) {
    CCDirector::sharedDirector()->startAnimation();
}

void GameIOSAppDelegate::applicationWillTerminate(Application*) {
    Savegame::sharedSavegame()->writeSavegameInfo();
    Manager::terminateManager(false);
    // The director ends while the window still holds the GL context that its textures and view
    // live in; the controller and the window go after it, or with the process when it ends now.
    // It ends while the saves are written; they are on disk before this returns.
    if (CCDirector::hasSharedDirector()) CCDirector::sharedDirector()->end();
    FileWriteQueue::shared().flush();
    // A write that failed is tried once more, as when the resignation waited for its own.
    if (UserDefaults::standard()->lastSaveFailed()) Manager::terminateManager();
    if (settings_.processEndsAtTerminate) return;
    if (viewController_) viewController_->setView(nullptr);
    viewController_ = nullptr;
}

void GameIOSAppDelegate::applicationSignificantTimeChange(Application*) {
    CCDirector::sharedDirector()->setNextDeltaTimeZero(true);
}

bool GameIOSAppDelegate::handleOpenURL(const std::string& url) {
    return CoinServiceManager::sharedCoinServiceManager()->handleOpenURL(url);
}

void GameIOSAppDelegate::didReceiveRemoteNotification(Dictionary* notification) {
    Postman::didReceiveRemoteNotification(notification);
}

void GameIOSAppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const Data& token) {
    Postman::setRemoteNotificationToken(token);
}

} // namespace pello
