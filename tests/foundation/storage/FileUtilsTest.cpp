#include "foundation/storage/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/storage/Paths.h"

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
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
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, Data{1, 2, 3}));
    EXPECT_EQ(FileUtils::readFile(path), (Data{1, 2, 3}));
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, std::string()));
    EXPECT_EQ(FileUtils::readTextFile(path), "");
    EXPECT_EQ(filesIn(folder.path()), 1u); // no temporary file left behind
}

TEST(FileUtilsTest, InterruptedWriteLeavesThePreviousFileIntact) {
    TemporaryFolder folder;
    std::string path = folder.file("save.dat");
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, std::string("good")));
    std::string interrupted;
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

TEST(FileUtilsTest, UnwritableTargetFailsWithALogLine) {
    TemporaryFolder folder;
    std::string blocker = folder.file("file");
    ASSERT_TRUE(FileUtils::writeFileAtomically(blocker, std::string("x")));
    LogCapture log;
    EXPECT_FALSE(FileUtils::writeFileAtomically(blocker + "/inside", std::string("y")));
    EXPECT_FALSE(log.text().empty());
}

TEST(PathsTest, HomeHoldsTheUsersFolders) {
    TemporaryFolder folder;
    Paths::setHome(folder.path());
    EXPECT_EQ(Paths::documents(), folder.file("Documents"));
    EXPECT_EQ(Paths::caches(), folder.file("Caches"));
    EXPECT_EQ(Paths::userData(), folder.path());
    EXPECT_TRUE(Paths::isDirectory(Paths::documents()));
    Paths::setHome("");
    Paths::setBundle("/somewhere/bundle");
    EXPECT_EQ(Paths::bundle(), "/somewhere/bundle");
    Paths::setBundle("");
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
    for (const Case& c : cases) {
        EXPECT_EQ(Paths::lastPathComponent(c.path), c.last) << c.path;
        EXPECT_EQ(Paths::deletingLastPathComponent(c.path), c.parent) << c.path;
        EXPECT_EQ(Paths::pathExtension(c.path), c.extension) << c.path;
        EXPECT_EQ(Paths::deletingPathExtension(c.path), c.withoutExtension) << c.path;
    }
    EXPECT_EQ(Paths::join("/a/", "/b"), "/a/b");
    EXPECT_EQ(Paths::join("a", "b"), "a/b");
}
