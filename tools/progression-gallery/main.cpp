// progression-gallery: the run progression's screens over a sky, from the built bundle and with
// the game's mission table: the pause screen ("pause", resume counts down), the countdown on its
// own ("countdown") and a tutorial text strip ("tutorial"). Same frame and screenshot options as
// the game.
#include "app/GameModules.h"
#include "foundation/storage/Paths.h"
#include "game/progression/Countdown321Object.h"
#include "game/progression/PauseLayer.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/tutorial/TutorialScreen.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/resources/ResourceManager.h"
#include "orrery/director/CCDirectorHost.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/nodes/CCScene.h"
#include "platform/media/TextRenderer.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace pello;

namespace {
void printHelp(FILE* to) {
    std::fprintf(to,
                 "Usage: progression-gallery [--scene pause|countdown|tutorial] [options]\n\nOptions:\n"
                 "  --scene NAME        what to show (default: pause)\n%s",
                 CCDirectorHostOptions::help_text().c_str());
}

// Set by main before the host exists and read by makeScene. main turns away names other than the
// three, so the last branch of makeScene means the tutorial.
std::string sceneName = "pause";

Ref<CCScene> makeScene() {
    ResourceManager* resources = ResourceManager::sharedResourceManager();
    resources->createResources("globalResources.plist");
    resources->loadGlobalResource();
    Savegame::sharedSavegame()->setShowedTutorial(true);
    Ref<CCScene> scene = CCScene::node();
    scene->addChild(CCLayerGradient::layerWithColor(ccc4(79, 183, 240, 255), ccc4(184, 236, 255, 255),
                                                    CGPointMake(0, -1)));
    if (sceneName == "pause") {
        MissionManager* missions = MissionManager::sharedMissionManager();
        // Skipped before the pause layer is made, so the layer is built over a mission list that
        // has already changed; a null means index 0 has no active mission.
        if (MYMission* first = missions->getActiveMission(0)) first->skip();
        // Black at 220 of 255 is about 86% opaque, so the sky shows faintly through; 1001 keeps
        // the layer above the gradient, which has the default order.
        scene->addChild(PauseLayer::layerWithColor(ccc4(0, 0, 0, 220)), 1001);
    } else if (sceneName == "countdown") {
        scene->addChild(Countdown321Object::countdownWithTarget(nullptr, nullptr));
    } else {
        // The same text id stands here and in showTextWithId below; showing another strip means
        // changing both.
        Ref<Dictionary> entry = Dictionary::create({{"enterMsg", "tut_jump_enter"}});
        Ref<TutorialScreen> screen = TutorialScreen::screenFromDictionary(entry);
        scene->addChild(screen);
        screen->showTextWithId(std::string("tut_jump_enter"));
    }
    return scene;
}
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CCDirectorHostOptions options;
    // No increment here: --scene steps over its two entries, and options.parse has to move i past
    // what it accepts, or the loop would not end.
    for (std::size_t i = 0; i < args.size();) {
        std::string error;
        if (args[i] == "--scene" && i + 1 < args.size()) {
            sceneName = args[i + 1];
            i += 2;
            continue;
        }
        if (!options.parse(args, i, &error)) error = "unknown option \"" + args[i] + "\"";
        if (!error.empty()) {
            std::fprintf(stderr, "progression-gallery: %s\n\n", error.c_str());
            printHelp(stderr);
            return 2;
        }
    }
    // Tested after the whole loop but before the scene name: an unknown option beside --help still
    // exits with 2, while "--scene nosuch --help" prints the help and exits with 0.
    if (options.help) {
        printHelp(stdout);
        return 0;
    }
    if (sceneName != "pause" && sceneName != "countdown" && sceneName != "tutorial") {
        std::fprintf(stderr, "progression-gallery: no scene named \"%s\"\n", sceneName.c_str());
        return 2;
    }
    if (!options.bundle.empty()) {
        Paths::setBundle(options.bundle);
    } else {
        // A program in /opt/x/bin looks for /opt/x/bundle; if that is no directory, Paths keeps
        // its own default.
        std::string besideBin =
            Paths::join(Paths::deletingLastPathComponent(Paths::executableFolder()), "bundle");
        if (Paths::isDirectory(besideBin)) Paths::setBundle(besideBin);
    }
    // Has to follow the choice of bundle above, since the folder is read from Paths at this
    // moment.
    TextRenderer::addFontFolder(Paths::bundle());
    installGameModules();
    CCDirectorHost host(options, "progression-gallery", "Pellodrome progression gallery", makeScene);
    return host.run();
}
