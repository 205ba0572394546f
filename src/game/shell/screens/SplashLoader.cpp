/*
 * Shows the launch image and a progress bar while resources load, then asks the menu manager for
 * the main menu. Construction makes the splash visible, which builds the sprites, estimates the
 * work and schedules preload. Each preload call takes one step for the current stage_: the global
 * resources, then "Main_Menu", then the switch. Every step goes through stepForward, which counts
 * it in workDone_ and redraws the bar as a share of totalWork_.
 */
#include "game/shell/screens/SplashLoader.h"

#include "foundation/Log.h"
#include "foundation/storage/Paths.h"
#include "game/shell/Manager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/screens/MenuManager.h"
#include "game/shell/screens/ScreenTransition.h"
#include "game/shell/utils/DeviceUtils.h"
#include "game/shell/utils/FolderUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/support/ccSelector.h"
#include "orrery/textures/CCTexture2D.h"
#include "platform/system/Device.h"
#include "platform/system/StartupTrace.h"

#include <algorithm>
#include <cmath>

namespace pello {

namespace {
constexpr double kTallPhoneHeight = 568;
// Far smaller than the gap between neighbouring floats near 568, so only a height of exactly 568
// passes.
constexpr double kHeightTolerance = 2.220446049250313e-16;

// A splash image that gives no sprite: a file that is there but gives no image is damaged or
// empty, and the log names the file read, which carries the device's suffix.
void logUnusableImage(const char* name, const std::string& path, const char* consequence) {
    if (Paths::fileExists(path) && !Paths::isDirectory(path))
        logLine("SplashLoader: \"%s\" is damaged or empty (read \"%s\")%s", name, path.c_str(), consequence);
    else
        logLine("SplashLoader: \"%s\" is missing%s", name, consequence);
}
} // namespace

// During construction the call reaches this class's own setVisible, not a subclass's, and the
// splash is already built when the constructor returns.
SplashLoader::SplashLoader() {
    setVisible(true);
}

std::string SplashLoader::launchImagePath(bool* rotated) {
    bool tablet = Utils::isIPad();
    if (rotated) *rotated = !tablet;
    if (tablet) {
        return Utils::sharedResourcePath(Utils::isRetinaDisplay() ? "Default-Landscape@2x~ipad.png"
                                                                  : "Default-Landscape~ipad.png");
    }
    if (std::fabs(double(Device::current().screenBounds.height) - kTallPhoneHeight) < kHeightTolerance)
        return Utils::sharedResourcePath("Default-568h@2x.png");
    return ResourceManager::sharedResourceManager()->sharedResourcePath("Default.png");
}

void SplashLoader::setVisible(bool visible) {
    if (visible && !isLoaded_) build();
    WendmoorsMenu::setVisible(visible);
}

void SplashLoader::build() {
    // Set before anything else, so a call that makes the splash visible again from within build
    // does not build it twice.
    isLoaded_ = true;
    if (onEnterInvocation_) {
        // The local reference keeps the call alive while it runs; the member is cleared first, so
        // it runs once.
        Ref<Invocation> call = onEnterInvocation_;
        onEnterInvocation_ = nullptr;
        call->invoke();
    }
    bool rotated = false;
    Ref<CCSprite> launchImage = CCSprite::spriteWithFile(launchImagePath(&rotated));
    if (launchImage) {
        launchImage->texture()->setAliasTexParameters();
        if (rotated) launchImage->setRotation(-90);
    } else {
        logLine(LogLevel::Warning, "SplashLoader: no launch image; the splash shows the bar alone");
    }

    CGSize win = Utils::winSize();
    ResourceManager* resources = ResourceManager::sharedResourceManager();
    std::string framePath = resources->sharedResourcePath("loadingframe.png");
    Ref<CCSprite> frame = CCSprite::spriteWithFile(framePath);
    // In a window 1024 by 768 with deviceScale 2, this is (512, 384 - 300) = (512, 84).
    CGPoint framePosition = CGPointMake(win.width / 2, win.height / 2 - kBarOffsetY * deviceScale);
    if (frame) {
        frame->setPosition(framePosition);
        addChild(frame.get(), 5);
    } else {
        logUnusableImage("loadingframe.png", framePath, "");
    }
    std::string barPath = resources->sharedResourcePath("loadingbar.png");
    Ref<CCSprite> bar = CCSprite::spriteWithFile(barPath);
    if (bar) {
        // Anchored at its left edge, the bar grows to the right as its texture rectangle widens.
        // The position makes up for the anchor: a bar 200 wide centred on x = 512 starts at 412.
        bar->setAnchorPoint(CGPointMake(0, 0.5f));
        bar->setPosition(CGPointMake(framePosition.x - bar->contentSize().width / 2, framePosition.y));
        addChild(bar.get(), 10);
        loadingBar_ = bar.get();
        fullBarRect_ = bar->textureRect();
    } else {
        logUnusableImage("loadingbar.png", barPath, "; loading goes on without a bar");
    }
    totalWork_ = 100;
    workDone_ = 0;
    updateProgress();

    if (launchImage) {
        launchImage->setPosition(CGPointMake(win.width / 2, win.height / 2));
        // Depth 0 puts the image behind the frame (5) and the bar (10), although it is added last.
        addChild(launchImage.get(), 0);
    }
    totalWork_ = resources->estimateTotalWorkForState("Main_Menu", true);
    // One loading step a frame, the step that asks for the menu, then the cover's fade-in.
    StartupTrace::note("splash-designed-seconds",
                       (totalWork_ + 1) / 60.0 + ScreenTransition::kCoverFadeDuration);
    stage_ = 0;
    schedule(CC_SELECTOR(this, SplashLoader::preload));
}

void SplashLoader::preload(float) {
    ResourceManager* resources = ResourceManager::sharedResourceManager();
    // A stage changes for the next frame at the earliest, so one call never does the work of two
    // stages. The stage stays the same while its load answers false.
    switch (stage_) {
    case 0:
        stepForward();
        if (!resources->getResource("GlobalState_IOS")) {
            logLine(LogLevel::Warning,
                    "SplashLoader: resource state \"GlobalState_IOS\" is not declared; going on without it");
            stage_ = 1;
        } else if (resources->loadGlobalResource()) {
            stage_ = 1;
        }
        break;
    case 1:
        stepForward();
        if (!resources->getResource("Main_Menu")) {
            // Waiting for a state that is not declared would keep the splash up for good.
            logLine(LogLevel::Warning,
                    "SplashLoader: resource state \"Main_Menu\" is not declared; going on without it");
            stage_ = 2;
        } else if (resources->changeResource("Main_Menu")) {
            stage_ = 2;
        }
        break;
    case 2:
        stepForward();
        // Stopped before the switch, so that the menu is asked for once.
        unschedule("preload:");
        Manager::sharedManager()->menuManager()->switchToMainMenu();
        break;
    default:
        break;
    }
}

void SplashLoader::stepForward() {
    ++workDone_;
    updateProgress();
}

void SplashLoader::updateProgress() {
    if (totalWork_ == 0 || !loadingBar_) return;
    // Multiplied before dividing, since both operands of the division are integers: 30 of 120
    // steps on a bar 300 wide gives 9000 / 120 = 75, while 30 / 120 alone would give 0.
    int width = int(fullBarRect_.size.width * float(workDone_)) / totalWork_;
    // More steps than estimated must not draw the bar past its frame.
    width = std::clamp(width, 0, int(fullBarRect_.size.width));
    loadingBar_->setTextureRect(
        CGRectMake(fullBarRect_.origin.x, fullBarRect_.origin.y, float(width), fullBarRect_.size.height));
}

} // namespace pello
