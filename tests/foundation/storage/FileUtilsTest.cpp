/*
 * Checks that a file write either replaces the whole file or leaves the old one, and that path
 * helpers split and join names as expected. The write tests use a hook that runs just before the
 * temporary file is renamed: returning false there makes the write fail, and looking into the
 * folder there shows the temporary file. The hook is global, so each test that sets it clears it
 * again. The path tests likewise set the home and bundle folders and then set them back to empty.
 */
#include "foundation/storage/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/Paths.h"

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace {
// Counts every direct entry, temporary files included, which is how the tests notice one left
// behind.
std::size_t filesIn(const std::string& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}
} // namespace

TEST(FileUtilsTest, WritesReplaceWholeFilesAndReadBack) {
    TemporaryFolder folder;
    std::string path = folder.file("save.dat");
    EXPECT_FALSE(FileUtils::readFile(path));
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, std::string("a much longer first version")));
    // Three bytes over a much longer text: if the old file were written over in place, its tail
    // would still follow the new bytes.
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, Data{1, 2, 3}));
    EXPECT_EQ(FileUtils::readFile(path), (Data{1, 2, 3}));
    // An empty file is still a file: reading it gives an empty text, while the missing file above
    // gave no value at all.
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, std::string()));
    EXPECT_EQ(FileUtils::readTextFile(path), "");
    EXPECT_EQ(filesIn(folder.path()), 1u); // no temporary file left behind
}

TEST(FileUtilsTest, InterruptedWriteLeavesThePreviousFileIntact) {
    TemporaryFolder folder;
    std::string path = folder.file("save.dat");
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, std::string("good")));
    std::string interrupted;
    // Returning false stops the write after the temporary file is filled but before it takes the
    // target's name.
    FileUtils::setBeforeRenameHookForTesting([&](const std::string& p) {
        interrupted = p;
        return false;
    });
    LogCapture log;
    EXPECT_FALSE(FileUtils::writeFileAtomically(path, std::string("half-written replacement")));
    FileUtils::setBeforeRenameHookForTesting(nullptr);
    EXPECT_EQ(interrupted, path);
    EXPECT_TRUE(log.contains("save.dat"));
    EXPECT_EQ(FileUtils::readTextFile(path), "good");
    EXPECT_EQ(filesIn(folder.path()), 1u);
}

// The mode a written file has at the moment its temporary file holds all its bytes (the writer's
// last step before the rename) and once it is in place, written at once or through the queue.
TEST(FileUtilsTest, AFileHoldsItsBytesOnlyUnderTheModeAskedForFromTheFirstMoment) {
    const struct {
        const char* name;
        mode_t mode;
        bool queued;
    } cases[] = {{"shared", FileUtils::kSharedFileMode, false},
                 {"secret", FileUtils::kSecretFileMode, false},
                 {"shared, queued", FileUtils::kSharedFileMode, true},
                 {"secret, queued", FileUtils::kSecretFileMode, true}};
    const std::string secret = "a secret of 32 bytes, say a token";
    for (const auto& c : cases) {
        // Names the case in any failure message below, since all four share the same checks.
        SCOPED_TRACE(c.name);
        TemporaryFolder folder("mode");
        const std::string path = folder.file("kept.json");
        // Every temporary file of the target seen before the rename: its mode and its size.
        std::vector<std::pair<mode_t, off_t>> temporaries;
        FileUtils::setBeforeRenameHookForTesting([&](const std::string& target) {
            for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
                // rfind with position 0 matches only at the start of the name, so this is a prefix
                // test and the target itself is passed over.
                if (entry.path().filename().string().rfind("kept.json.tmp-", 0) != 0) continue;
                // lstat describes the entry itself and would not follow a symbolic link. The mask
                // 07777 used below drops the file type and keeps the permission, set-id and sticky
                // bits.
                struct stat status {};
                if (::lstat(entry.path().c_str(), &status) == 0)
                    temporaries.emplace_back(status.st_mode & 07777, status.st_size);
            }
            return target == path;
        });
        if (c.queued) {
            FileWriteQueue::shared().write(path, Data(secret.begin(), secret.end()), {}, c.mode);
            // In the queued cases the hook runs during the queue's write. The flush waits for that
            // write, so the list the hook fills is complete before it is read and before the hook
            // is taken away.
            EXPECT_TRUE(FileWriteQueue::shared().flush());
        } else {
            EXPECT_TRUE(FileUtils::writeFileAtomically(path, secret, c.mode));
        }
        FileUtils::setBeforeRenameHookForTesting(nullptr);
        // The checks below index the first entry, so the test stops here unless exactly one
        // temporary file was seen.
        ASSERT_EQ(temporaries.size(), 1u);
        // The full size proves that the mode was looked at when all the bytes were already in the
        // file, not while it was still empty.
        EXPECT_EQ(temporaries[0].second, off_t(secret.size()));
        EXPECT_EQ(temporaries[0].first, c.mode) << std::oct << temporaries[0].first;
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.mode) << std::oct << (status.st_mode & 07777);
        EXPECT_EQ(FileUtils::readTextFile(path), secret);
    }
}

TEST(FileUtilsTest, UnwritableTargetFailsWithALogLine) {
    TemporaryFolder folder;
    std::string blocker = folder.file("file");
    ASSERT_TRUE(FileUtils::writeFileAtomically(blocker, std::string("x")));
    LogCapture log;
    // The parent of this path is a regular file, so no folder can exist there and the write has to
    // fail.
    EXPECT_FALSE(FileUtils::writeFileAtomically(blocker + "/inside", std::string("y")));
    EXPECT_FALSE(log.text().empty());
}

TEST(PathsTest, HomeHoldsTheUsersFolders) {
    TemporaryFolder folder;
    Paths::setHome(folder.path());
    EXPECT_EQ(Paths::documents(), folder.file("Documents"));
    EXPECT_EQ(Paths::caches(), folder.file("Caches"));
    EXPECT_EQ(Paths::userData(), folder.path());
    // The test never makes this folder itself; it has to be there once the home is set and the
    // path is asked for.
    EXPECT_TRUE(Paths::isDirectory(Paths::documents()));
    Paths::setHome("");
    Paths::setBundle("/somewhere/bundle");
    EXPECT_EQ(Paths::bundle(), "/somewhere/bundle");
    Paths::setBundle("");
    // With the bundle set back to empty, the path falls back to the folder "bundle" beside the
    // executable.
    EXPECT_EQ(Paths::bundle(), Paths::join(Paths::executableFolder(), "bundle"));
}

TEST(PathsTest, PathComponents) {
    struct Case {
        const char* path;
        const char* last;
        const char* parent;
        const char* extension;
        const char* withoutExtension;
    } cases[] = {
        {"/a/b/c.plist", "c.plist", "/a/b", "plist", "/a/b/c"},
        {"c.tar.gz", "c.tar.gz", "", "gz", "c.tar"},
        {"/a/b/", "b", "/a", "", "/a/b/"},
        {"/file", "file", "/", "", "/file"},
        {".hidden", ".hidden", "", "", ".hidden"},
    };
    // The rows pin the corner cases: only the last extension counts ("c.tar.gz" gives "gz"), a
    // leading dot starts no extension (".hidden"), a closing slash is ignored for the last
    // component ("/a/b/" gives "b"), and the parent of "/file" is "/" while a bare name has an
    // empty one.
    for (const Case& c : cases) {
        EXPECT_EQ(Paths::lastPathComponent(c.path), c.last) << c.path;
        EXPECT_EQ(Paths::deletingLastPathComponent(c.path), c.parent) << c.path;
        EXPECT_EQ(Paths::pathExtension(c.path), c.extension) << c.path;
        EXPECT_EQ(Paths::deletingPathExtension(c.path), c.withoutExtension) << c.path;
    }
    EXPECT_EQ(Paths::join("/a/", "/b"), "/a/b");
    EXPECT_EQ(Paths::join("a", "b"), "a/b");
}
