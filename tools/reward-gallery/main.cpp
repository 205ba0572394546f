// reward-gallery: a level-up reward of the game's own list over a sky, as the consumables screen
// shows it: "consumable", "coins", "suit" or "slot" (the list's first entry of that kind), or the
// suits screen's skill pop-up ("skill", for the suit given with --suit). Same frame and
// screenshot options as the game.
#include "app/GameModules.h"
#include "foundation/storage/Paths.h"
#include "game/progression/consumables/ConsumablesManager.h"
#include "game/progression/levelup/LevelUpCoins.h"
#include "game/progression/levelup/LevelUpConsumable.h"
#include "game/progression/levelup/LevelUpSlot.h"
#include "game/progression/levelup/LevelUpSuit.h"
#include "game/progression/levelup/ProgressManager.h"
#include "game/progression/skills/SkillsManager.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/interfaces/LevelUpSlotManagerDelegate.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/utils/ResourceUtils.h"
#include "orrery/director/CCDirectorHost.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/nodes/CCScene.h"
#include "platform/media/TextRenderer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace pello;

namespace {
void printHelp(FILE* to) {
    std::fprintf(to,
                 "Usage: reward-gallery [--scene consumable|coins|suit|slot|skill] [--suit ID] [options]\n\n"
                 "Options:\n"
                 "  --scene NAME        what to show (default: consumable)\n"
                 "  --suit ID           the suit of the skill pop-up (default: 1)\n%s",
                 CCDirectorHostOptions::help_text().c_str());
}

std::string sceneName = "consumable";
int suitId = 1;

// Slot buttons that are all locked, so a slot reward always shows.
class LockedSlots : public Object, public LevelUpSlotManagerDelegate {
  public:
    // Only slots 1 and 2 count as locked. The answers are constants, so unlocking changes nothing
    // here and slot 1 is handed out each time.
    bool isSlotLocked(int slot) override { return slot == 1 || slot == 2; }
    bool hasSlotsToUnlock() override { return true; }
    int unlockOneSlot() override { return 1; }
    // With no buttons to animate, the continuation runs at once, before this call returns.
    void startUnlockAnimationForIndex(int, std::function<void()> ended) override { ended(); }
};

// Walks the list in its own order and returns the first entry that casts to Kind, subclasses
// included. The pointer is not retained for the caller, and it is null when the list has no such
// entry; makeScene then shows the sky alone.
template <class Kind> Kind* firstOfKind() {
    for (const Ref<LevelUpObject>& entry : ProgressManager::sharedProgressManager()->levelUpArray())
        if (auto* kind = dynamic_cast<Kind*>(entry.get())) return kind;
    return nullptr;
}

Ref<CCScene> makeScene() {
    Utils::initResourceManager();
    ResourceManager* resources = ResourceManager::sharedResourceManager();
    // The global group loads a piece at a time; the pop-ups need all of it.
    for (int i = 0; i < 10000 && !resources->loadGlobalResource(); ++i) {
    }
    Savegame* save = Savegame::sharedSavegame();
    save->setShowedTutorial(true);
    // The level goes in before the reward list is set up, because setupFromPlistPath is handed
    // this same savegame.
    save->setPlayerLevel(4);
    ProgressManager::sharedProgressManager()->setupFromPlistPath("progressList", save);
    SkillsManager::sharedSkillsManager()->setupFromPlistPath("skillsList");
    // Static, like the slots below: the rewards are handed pointers to these objects, and the
    // scene goes on running after makeScene has returned.
    static Ref<ConsumablesManager> consumables = makeRef<ConsumablesManager>();
    static LockedSlots slots;
    Ref<CCScene> scene = CCScene::node();
    scene->addChild(CCLayerGradient::layerWithColor(ccc4(79, 183, 240, 255), ccc4(184, 236, 255, 255),
                                                    CGPointMake(0, -1)));
    BankInterface* bank = Manager::sharedManager()->bank();
    if (sceneName == "consumable") {
        // The list must be set up by now, as firstOfKind searches it. The reward puts itself on
        // the scene; its first callback is ignored and the last one reports on stderr that it
        // cannot be given.
        if (auto* entry = firstOfKind<LevelUpConsumable>())
            entry->executeLevelUp(
                Manager::HeldConsumablesManager::of(consumables.get()), bank, scene,
                [](int, const std::string&) {},
                [] { std::fprintf(stderr, "reward-gallery: the consumable reward cannot be given\n"); });
    } else if (sceneName == "coins") {
        if (auto* entry = firstOfKind<LevelUpCoins>())
            entry->executeLevelUp(
                bank, scene, [](int) {}, [] {});
    } else if (sceneName == "suit") {
        if (auto* entry = firstOfKind<LevelUpSuit>())
            entry->executeLevelUp(
                save, bank, scene, [](int, int) {},
                [] { std::fprintf(stderr, "reward-gallery: the suit reward cannot be given\n"); });
    } else if (sceneName == "slot") {
        if (auto* entry = firstOfKind<LevelUpSlot>())
            entry->executeLevelUp(
                &slots, bank, scene, [](int) {}, [] {});
    } else {
        // Only "skill" gets here, since main checks the names first. This branch uses neither the
        // reward list nor the bank, and it alone reads suitId.
        SkillsManager::sharedSkillsManager()->showSkillPopup(scene, suitId, [] {});
    }
    return scene;
}
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CCDirectorHostOptions options;
    for (std::size_t i = 0; i < args.size();) {
        std::string error;
        // Needs a value after it: a closing "--scene" fails this test and goes on to options.parse
        // like any other argument.
        if (args[i] == "--scene" && i + 1 < args.size()) {
            sceneName = args[i + 1];
            i += 2;
            continue;
        }
        if (args[i] == "--suit" && i + 1 < args.size()) {
            // atoi reads leading digits, so "3" gives 3 and a word gives 0; the number is passed
            // on to the pop-up as it is.
            suitId = std::atoi(args[i + 1].c_str());
            i += 2;
            continue;
        }
        // A false return replaces whatever message parse left with "unknown option"; a message
        // that comes with a true return is kept and also ends the program with 2.
        if (!options.parse(args, i, &error)) error = "unknown option \"" + args[i] + "\"";
        if (!error.empty()) {
            std::fprintf(stderr, "reward-gallery: %s\n\n", error.c_str());
            printHelp(stderr);
            return 2;
        }
    }
    if (options.help) {
        printHelp(stdout);
        return 0;
    }
    // Keep these names in step with the branches of makeScene and the help text: a name added here
    // without a branch would open the skill pop-up.
    const std::vector<std::string> scenes = {"consumable", "coins", "suit", "slot", "skill"};
    if (std::find(scenes.begin(), scenes.end(), sceneName) == scenes.end()) {
        std::fprintf(stderr, "reward-gallery: no scene named \"%s\"\n", sceneName.c_str());
        return 2;
    }
    if (!options.bundle.empty()) {
        Paths::setBundle(options.bundle);
    } else {
        std::string besideBin =
            Paths::join(Paths::deletingLastPathComponent(Paths::executableFolder()), "bundle");
        if (Paths::isDirectory(besideBin)) Paths::setBundle(besideBin);
    }
    // The bundle must be settled first, because the font folder is taken from it here.
    TextRenderer::addFontFolder(Paths::bundle());
    installGameModules();
    // The host gets makeScene as a function, so the scene is built only once the options, bundle,
    // fonts and modules are in place.
    CCDirectorHost host(options, "reward-gallery", "Pellodrome reward gallery", makeScene);
    return host.run();
}
