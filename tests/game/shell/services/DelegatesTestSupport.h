#pragma once
// The service delegates' fixture: a Manager, the notifications recorded, and the coins each
// "coinsRefunded" announced.
#include "game/shell/ShellTestSupport.h"

#include "game/shell/Manager.h"

#include <vector>

class DelegatesTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Manager::sharedManager();
        recordNotifications();
        NotificationCenter::defaultCenter()->addObserver(
            &coinsPosted_, "coinsRefunded", [this](const Notification& n) {
                coinsPosted_.push_back(n.userInfo ? n.userInfo->intForKey("coins", -1) : -1);
            });
    }
    void TearDown() override {
        NotificationCenter::defaultCenter()->removeObserver(&coinsPosted_);
        ShellTest::TearDown();
    }
    std::vector<int> coinsPosted_;
};
