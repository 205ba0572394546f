#pragma once
// The consumables screen's widgets on a stage of their own: the consumables manager made, the
// slot costs read from the tuning table, containers and owners of the test's own, and the message
// boxes the widgets open.
#include "game/menus/consumables/ActiveConsumablesMenu.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"
#include "game/ui/frames/FramedSpriteCache.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/descriptions/MessageBoxButtonDescription.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescription.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/support/CCArray.h"

#include "MenuTestSupport.h"

#include <cmath>

using namespace pello;

// A list row as the slots see it.
class FakeContainer : public Object, public ConsumableContainerProtocol {
  public:
    explicit FakeContainer(ConsumableInterface* consumable) : consumable_(consumable) {}
    ConsumableInterface* consumable() const override { return consumable_; }
    void setConsumable(ConsumableInterface* consumable) override { consumable_ = consumable; }
    CGPoint iconWorldPosition() override { return CGPointMake(800, 300); }
    void abortSelection() override { ++aborted; }
    void removedConsumable() override { ++removed; }
    void forceSelection() override { ++forced; }
    ConsumableInterface* consumable_;
    int aborted = 0, removed = 0, forced = 0;
};

// The slots' owner: what it was told.
class FakeSlotsOwner : public Object, public ActiveConsumableMenuDelegate {
  public:
    void slotWasEquippedWithCost(int cost) override { equipped.push_back(cost); }
    void slotWasUnequippedWithCost(int cost) override { unequipped.push_back(cost); }
    void slotWasUnlockedWithCost(int cost) override { unlocked.push_back(cost); }
    void addedRemovedConsumable() override { ++iconAnimations; }
    std::vector<int> equipped, unequipped, unlocked;
    int iconAnimations = 0;
};

// A suit's slots skill with its own factor, active or not.
class FakeSlotsSkill : public SkillInterface, public SlotsSkillProtocol {
  public:
    bool isActive() const override { return active; }
    void setIsActive(bool value) override { active = value; }
    int suitId() const override { return 3; }
    std::string getIconFilename() const override { return "SkillSlots.png"; }
    std::string getReadableDescription() const override { return ""; }
    int applySkillInValue(int value) const override {
        return active ? int(std::trunc(value * factor)) : value;
    }
    int revertSkillInValue(int value) const override { return int(std::trunc(value * factor)); }
    float factor = 0.8f;
    bool active = true;
};

// Stands in for the skills manager while it lives; the skill is active while `equipped`.
class FakeSkills : public SkillsManagerInterface {
  public:
    FakeSkills() : previous_(instance_) { instance_ = this; }
    ~FakeSkills() override { instance_ = previous_; }
    void setupFromPlistPath(const std::string&) override {}
    SkillInterface* getActiveSkill() const override {
        return equipped ? const_cast<FakeSlotsSkill*>(&skill) : nullptr;
    }
    FakeSlotsSkill skill;
    bool equipped = true;

  private:
    SkillsManagerInterface* previous_;
};

class ConsumablesWidgetTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The boxes' frames are cut into the frame cache, which an earlier test may have emptied.
        FramedSpriteCache::clearCache();
        MessageBoxDescriptionCache::clearCache();
        Manager::sharedManager()->initConsumablesManager();
        consumables = ConsumablesManagerInterface::ofManager()->getAllConsumables();
        bank()->setCurrentAmount(100000);
    }
    static BankInterface* bank() { return Manager::sharedManager()->bank(); }
    static GlobalVariables* globals() { return GlobalVariables::sharedGlobalVariables(); }

    // A bare stage to put widgets on.
    CCScene* stage() {
        if (!stage_) {
            stage_ = CCScene::node();
            if (director->runningScene())
                director->replaceScene(stage_.get());
            else
                director->runWithScene(stage_.get());
            frame();
        }
        return stage_.get();
    }
    ActiveConsumablesMenu* makeSlots() {
        slots_ = ActiveConsumablesMenu::menuWithDelegate(owner.get(), 0);
        stage()->addChild(slots_.get(), 10);
        frame();
        return slots_.get();
    }
    Ref<FakeContainer> container(int index) {
        return makeRef<FakeContainer>(consumables[std::size_t(index)]);
    }
    void TearDown() override {
        if (slots_) slots_->prepareDeletion();
        slots_ = nullptr;
        stage_ = nullptr;
        MenuTest::TearDown();
    }

    // The boxes on the stage, newest last.
    std::vector<MessageBox*> boxes() const {
        std::vector<MessageBox*> found;
        CCNode* screen = Manager::sharedManager()->menuManager()->currentMenu();
        for (CCNode* holder : {screen, static_cast<CCNode*>(director->runningScene())}) {
            if (!holder || !holder->children()) continue;
            for (Object* child : *holder->children())
                if (auto* box = dynamic_cast<MessageBox*>(child)) found.push_back(box);
            if (holder == screen && !found.empty()) break;
        }
        return found;
    }
    MessageBox* lastBox(const std::string& name) const {
        std::vector<MessageBox*> all = boxes();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if ((*it)->boxDescription() && (*it)->boxDescription()->name() == name) return *it;
        return nullptr;
    }
    // The box's first button, as a tap on it would.
    static void pressYes(MessageBox* box) {
        ASSERT_TRUE(box);
        const auto& buttons = box->boxDescription()->buttonDescriptions();
        ASSERT_FALSE(buttons.empty());
        MessageBox::safePerformSelector(buttons.front()->selector(), box->target());
    }

    std::vector<ConsumableInterface*> consumables;
    Ref<FakeSlotsOwner> owner = makeRef<FakeSlotsOwner>();
    Ref<CCScene> stage_;
    Ref<ActiveConsumablesMenu> slots_;
};
