/*
 * Stands a pop-up test on top of RunProgressionTest. SetUp lets the base prepare first, then
 * supplies pictures, texts and fonts, installs a sound observer and runs an empty scene. A test
 * adds pop-ups to that scene, or has a manager do it, and finds and presses them with popup() and
 * press(). The bank and the slots keep their state in public fields, so a test can both arrange
 * and read it. TearDown takes the observer away before the fixture it points to is gone, and
 * destroys the shared managers before the base cleans up.
 */
#pragma once
// Level-up rewards under a real director: the pictures and texts the pop-ups name, a scene to
// show them on, a bank of the test's own, every sound request recorded, and helpers to read and
// press the pop-up on the scene.
#include "../RunProgressionTestSupport.h"

#include "game/progression/consumables/ConsumablesManager.h"
#include "game/progression/levelup/ProgressManager.h"
#include "game/progression/levelup/RewardPopup.h"
#include "game/progression/skills/SkillsManager.h"
#include "game/shell/interfaces/BankInterface.h"
#include "game/shell/interfaces/LevelUpSlotManagerDelegate.h"
#include "game/ui/UISound.h"
#include "platform/media/TextRenderer.h"

#include <string>
#include <vector>

// Paying and setting are kept apart: addIncome() counts a payment, setCurrentAmount() only
// overwrites. From empty, two payments of 50 leave amount 100 and payments 2, while one of 100
// leaves the same amount and payments 1.
class TestBank : public BankInterface {
  public:
    int currentAmount() const override { return amount; }
    void setCurrentAmount(int value) override { amount = value; }
    void addIncome(int coins) override {
        amount += coins;
        ++payments;
    }
    int amount = 0;
    int payments = 0;
};

// Three slot buttons, the first open: an unlock animation ends when the test says so.
class TestSlots : public Object, public LevelUpSlotManagerDelegate {
  public:
    // The range check comes first, so `open` is indexed only with 1 or 2. Slot 0 and numbers
    // outside the three count as not locked.
    bool isSlotLocked(int slot) override { return (slot == 1 || slot == 2) && !open[std::size_t(slot)]; }
    bool hasSlotsToUnlock() override { return !open[1] || !open[2]; }
    // Opens the lowest closed slot at once, before its animation runs, and returns its index. From
    // the starting state the calls give 1, then 2, then -1 when none is left.
    int unlockOneSlot() override {
        for (int i = 0; i < 3; ++i)
            if (!open[std::size_t(i)]) {
                open[std::size_t(i)] = true;
                return i;
            }
        return -1;
    }
    // Keeps the callback instead of running it, so a test can look at the state while the
    // animation is still going. A second start replaces a callback that has not run yet.
    void startUnlockAnimationForIndex(int button, std::function<void()> ended) override {
        animatedButton = button;
        pending = std::move(ended);
    }
    void endAnimation() {
        // The callback leaves `pending` before it runs, so it may start another animation and
        // store a new callback there. With nothing pending this does nothing.
        if (auto done = std::move(pending)) done();
    }
    bool open[3] = {true, false, false};
    int animatedButton = 0;
    std::function<void()> pending;
};

class LevelUpTest : public RunProgressionTest {
  protected:
    void SetUp() override {
        RunProgressionTest::SetUp();
        addFrames({"godRay.png", "GenericCoinBigIcon.png", "ConsumablesMenuUpgradesBackground.png",
                   "ShopMenuCategoriesCoinsBuy5.png", "ConsumablesMenuUpgradesSlot.png",
                   "ConsumableBoost.png", "CharacterSelectGuyIcon.png", "CharacterSelectGirlIcon.png",
                   "SkillLevelUp.png"});
        // `%@` and `%d` are filled in by the game code: with an increase of 50, skill_levelUp
        // reads "Every level-up pays 50 more coins."
        writeTexts({{"consumablesMenu_levelFormat", "Level %@"},
                    {"levelUp_upgraded", "Upgraded!"},
                    {"levelUp_unlocked", "Unlocked!"},
                    {"levelUp_bonus", "Coin bonus!"},
                    {"levelUp_coinsDesc", "Coins for your new level."},
                    {"levelUp_slotDesc", "One more slot."},
                    {"refund_dismissPopup", "OK"},
                    {"suit_genericName", "Runner"},
                    {"skill_guyDesc", "No skill, all heart."},
                    {"suit_Girl_title", "Girl"},
                    {"skill_levelUp", "Every level-up pays %d more coins."}});
        // The game's fonts, which the pop-ups' labels name.
        TextRenderer::addFontFolder(std::string(PELLO_BINARY_DIR) + "/bundle");
        // Each request becomes one line such as "play popupBoom". The number returned is raised
        // before use, so the first source is 1 and none repeats within a test.
        UISound::setObserver([this](const std::string& event, const std::string& key) -> unsigned {
            sounds.push_back(event + " " + key);
            return ++nextSource_;
        });
        scene_ = CCScene::node();
        director->runWithScene(scene_);
        // One frame runs so that the scene is up before a test adds anything to it.
        frame();
    }
    void TearDown() override {
        // The game's fonts, which the pop-ups' labels name.
        TextRenderer::addFontFolder(std::string(PELLO_BINARY_DIR) + "/bundle");
        // The observer holds `this`; left in place, a later sound would write to the `sounds` of a
        // destroyed fixture.
        UISound::setObserver(nullptr);
        scene_ = nullptr;
        // The skill table given by equipLevelUpSkill() lives in this shared manager and would
        // otherwise carry over into the next test.
        SkillsManager::destroySharedInstanceForTesting();
        ProgressManager::destroySharedInstanceForTesting();
        RunProgressionTest::TearDown();
    }

    // The level-up skill (+increase coins) of suit 5, equipped and owned.
    static void equipLevelUpSkill(int increase) {
        Ref<Dictionary> table = Dictionary::create(
            {{"LevelUpSkill", Value(Dictionary::create({{"active", false},
                                                        {"description", "skill_levelUp"},
                                                        {"suitId", 5},
                                                        {"increase", increase},
                                                        {"iconFilename", "SkillLevelUp.png"}}))}});
        Savegame* save = Savegame::sharedSavegame();
        save->setSuitId(5);
        save->getInfoForSuitWithId(5)->setPurchased(true);
        SkillsManager::sharedSkillsManager()->setupFromDictionary(table.get());
    }
    // The five consumables, the Boost at `boostLevel`.
    static Ref<ConsumablesManager> consumables(int boostLevel) {
        // The savegame knows the consumable as "boost", while the table's key is "Boost". The
        // level is stored before the manager is built.
        Savegame::sharedSavegame()->getInfoForConsumableWithName("boost")->setCurrentLevel(boostLevel);
        // All five kinds get the same numbers, so only the saved level sets the Boost apart. There
        // are five level values but four costs.
        auto kind = [](const char* icon) {
            Ref<Array> levels = Array::create();
            Ref<Array> costs = Array::create();
            for (double v : {0.0, 10.0, 15.0, 20.0, 25.0})
                levels->add(Value(v));
            for (double v : {500.0, 1500.0, 4000.0, 9000.0})
                costs->add(Value(v));
            return Value(Dictionary::create(
                {{"icon", icon}, {"levels", Value(levels)}, {"unlockCost", Value(costs)}}));
        };
        Ref<Dictionary> table = Dictionary::create({{"Boost", kind("ConsumableBoost.png")},
                                                    {"Magnet", kind("ConsumableBoost.png")},
                                                    {"JewelBox", kind("ConsumableBoost.png")},
                                                    {"Amplifier", kind("ConsumableBoost.png")},
                                                    {"Revive", kind("ConsumableBoost.png")}});
        return makeRef<ConsumablesManager>(table.get());
    }
    static Ref<Dictionary> entry(const std::string& type, int index = 0, int coins = 0) {
        // The three keys are present in every entry, with 0 where the caller gives no index or
        // coins.
        return Dictionary::create({{"type", type}, {"index", index}, {"coins", coins}});
    }
    static Ref<Array> list(std::initializer_list<Ref<Dictionary>> entries) {
        Ref<Array> out = Array::create();
        for (const Ref<Dictionary>& e : entries)
            out->add(Value(e));
        return out;
    }

    // The reward pop-up on the scene, or none.
    pello::RewardPopup* popup() const {
        CCArray* children = scene_->children();
        // `children` may be null on a scene that has had no child. With several pop-ups the first
        // in child order is returned, and the pointer is not owning.
        for (uint32_t i = 0; children && i < children->count(); ++i)
            if (auto* shown = dynamic_cast<pello::RewardPopup*>(children->objectAtIndex(i))) return shown;
        return nullptr;
    }
    // The pop-up's button, as a tap on it runs it.
    static void press(pello::RewardPopup* shown) { shown->acceptButton()->clickInvocation()->invoke(); }
    // Matches the whole line, event and key together, over everything recorded since SetUp.
    int countSound(const std::string& line) const {
        return int(std::count(sounds.begin(), sounds.end(), line));
    }

    Ref<CCScene> scene_;
    TestBank bank_;
    std::vector<std::string> sounds;
    unsigned nextSource_ = 0;
};
