// The maker's service library's shared state, put back after every test (see
// support/TestReset.h).
#include "cvutils/ABTester.h"
#include "cvutils/Postman.h"
#include "cvutils/Rate.h"
#include "support/TestReset.h"

namespace {
// The news board: its delegate (not held), settings, token and unread messages.
const TestReset postman(TestResetLayer::Services, "Postman", [] { pello::Postman::reset(); });
const TestReset rate(TestResetLayer::Services, "Rate", [] { pello::Rate::reset(); });
const TestReset abTester(TestResetLayer::Services, "ABTester", [] { pello::ABTester::reset(); });
} // namespace
