// The free-coins module's and the analytics' shared state, put back after every test (see
// support/TestReset.h).
#include "coins/AnalyticsMixpanel.h"
#include "coins/CoinsService.h"
#include "support/TestReset.h"

namespace {
const TestReset coinsService(TestResetLayer::Services, "CoinsService", [] { pello::CoinsService::reset(); });
// Events, super properties and the session of one test are not the next one's.
const TestReset analytics(TestResetLayer::Services, "AnalyticsMixpanel",
                          [] { pello::AnalyticsMixpanel::destroySharedInstanceForTesting(); });
} // namespace
