/*
 * Runs the shared UserDefaults object against real files in a temporary home folder: what a save
 * leaves on disk, what a later start reads back, and what happens when the file or the home cannot
 * be used. The fixture points Paths at the test's own folder and drops the standard instance, so
 * the first standard() call in a test loads from that folder. A restart is played by
 * resetStandard() followed by standard(), which loses whatever was not synchronized. Tests that
 * plant files do so before that first call, and a LogCapture must exist before the call whose
 * messages it checks.
 */
#include "foundation/storage/UserDefaults.h"
#include "foundation/Log.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

namespace {
struct UserDefaultsTest : ::testing::Test {
    TemporaryFolder home;
    void SetUp() override {
        Paths::setHome(home.path());
        // Comes after setHome, so that the next standard() call builds its instance over this
        // test's folder.
        UserDefaults::resetStandard();
    }
    void TearDown() override {
        // The instance and the home are shared by the whole process, so both are put back;
        // otherwise a later test could start with this one's values.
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
    // Set and removed before the save, so the restart below must not bring the key back.
    first->setObject("temporary", 1);
    first->removeObject("temporary");
    ASSERT_TRUE(first->synchronize());
    EXPECT_EQ(first->filePath(), home.file("Preferences.plist"));

    UserDefaults::resetStandard(); // the program ends; a new one starts over the same home
    UserDefaults* second = UserDefaults::standard();
    EXPECT_EQ(second->integerForKey("coins"), 1234);
    EXPECT_EQ(second->stringForKey("name"), "Pello");
    // The type is checked, not just the value, because a false stored as the integer 0 would
    // otherwise go unnoticed.
    EXPECT_EQ(second->objectForKey("music").type(), Value::Type::Bool);
    // ASSERT, because the next line dereferences the pointer.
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
    // Returning false from the hook makes the save fail just before the rename, so the file
    // holding coins = 1 is not replaced.
    FileUtils::setBeforeRenameHookForTesting([](const std::string&) { return false; });
    {
        LogCapture log;
        EXPECT_FALSE(UserDefaults::standard()->synchronize());
    }
    // The hook outlives the test if it is left set, and later saves would fail too. The check
    // above is an EXPECT, so this line runs even when that check fails.
    FileUtils::setBeforeRenameHookForTesting(nullptr);
    // Drops the 2 held in memory, so the 1 read below can only come from the file.
    UserDefaults::resetStandard();
    EXPECT_EQ(UserDefaults::standard()->integerForKey("coins"), 1);
}

TEST_F(UserDefaultsTest, ValuesBeyondWhatTheReaderTakesAreNeverWrittenAndTheLastGoodFileStays) {
    UserDefaults::standard()->setObject("coins", 12345);
    ASSERT_TRUE(UserDefaults::standard()->synchronize());
    UserDefaults::standard()->setObject("coins", 12346);
    // The blob alone takes up the whole limit, so the list around it and the other key push the
    // encoded file over.
    UserDefaults::standard()->setObject("huge", Data(UserDefaults::kMaximumFileSize, 7));
    // Both ways of saving must refuse the same pending values, and each pass has its own capture
    // so the message has to come from that pass.
    for (bool background : {false, true}) {
        LogCapture log;
        EXPECT_FALSE(background ? UserDefaults::standard()->synchronizeInBackground()
                                : UserDefaults::standard()->synchronize());
        EXPECT_TRUE(log.contains(LogLevel::Error, "more than a defaults file may hold")) << log.text();
        EXPECT_TRUE(UserDefaults::standard()->lastSaveFailed());
    }
    UserDefaults::resetStandard(); // the next launch reads the last good file
    EXPECT_EQ(UserDefaults::standard()->integerForKey("coins"), 12345);
    EXPECT_FALSE(std::filesystem::exists(home.file("Preferences.plist.damaged")));

    // Without the oversized value the changes save again.
    UserDefaults::standard()->setObject("huge", Data(100, 7));
    // The reload brought back 12345, so the refused change has to be made again.
    UserDefaults::standard()->setObject("coins", 12346);
    EXPECT_TRUE(UserDefaults::standard()->synchronize());
}

TEST_F(UserDefaultsTest, DamagedFileIsKeptAsideAndDefaultsStartEmpty) {
    // The text opens like a binary property list but no valid list follows, and it must be in
    // place before the first standard() call loads it.
    ASSERT_TRUE(
        FileUtils::writeFileAtomically(home.file("Preferences.plist"), std::string("bplist00 damaged")));
    LogCapture log;
    EXPECT_TRUE(UserDefaults::standard()->objectForKey("coins").isNil());
    EXPECT_TRUE(log.contains("damaged"));
    EXPECT_EQ(FileUtils::readTextFile(home.file("Preferences.plist.damaged")), "bplist00 damaged");
    UserDefaults::standard()->setObject("coins", 3);
    EXPECT_TRUE(UserDefaults::standard()->synchronize());
}

TEST_F(UserDefaultsTest, EveryUnusableFileIsKeptAsideUnderItsOwnName) {
    namespace fs = std::filesystem;
    const std::string file = home.file("Preferences.plist");
    // The order of the cases matters: the names checked at the end are numbered in the order the
    // files were set aside.
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* says;
    } cases[] = {
        {"damaged", [&] { ASSERT_TRUE(FileUtils::writeFileAtomically(file, std::string("bplist00 one"))); },
         "is damaged"},
        {"damaged again",
         [&] { ASSERT_TRUE(FileUtils::writeFileAtomically(file, std::string("bplist00 two"))); },
         "is damaged"},
        // Sparse: no disk is spent on it, but it is far beyond what a defaults file holds.
        {"too large",
         [&] {
             ASSERT_TRUE(FileUtils::writeFileAtomically(file, std::string("bplist00")));
             // One byte past the limit, the smallest size that must be refused.
             fs::resize_file(file, UserDefaults::kMaximumFileSize + 1);
         },
         "more than a defaults file may hold"},
        {"a folder", [&] { fs::create_directory(file); }, "is not a regular file"},
    };
    std::vector<std::string> asides;
    for (const Case& c : cases) {
        // Forces a fresh load, so that standard() below meets the file that make() is about to put
        // there.
        UserDefaults::resetStandard();
        c.make();
        LogCapture log;
        UserDefaults* defaults = UserDefaults::standard();
        EXPECT_TRUE(log.contains(c.says)) << c.what << "\n" << log.text();
        EXPECT_TRUE(defaults->canSave()) << c.what;
        // Has to be checked before synchronize(), which creates the file again.
        EXPECT_FALSE(fs::exists(file)) << c.what << ": moved aside";
        defaults->setObject("coins", 3);
        EXPECT_TRUE(defaults->synchronize()) << c.what;
        // Removes the good file just saved, since the folder case needs the name to be free.
        fs::remove(file);
    }
    // Each damaged file kept its own copy: the earlier ones are never replaced.
    EXPECT_EQ(FileUtils::readTextFile(home.file("Preferences.plist.damaged")), "bplist00 one");
    // The first copy carries no number and the second starts at 2, so four cases end at 4.
    EXPECT_EQ(FileUtils::readTextFile(home.file("Preferences.plist.2.damaged")), "bplist00 two");
    EXPECT_EQ(fs::file_size(home.file("Preferences.plist.3.damaged")), UserDefaults::kMaximumFileSize + 1);
    EXPECT_TRUE(fs::is_directory(home.file("Preferences.plist.4.damaged")));
}

TEST_F(UserDefaultsTest, TemporaryFilesOfInterruptedSavesAreRemovedAtLoadWhateverTheirAge) {
    namespace fs = std::filesystem;
    // Writes a file and then moves its modification time back by the given number of seconds.
    auto write = [&](const std::string& name, int ageSeconds) {
        ASSERT_TRUE(FileUtils::writeFileAtomically(home.file(name), std::string("partial")));
        fs::last_write_time(home.file(name),
                            fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
    };
    write("Preferences.plist.tmp-a1B2c3", 3600);
    write("achievement.plist_b.tmp-Zz9yX8", 3600);
    write("Preferences.plist.tmp-q1w2e3", 0); // just interrupted: ours all the same
    write("notes.tmp-short", 3600);           // not the name of one of our temporary files
    write("Preferences.plist.tmp-a1B2c3.txt", 3600);
    LogCapture log;
    // Loading alone does the cleaning; no save is needed.
    UserDefaults::standard();
    // The names that go end in ".tmp-" and six letters or digits. Of the two that stay, one has
    // five characters there and the other has ".txt" after the six.
    EXPECT_FALSE(fs::exists(home.file("Preferences.plist.tmp-a1B2c3")));
    EXPECT_FALSE(fs::exists(home.file("achievement.plist_b.tmp-Zz9yX8")));
    EXPECT_FALSE(fs::exists(home.file("Preferences.plist.tmp-q1w2e3")));
    EXPECT_TRUE(fs::exists(home.file("notes.tmp-short")));
    EXPECT_TRUE(fs::exists(home.file("Preferences.plist.tmp-a1B2c3.txt")));
    EXPECT_TRUE(log.contains("interrupted save")) << log.text();
}

TEST_F(UserDefaultsTest, AHomeThatIsAFileLeavesTheDefaultsInMemoryAndSaysSoOnce) {
    UserDefaults::resetStandard();
    ASSERT_TRUE(FileUtils::writeFileAtomically(home.file("not-a-folder"), std::string("keep me")));
    // The home is now a regular file, so no Preferences.plist can be created beneath it.
    Paths::setHome(home.file("not-a-folder"));
    LogCapture log;
    UserDefaults* defaults = UserDefaults::standard();
    EXPECT_FALSE(defaults->canSave());
    EXPECT_TRUE(log.contains("Progress cannot be saved")) << log.text();
    defaults->setObject("coins", 4);
    // Discards the message from loading, so the empty log below proves that both failed saves
    // stayed silent.
    log.clear();
    EXPECT_FALSE(defaults->synchronize());
    EXPECT_FALSE(defaults->synchronize());
    EXPECT_TRUE(defaults->lastSaveFailed());
    EXPECT_EQ(log.text(), "") << "said once, at load";
    EXPECT_EQ(defaults->integerForKey("coins"), 4) << "the session goes on in memory";
    EXPECT_EQ(FileUtils::readTextFile(home.file("not-a-folder")), "keep me");
}
