#pragma once
// The run progression's tests: a fresh home and bundle folder, a fresh savegame and texts read
// from the test's own localisation list, and a record of every notification with its user info.
#include "game/shell/ShellTestSupport.h"

#include "coins/AnalyticsMixpanel.h"
#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"

#include <string>
#include <utility>
#include <vector>

class ProgressionTest : public ShellTest {
  protected:
    struct Posted {
        std::string name;
        Ref<Dictionary> userInfo;
    };

    void SetUp() override {
        ShellTest::SetUp();
        freshSingletons();
        NotificationCenter::defaultCenter()->addObserver(this, "", [this](const Notification& n) {
            notifications_.push_back({n.name, n.userInfo});
        });
    }
    void TearDown() override {
        NotificationCenter::defaultCenter()->removeObserver(this);
        freshSingletons();
        ShellTest::TearDown();
    }
    static void freshSingletons() {
        pello::Savegame::destroySharedInstanceForTesting();
        pello::LocalizationManager::destroySharedInstanceForTesting();
        pello::AnalyticsMixpanel::destroySharedInstanceForTesting();
    }

    // The texts the game reads from now on (the shared manager is made again).
    void useTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
        Ref<Array> english = Array::create();
        for (const auto& [key, text] : texts)
            english->add(Value(Dictionary::create({{"k", Value(key)}, {"v", Value(text)}})));
        writePlain(bundlePath("LocalizationsConfig.plist"),
                   Value(Dictionary::create({{"en", Value(english)}})));
        pello::LocalizationManager::destroySharedInstanceForTesting();
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Posted& posted : notifications_)
            out.push_back(posted.name);
        return out;
    }
    // The names posted among `wanted`, in order.
    std::vector<std::string> namesAmong(const std::vector<std::string>& wanted) const {
        std::vector<std::string> out;
        for (const Posted& posted : notifications_)
            if (std::find(wanted.begin(), wanted.end(), posted.name) != wanted.end())
                out.push_back(posted.name);
        return out;
    }
    const Posted* last(const std::string& name) const {
        for (auto it = notifications_.rbegin(); it != notifications_.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }

    std::vector<Posted> notifications_;
};
