/*
 * Checks a queue that writes files on a thread of its own: the order of writes, the merging of
 * bursts, the reporting of failures, and what is on disk after a kill. The tests steer the writer
 * through the hook that runs before each rename, either holding it there or making the write fail.
 * A flush waits for the queued writes and answers whether they succeeded, so results are looked at
 * after it. One test forks a child that writes until it is killed, and the last follows a failed
 * save through the user defaults.
 */
#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "foundation/storage/UserDefaults.h"

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {
Data bytesOf(const std::string& text) {
    return Data(text.begin(), text.end());
}

// Holds the writer's thread inside its first rename until opened, and records the files renamed.
struct WriterGate {
    // Setting this promise lets the writer go on; opened is the side it waits on.
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    // Guards renamed and first, which the hook changes on the thread that performs the write.
    std::mutex mutex;
    std::vector<std::string> renamed;
    std::promise<void> reached;
    bool first = true;

    WriterGate() {
        FileUtils::setBeforeRenameHookForTesting([this](const std::string& path) {
            bool wait = false;
            {
                std::lock_guard<std::mutex> lock(mutex);
                renamed.push_back(std::filesystem::path(path).filename().string());
                wait = first;
                // Done for the first rename only: setting a promise a second time throws.
                if (first) reached.set_value();
                first = false;
            }
            // The wait happens after the lock is released, so the mutex is not held for as long as
            // the gate stays closed.
            if (wait) opened.wait();
            return true;
        });
    }
    // The hook captures this, so it must not remain set once the gate is gone.
    ~WriterGate() { FileUtils::setBeforeRenameHookForTesting(nullptr); }
};
} // namespace

TEST(FileWriteQueueTest, WritesLandInOrderAndABurstToOneFileWritesItsLastBytes) {
    TemporaryFolder folder;
    FileWriteQueue queue;
    // Declared after the queue and therefore destroyed before it. The flush below makes sure that
    // the writer has left the hook by then.
    WriterGate gate;
    std::future<void> reached = gate.reached.get_future();
    queue.write(folder.file("a"), bytesOf("a1"));
    reached.wait(); // the writer is inside a1's rename: what follows waits in the queue
    queue.write(folder.file("b"), bytesOf("b1"));
    queue.write(folder.file("a"), bytesOf("a2"));
    queue.write(folder.file("a"), bytesOf("a3")); // replaces a2, the newest queued
    queue.write(folder.file("c"), bytesOf("c1"));
    gate.open.set_value();
    EXPECT_TRUE(queue.flush());

    // Read without the lock: after the flush no write is left that could add a name.
    EXPECT_EQ(gate.renamed, (std::vector<std::string>{"a", "b", "a", "c"}))
        << "b stays between the two writes of a; a2 never reaches the disk";
    EXPECT_EQ(FileUtils::readTextFile(folder.file("a")), "a3");
    EXPECT_EQ(FileUtils::readTextFile(folder.file("b")), "b1");
    EXPECT_EQ(FileUtils::readTextFile(folder.file("c")), "c1");
}

TEST(FileWriteQueueTest, AFailedWriteKeepsTheOldFileAndIsReportedOnce) {
    TemporaryFolder folder;
    FileWriteQueue queue;
    queue.write(folder.file("save"), bytesOf("old"));
    ASSERT_TRUE(queue.flush());

    // Starts as true so that only a callback reporting false can make the check below pass.
    bool answered = true;
    FileUtils::setBeforeRenameHookForTesting([](const std::string&) { return false; });
    {
        LogCapture log;
        queue.write(folder.file("save"), bytesOf("new"), [&answered](bool written) { answered = written; });
        EXPECT_FALSE(queue.flush());
    }
    FileUtils::setBeforeRenameHookForTesting(nullptr);
    EXPECT_FALSE(answered);
    EXPECT_EQ(FileUtils::readTextFile(folder.file("save")), "old");
    // A failure counts against one flush only. With nothing queued since, this one has nothing to
    // report.
    EXPECT_TRUE(queue.flush()) << "the failure was answered by the flush that followed it";
}

TEST(FileWriteQueueTest, AReadOfAFileWithAQueuedWriteGetsTheNewBytes) {
    TemporaryFolder folder;
    ASSERT_TRUE(FileUtils::writeFileAtomically(folder.file("save"), std::string("old")));
    WriterGate gate;
    std::future<void> reached = gate.reached.get_future();
    // The shared queue is needed here: readTextFile is given only a path, so it can know of no
    // queue local to the test.
    FileWriteQueue& queue = FileWriteQueue::shared();
    queue.write(folder.file("other"), bytesOf("x"));
    reached.wait();
    queue.write(folder.file("save"), bytesOf("new"));
    // The read runs on another thread because it is expected to block. On this thread it would
    // wait for a gate that only this thread opens.
    std::future<std::optional<std::string>> read =
        std::async(std::launch::async, [&] { return FileUtils::readTextFile(folder.file("save")); });
    // While the writer is held, the read may not answer (it would answer the old bytes).
    EXPECT_EQ(read.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    gate.open.set_value();
    EXPECT_EQ(read.get(), "new");
    // The writer has to be finished with the hook and the folder before the gate and the folder
    // are destroyed.
    queue.flush();
}

// The writer's promise under a kill at any moment: every file is whole (its old bytes or its new
// ones, never a mixture or a stray temporary file), and what a flush answered for is on disk.
TEST(FileWriteQueueTest, AKilledWriterLeavesEveryFileWholeAndFlushedWritesDurable) {
    TemporaryFolder folder;
    const std::string path = folder.file("Preferences.plist");
    // The child reports every third version, so the kills come after it has reported at least 6,
    // 18 and 42, each at no fixed point of a later write.
    for (int round : {5, 17, 40}) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never returns into the test framework: it loops until it is killed, or leaves
        // through _exit, which runs no exit handlers of the parent's program.
        if (child == 0) {
            ::close(report[0]);
            // Built after the fork, because a fork carries over only the calling thread and a
            // writer thread started earlier would not exist in the child.
            FileWriteQueue queue;
            for (int64_t version = 1;; ++version) {
                // Large enough that a write takes several system calls.
                Ref<Dictionary> root = Dictionary::create(
                    {{"version", version}, {"padding", Value(Data(96 * 1024, uint8_t(version)))}});
                queue.write(path, *PropertyList::write(Value(root), PropertyList::Format::Binary));
                // A version goes into the pipe only after a flush has answered for it, so each
                // number the parent reads is a promise about the disk.
                if (version % 3 == 0 && queue.flush()) {
                    if (::write(report[1], &version, sizeof version) != sizeof version) ::_exit(1);
                }
            }
        }
        ::close(report[1]);
        // The parent has closed its own copy of the write end. Otherwise a child that died early
        // would leave the read below waiting forever instead of ending it.
        int64_t flushed = 0;
        while (flushed < round && ::read(report[0], &flushed, sizeof flushed) == sizeof flushed) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(report[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself in round " << round;

        std::optional<Value> stored = PropertyList::readFile(path);
        ASSERT_TRUE(stored && stored->dictionary()) << "a damaged file after a kill in round " << round;
        const int64_t version = stored->dictionary()->integerForKey("version");
        // The stored version may be newer than the last one reported, as the child went on writing
        // until the kill, but never older.
        EXPECT_GE(version, flushed) << "a flushed write was lost in round " << round;
        const Data* padding = stored->dictionary()->valueForKey("padding").data();
        ASSERT_NE(padding, nullptr);
        // The padding is 98304 bytes of one value derived from the version, so a mixture of two
        // writes would show at its front or its back.
        EXPECT_EQ(padding->front(), uint8_t(version));
        EXPECT_EQ(padding->back(), uint8_t(version));
        // A kill between the temporary file and its rename leaves the temporary file; the next
        // launch removes it.
        FileUtils::removeTemporaryFiles(folder.path());
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.root()), {}), 1);
    }
}

TEST(FileWriteQueueTest, DefaultsWrittenInTheBackgroundReportAFailureAndRetryIt) {
    TemporaryFolder home;
    Paths::setHome(home.path());
    // Done after the home is set, so that the defaults used below belong to the temporary folder.
    UserDefaults::resetStandard();
    UserDefaults* defaults = UserDefaults::standard();
    defaults->setObject("coins", 7);
    FileUtils::setBeforeRenameHookForTesting([](const std::string&) { return false; });
    {
        LogCapture log;
        // True means only that the values were handed over. The failure comes later, on the
        // writer's side, and shows in the log and in lastSaveFailed.
        EXPECT_TRUE(defaults->synchronizeInBackground()) << "handed to the writer";
        FileWriteQueue::shared().flush();
        EXPECT_TRUE(log.contains("cannot save")) << log.text();
    }
    FileUtils::setBeforeRenameHookForTesting(nullptr);
    EXPECT_TRUE(defaults->lastSaveFailed());
    // Nothing changed since, yet the values are written again.
    EXPECT_TRUE(defaults->synchronize());
    EXPECT_FALSE(defaults->lastSaveFailed());
    UserDefaults::resetStandard();
    // After the reset the 7 has to come from the saved file, which proves that the retry reached
    // the disk.
    EXPECT_EQ(UserDefaults::standard()->integerForKey("coins"), 7);
}
