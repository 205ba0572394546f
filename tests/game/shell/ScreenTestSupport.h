#pragma once
// Screens under a real director: a headless GL surface, the director's clock driven by hand one
// frame of 1/60 s at a time, a fresh home, the game's bundle, and the program's service table
// (tests/support/GameModulesForTests.cpp).
#include "orrery/DirectorTestFixture.h"

#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/UserDefaults.h"
#include "game/shell/Manager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/screens/MenuManager.h"
#include "support/TemporaryFolder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace pello;

class ScreenTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        folder_ = std::make_unique<TemporaryFolder>("screens");
        root_ = folder_->root();
        Paths::setHome((root_ / "home").string());
        Paths::setBundle(std::string(PELLO_BINARY_DIR) + "/bundle");
        UserDefaults::resetStandard();
        director->setAnimationInterval(1.0 / 60);
        NotificationCenter::defaultCenter()->addObserver(
            this, "", [this](const Notification& n) { posted.push_back(n.name); });
    }
    void TearDown() override {
        NotificationCenter::defaultCenter()->removeObserver(this);
        Manager::sharedManager()->setMenuMaster(nullptr);
        Manager::sharedManager()->menuManager()->releasePreviousMenu();
        ResourceManager::sharedResourceManager()->removeAllResources();
        pool_.drain();
        DirectorTest::TearDown();
        UserDefaults::resetStandard();
        folder_.reset();
    }

    // One frame of the director: the clock moves 1/60 s, the frame runs, the event ends.
    void frame() {
        wallSeconds += 1.0 / 60;
        director->drawScene();
        pool_.drain();
    }
    int count(const std::string& name) const { return int(std::count(posted.begin(), posted.end(), name)); }

    AutoreleasePool pool_;
    std::unique_ptr<TemporaryFolder> folder_;
    std::filesystem::path root_; // the folder's root
    std::vector<std::string> posted;
};
