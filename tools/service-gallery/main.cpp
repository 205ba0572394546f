// service-gallery: the achievements' banner ("banner", in the menus; "banner-run", as in a run)
// and the local game service's views ("achievements", "leaderboards") from the built bundle, after
// a few events have been posted and reported. Same frame and screenshot options as the game; give
// --home a scratch folder, since the service's records are written there.
#include "app/GameModules.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/storage/Paths.h"
#include "game/progression/achievements/GKGameCenterSubmitter.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/interfaces/GameLayerInterface.h"
#include "game/shell/resources/ResourceManager.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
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
                 "Usage: service-gallery [--scene banner|banner-run|achievements|leaderboards] [options]\n\n"
                 "Options:\n"
                 "  --scene NAME        what to show (default: achievements)\n%s",
                 CCDirectorHostOptions::help_text().c_str());
}

std::string sceneName = "achievements";

// Stands for a run, so that the banner takes its place in a run.
class StandInRun : public GameLayerInterface {
  public:
    std::string filename() const override { return "standard.plist"; }
    void setInputPause(bool) override {}
    void setWorldGravity(float) override {}
};

void post(const char* name, int value = -1) {
    NotificationCenter::defaultCenter()->post(name, nullptr,
                                              value < 0 ? nullptr : Dictionary::create({{"value", value}}));
}

// Some progress of every kind, reported to the service as a screen switch does.
void earnSome() {
    for (int i = 0; i < 31; ++i)
        post("JUMP");
    post("COLLECT_COIN", 1850);
    post("LAND_PERFECT");
    post("LAND_PERFECT");
    post("TRAVEL_TOTAL", 4321);
    post("COMBINED_SCORE", 5230);
    post("COINS_TOTAL", 312);
    post("START_RUN");
    post("GRAZE_APE");
    NotificationCenter::defaultCenter()->post("submitGameCenter");
}

Ref<CCScene> makeScene() {
    // The Manager binds the operations the resource list names, and signs the player in.
    Manager::sharedManager();
    ResourceManager* resources = ResourceManager::sharedResourceManager();
    resources->createResources("globalResources");
    resources->processResources();
    // Every step at once, as the splash does over its frames; the last one makes the banners.
    for (int step = 0; step < 100000 && !resources->loadGlobalResource(); ++step) {
    }
    Savegame::sharedSavegame()->setShowedTutorial(true);
    Ref<CCScene> scene = CCScene::node();
    scene->addChild(CCLayerGradient::layerWithColor(ccc4(79, 183, 240, 255), ccc4(184, 236, 255, 255),
                                                    CGPointMake(0, -1)));
    // After the first frame, when the scene runs and can carry a view.
    scene->runAction(CCSequence::actions({CCDelayTime::actionWithDuration(0.05f).get(),
                                          CCCallBlock::actionWithBlock([] {
                                              static StandInRun run;
                                              GKGameCenterSubmitter* submitter =
                                                  GKGameCenterSubmitter::sharedGKGameCenterSubmitter();
                                              if (sceneName == "banner-run")
                                                  Manager::sharedManager()->setGameLayer(&run);
                                              earnSome();
                                              if (sceneName == "banner" || sceneName == "banner-run")
                                                  post("BULLSEYE");
                                              else if (sceneName == "achievements")
                                                  submitter->showAchievements();
                                              else
                                                  submitter->showAllLeaderboards();
                                          }).get()})
                         .get());
    return scene;
}
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CCDirectorHostOptions options;
    for (std::size_t i = 0; i < args.size();) {
        std::string error;
        if (args[i] == "--scene" && i + 1 < args.size()) {
            sceneName = args[i + 1];
            i += 2;
            continue;
        }
        if (!options.parse(args, i, &error)) error = "unknown option \"" + args[i] + "\"";
        if (!error.empty()) {
            std::fprintf(stderr, "service-gallery: %s\n\n", error.c_str());
            printHelp(stderr);
            return 2;
        }
    }
    if (options.help) {
        printHelp(stdout);
        return 0;
    }
    if (sceneName != "banner" && sceneName != "banner-run" && sceneName != "achievements" &&
        sceneName != "leaderboards") {
        std::fprintf(stderr, "service-gallery: no scene named \"%s\"\n", sceneName.c_str());
        return 2;
    }
    if (!options.bundle.empty()) {
        Paths::setBundle(options.bundle);
    } else {
        std::string besideBin =
            Paths::join(Paths::deletingLastPathComponent(Paths::executableFolder()), "bundle");
        if (Paths::isDirectory(besideBin)) Paths::setBundle(besideBin);
    }
    TextRenderer::addFontFolder(Paths::bundle());
    installGameModules();
    CCDirectorHost host(options, "service-gallery", "Pellodrome game-service gallery", makeScene);
    return host.run();
}
