#pragma once
// The shop's screens on a real menu host: one of them shown as the host shows it after a switch,
// the message boxes on the stage found and answered as their buttons answer.
#include "game/menus/options/OptionsMenu.h"
#include "game/menus/shop/ShopMenu.h"
#include "game/menus/shop/SuitMenu.h"
#include "game/menus/shop/UnlockShopListMenu.h"
#include "game/shell/data/SavegameConsumableInfo.h"
#include "game/shell/screens/MenuManager.h"
#include "game/ui/frames/FramedSpriteCache.h"
#include "game/ui/messagebox/MessageBox.h"
#include "orrery/support/CCArray.h"

#include "MenuTestSupport.h"

class ShopTest : public MenuTest {
  protected:
    void SetUp() override {
        // Purchases, levels and settings of other tests stay out: a savegame of this test's home.
        Savegame::destroySharedInstanceForTesting();
        MenuTest::SetUp();
        // The message boxes' frames are cut again from this test's sheets.
        FramedSpriteCache::clearCache();
        // Every item of the unlock shop starts closed.
        for (const char* name : {"boost", "magnet", "jewelbox", "amplifier", "revive"})
            save()->getInfoForConsumableWithName(name)->setCurrentLevel(0);
        save()->setUnlockedSlot1(false);
        save()->setUnlockedSlot2(false);
    }
    void TearDown() override {
        MenuTest::TearDown();
        Savegame::destroySharedInstanceForTesting();
    }
    // The screen shown on the host and slid in, its touches on.
    template <class Screen> Screen* show(Screen* (MenuMasterScene::*screen)() const) {
        MenuMasterScene* host = host_ ? host_.get() : makeShopHost();
        Screen* menu = (host->*screen)();
        // Shown in place, wherever its last slide left it.
        menu->stopAllActions();
        menu->setPosition(CGPointZero);
        host->activateMenu(menu);
        frames(2);
        return menu;
    }
    // A host that is also the current screen, where purchases ask for confirmation.
    MenuMasterScene* makeShopHost() {
        MenuMasterScene* host = makeHost();
        Manager::sharedManager()->menuManager()->switchToMenu(host);
        return host;
    }
    // Every message box under the node, in drawing order.
    static void collectBoxes(CCNode* node, std::vector<MessageBox*>& out) {
        if (!node) return;
        if (auto* box = dynamic_cast<MessageBox*>(node)) out.push_back(box);
        if (CCArray* children = node->children())
            for (Object* child : *children)
                collectBoxes(static_cast<CCNode*>(child), out);
    }
    std::vector<MessageBox*> boxes() {
        std::vector<MessageBox*> out;
        collectBoxes(director->runningScene(), out);
        if (CCNode* current = Manager::sharedManager()->menuManager()->currentMenu())
            if (current->parent() == nullptr) collectBoxes(current, out);
        return out;
    }
    // Answers the only box as the button named by its operation does, then lets it close.
    void answerBox(const std::string& operation) {
        std::vector<MessageBox*> shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        MessageBox::safePerformSelector(operation, shown[0]->target());
    }
    static bool showsText(CCNode* node, const std::string& part) {
        if (auto* label = dynamic_cast<CCLabelTTF*>(node);
            label && label->string().find(part) != std::string::npos)
            return true;
        if (CCArray* children = node->children())
            for (Object* child : *children)
                if (showsText(static_cast<CCNode*>(child), part)) return true;
        return false;
    }
    static int coins() { return Manager::sharedManager()->bank()->currentAmount(); }
    static void setCoins(int amount) { Manager::sharedManager()->bank()->setCurrentAmount(amount); }
};
