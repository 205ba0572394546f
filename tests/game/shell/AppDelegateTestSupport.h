#pragma once
// Stand-ins of the menus for the application delegate's tests: a consumables screen that has spent
// coins, and a menu host that shows it.
#include "game/shell/interfaces/ConsumablesMenuInterface.h"
#include "game/shell/interfaces/MenuMasterSceneInterface.h"
#include "orrery/nodes/CCNode.h"

namespace appdelegatetest {

using pello::ConsumablesMenuInterface;
using pello::MenuMasterSceneInterface;

class FakeConsumablesMenu : public CCNode, public ConsumablesMenuInterface {
  public:
    int getMoneySpentOnConsumables() const override { return spent; }
    int spent = 0;
};

class FakeMenuHost : public CCNode, public MenuMasterSceneInterface {
  public:
    CCNode* activeMenu() const override { return active.get(); }
    void switchToMainMenu() override {}
    void switchToGameOverMenu() override {}
    void notifyEndingGameInfo(Dictionary*) override {}
    Ref<CCNode> active;
};

} // namespace appdelegatetest
