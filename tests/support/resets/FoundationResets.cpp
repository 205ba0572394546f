// The foundation's process-wide state, put back after every test (see support/TestReset.h).
#include "foundation/Log.h"
#include "foundation/Random.h"
#include "foundation/events/NotificationTrace.h"
#include "foundation/events/RunLoop.h"
#include "foundation/objects/RecycledStorage.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/FileWriteQueue.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/UserDefaults.h"
#include "support/TestReset.h"

namespace {
// Writes a test queued land before the next test (and its folders) begin.
const TestReset fileWrites(TestResetLayer::Foundation, "FileWriteQueue",
                           [] { FileWriteQueue::shared().flush(); });
// The defaults file goes first: it belongs to the home of the test that read it.
const TestReset userDefaults(TestResetLayer::Foundation, "UserDefaults",
                             [] { UserDefaults::resetStandard(); });
// The bundle beside the executable and the user's folders from the environment.
const TestReset paths(TestResetLayer::Foundation, "Paths", [] {
    Paths::setHome("");
    Paths::setBundle("");
});
// Timers, delayed calls, the frame callback and the clock of one test never reach the next.
const TestReset runLoop(TestResetLayer::Foundation, "RunLoop", [] { RunLoop::main()->resetForTesting(); });
// Draws start again from the unseeded sequence.
const TestReset randomSource(TestResetLayer::Foundation, "Random", [] { Random::useDefault(); });
// Lines go to standard error, notifications to no trace, renames to no hook.
const TestReset logSink(TestResetLayer::Foundation, "Log", [] {
    Log::setSink(nullptr);
    // A line said once is said again in the next test that meets its cause.
    Log::forgetFirstTimesForTesting();
});
// Spare blocks one test made are not the next test's to count.
const TestReset recycledStorage(TestResetLayer::Foundation, "RecycledStorage",
                                [] { RecycledStorage::releaseSpareBlocksForTesting(); });
const TestReset notificationTrace(TestResetLayer::Foundation, "NotificationTrace",
                                  [] { NotificationTrace::setHook(nullptr); });
const TestReset renameHook(TestResetLayer::Foundation, "FileUtils",
                           [] { FileUtils::setBeforeRenameHookForTesting(nullptr); });
} // namespace
