// The maker's service library's shared state, put back after every test (see
// support/TestReset.h).
#include "cvutils/ABTester.h"
#include "cvutils/Crossproduct.h"
#include "cvutils/MakerService.h"
#include "cvutils/Newsfeed.h"
#include "cvutils/Postman.h"
#include "cvutils/Rate.h"
#include "cvutils/StatsSender.h"
#include "support/TestReset.h"

namespace {
// The news board: its delegate (not held), settings, token and unread messages.
const TestReset postman(TestResetLayer::Services, "Postman", [] { pello::Postman::reset(); });
const TestReset rate(TestResetLayer::Services, "Rate", [] { pello::Rate::reset(); });
const TestReset abTester(TestResetLayer::Services, "ABTester", [] { pello::ABTester::reset(); });
// The news feed's settings, messages, timers and running request; the statistics and the
// cross-promotion query with theirs.
const TestReset newsfeed(TestResetLayer::Services, "Newsfeed", [] {
    pello::Newsfeed::destroySharedInstanceForTesting();
    pello::MakerService::setShouldLog(true);
});
const TestReset statsSender(TestResetLayer::Services, "StatsSender",
                            [] { pello::StatsSender::destroySharedInstanceForTesting(); });
const TestReset crossproduct(TestResetLayer::Services, "Crossproduct",
                             [] { pello::Crossproduct::destroySharedInstanceForTesting(); });
} // namespace
