#pragma once
// The application's delegate: builds the window, the GL view and the director, starts the game's
// managers and services in a fixed order and shows the first screen; afterwards it saves, pauses
// and resumes the game as the application leaves and regains the foreground.
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Value.h"
#include "orrery/textures/CCTexture2D.h"
#include "platform/system/ApplicationDelegate.h"
#include "platform/window/GLSurface.h"

#include <future>
#include <memory>
#include <optional>
#include <string>

class CCSprite;

namespace pello {

class RootViewController;

class GameIOSAppDelegate : public ApplicationDelegate {
  public:
    // What the desktop program decides before launch: the window is off-screen or real, every
    // frame may be given exactly 1/60 s (repeatable runs), and the window's title (the
    // program's name).
    struct LaunchSettings {
        bool headless = false;
        bool fixedDeltaTime = false;
        std::string windowTitle;
        // The frame's size in pixels in place of the device's; zero: the device's.
        CGSize framePixels{};
        // Plays as fast as it draws (with fixedDeltaTime; headless runs always do).
        bool unpaced = false;
        // The process ends at once after terminate: the view, its framebuffer and the GL context
        // are left for the system to take back with it instead of being freed one by one.
        bool processEndsAtTerminate = false;
        bool playsUnpaced() const { return fixedDeltaTime && (headless || unpaced); }
    };
    // The interface-orientation mask of portrait (2), landscape right (8) and landscape left (16).
    static constexpr unsigned kWindowInterfaceOrientations = 26;
    // The remote-notification types asked for: alerts only.
    static constexpr unsigned kRemoteNotificationTypes = 4;

    GameIOSAppDelegate() : GameIOSAppDelegate(LaunchSettings()) {}
    explicit GameIOSAppDelegate(LaunchSettings settings);
    ~GameIOSAppDelegate() override;

    bool didFinishLaunching(Application* application) override;
    bool didFinishLaunchingWithOptions(Application* application, Dictionary* launchOptions);
    void applicationWillResignActive(Application* application) override;
    void applicationDidBecomeActive(Application* application) override;
    void applicationDidEnterBackground(Application* application) override;
    void applicationWillEnterForeground(Application* application) override;
    void applicationWillTerminate(Application* application) override;
    void applicationSignificantTimeChange(Application* application) override;
    void applicationDidReceiveMemoryWarning(Application*) {}
    bool handleOpenURL(const std::string& url);
    void didReceiveRemoteNotification(Dictionary* notification);
    void didRegisterForRemoteNotificationsWithDeviceToken(const Data& token);
    void didFailToRegisterForRemoteNotificationsWithError(const std::string&) {}
    unsigned supportedInterfaceOrientationsForWindow() const { return kWindowInterfaceOrientations; }
    // Draws the launch image once, so that the start does not flicker (rotating controllers only).
    void removeStartupFlicker();
    // The launch's data steps, in order: the central manager and the global resources, the tuning
    // values, the savegame (marked as made), the level-up list and the skills read with it, and
    // the stored "LevelBeforeStore" forgotten.
    void readGameData();

    GLSurface* window() const { return window_.get(); }
    RootViewController* viewController() const { return viewController_.get(); }
    // Why the launch failed, for the program's message; empty after a good launch.
    const std::string& launchError() const { return launchError_; }
    // The launch image drawn by removeStartupFlicker, empty when none was drawn.
    const std::string& startupImage() const { return startupImage_; }

  private:
    bool createWindowAndView();
    void startDecodingLaunchImage();
    Ref<CCSprite> launchImageSprite(const std::string& path);

    LaunchSettings settings_;
    std::unique_ptr<GLSurface> window_;
    Ref<RootViewController> viewController_;
    std::string launchError_;
    std::string startupImage_;
    // The launch image, read, decoded and prepared for GL on a second thread while the GL context
    // is made; its pixels are let go once the first frame is shown (freeing 4 MB takes the kernel
    // about a millisecond).
    std::string decodingLaunchImage_;
    std::future<std::optional<CCTexturePixels>> launchImageDecode_;
    std::optional<CCTexturePixels> launchImagePixels_;
};

} // namespace pello
