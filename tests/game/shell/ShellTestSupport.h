/*
 * Gives each test a directory tree of its own and points the process-wide Paths at it, so code
 * that looks up the home or the bundle finds what the test put there. SetUp builds the tree first
 * and sets the paths second; tests then write lists with writePlain and writeEnciphered at the
 * names that bundlePath, documentsPath and cachesPath build. TearDown undoes the shared state
 * before it deletes the folder.
 */
#pragma once
// A fresh home (Documents, Caches, user defaults) and bundle folder per test, and helpers to put
// plain and enciphered property lists into them.
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "foundation/storage/UserDefaults.h"
#include "game/shell/data/EncipheredPropertyList.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace pello;

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::make_unique<TemporaryFolder>("shell");
        root_ = folder_->root();
        std::filesystem::create_directories(root_ / "bundle");
        Paths::setHome((root_ / "home").string());
        Paths::setBundle((root_ / "bundle").string());
        // Comes after setHome, so that defaults created from here on belong to this test's home.
        UserDefaults::resetStandard();
    }
    void TearDown() override {
        // The centre outlives the fixture and the observers capture this, so one left behind would
        // be called on a destroyed object.
        NotificationCenter::defaultCenter()->removeObserver(this);
        UserDefaults::resetStandard();
        folder_.reset();
    }

    std::string bundlePath(const std::string& name) const { return (root_ / "bundle" / name).string(); }
    std::string documentsPath(const std::string& name) const { return Paths::join(Paths::documents(), name); }
    std::string cachesPath(const std::string& name) const { return Paths::join(Paths::caches(), name); }

    static void writePlain(const std::string& path, const Value& value) {
        ASSERT_TRUE(PropertyList::writeFile(value, path, PropertyList::Format::XML));
    }
    // A failed ASSERT leaves this helper only; the calling test runs on.
    static void writeEnciphered(const std::string& path, const Value& value, const char* key) {
        std::optional<Data> plist = PropertyList::write(value, PropertyList::Format::Binary);
        ASSERT_TRUE(plist);
        std::optional<Data> file = EncipheredPropertyList::encipher(*plist, key);
        ASSERT_TRUE(file);
        ASSERT_TRUE(FileUtils::writeFileAtomically(path, *file));
    }

    // Every notification name posted while the test runs, in order.
    void recordNotifications() {
        NotificationCenter::defaultCenter()->addObserver(
            this, "", [this](const Notification& notification) { posted_.push_back(notification.name); });
    }

    // Declared first and therefore destroyed last, after the other members here.
    AutoreleasePool pool_;
    std::unique_ptr<TemporaryFolder> folder_;
    std::filesystem::path root_; // the folder's root
    std::vector<std::string> posted_;
};
