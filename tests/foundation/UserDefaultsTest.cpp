/*
 * Checks the stored preferences over a real file in a temporary home: values are set in memory,
 * written by synchronize, and read again once the shared instance has been reset, which stands for
 * a restart. The home path, the shared instance and the rename hook are global, so each test must
 * leave them as it found them.
 */
#include "foundation/UserDefaults.h"
#include "foundation/Dictionary.h"
#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/Paths.h"

#include "support/TemporaryFolder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {
// The home is set before the reset, so that the next use of the shared instance loads from this
// test's empty folder. The folder itself is removed after TearDown, when the fixture is destroyed.
struct UserDefaultsTest : ::testing::Test {
    TemporaryFolder home;
    void SetUp() override {
        Paths::setHome(home.path());
        UserDefaults::resetStandard();
    }
    void TearDown() override {
        UserDefaults::resetStandard();
        Paths::setHome("");
    }
};
} // namespace

TEST_F(UserDefaultsTest, ValuesSurviveARestart) {
    UserDefaults* first = UserDefaults::standard();
    EXPECT_TRUE(first->objectForKey("coins").isNil());
    first->setObject("coins", 1234);
    first->setObject("name", "Pello");
    first->setObject("music", false);
    first->setObject("blob", Data{9, 8, 7});
    // Set and removed before the save, so it must not turn up in the file.
    first->setObject("temporary", 1);
    first->removeObject("temporary");
    ASSERT_TRUE(first->synchronize());
    EXPECT_EQ(first->filePath(), home.file("Preferences.plist"));

    UserDefaults::resetStandard(); // the program ends; a new one starts over the same home
    UserDefaults* second = UserDefaults::standard();
    EXPECT_EQ(second->integerForKey("coins"), 1234);
    EXPECT_EQ(second->stringForKey("name"), "Pello");
    // The type is checked, not just the value: false must not come back as the number 0.
    EXPECT_EQ(second->objectForKey("music").type(), Value::Type::Bool);
    ASSERT_NE(second->dataForKey("blob"), nullptr);
    EXPECT_EQ(*second->dataForKey("blob"), (Data{9, 8, 7}));
    EXPECT_TRUE(second->objectForKey("temporary").isNil());
}

TEST_F(UserDefaultsTest, UnsynchronizedChangesAreNotWritten) {
    UserDefaults::standard()->setObject("coins", 5);
    UserDefaults::resetStandard();
    EXPECT_TRUE(UserDefaults::standard()->objectForKey("coins").isNil());
}

TEST_F(UserDefaultsTest, FailedSaveKeepsThePreviousFileAndReportsIt) {
    UserDefaults::standard()->setObject("coins", 1);
    ASSERT_TRUE(UserDefaults::standard()->synchronize());
    UserDefaults::standard()->setObject("coins", 2);
    // Returning false makes the save fail before the rename, so the earlier file is still in
    // place.
    FileUtils::setBeforeRenameHookForTesting([](const std::string&) { return false; });
    {
        LogCapture log;
        EXPECT_FALSE(UserDefaults::standard()->synchronize());
    }
    // The hook is global and would make the saves of later tests fail.
    FileUtils::setBeforeRenameHookForTesting(nullptr);
    // Without the reset the value 2 would still be read from memory; the 1 has to come from the
    // file.
    UserDefaults::resetStandard();
    EXPECT_EQ(UserDefaults::standard()->integerForKey("coins"), 1);
}

TEST_F(UserDefaultsTest, DamagedFileIsKeptAsideAndDefaultsStartEmpty) {
    ASSERT_TRUE(
        FileUtils::writeFileAtomically(home.file("Preferences.plist"), std::string("bplist00 damaged")));
    LogCapture log;
    EXPECT_TRUE(UserDefaults::standard()->objectForKey("coins").isNil());
    EXPECT_TRUE(log.contains("damaged"));
    EXPECT_EQ(FileUtils::readTextFile(home.file("Preferences.plist.damaged")), "bplist00 damaged");
    // The damaged file has been set aside, so it must not stand in the way of a new save.
    UserDefaults::standard()->setObject("coins", 3);
    EXPECT_TRUE(UserDefaults::standard()->synchronize());
}
