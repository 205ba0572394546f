// The free-coins module's and the analytics' shared state, put back after every test (see
// support/TestReset.h).
#include "coins/AnalyticsMixpanel.h"
#include "coins/CloudProperties.h"
#include "coins/CoinsService.h"
#include "coins/SocialGateway.h"
#include "support/TestReset.h"

namespace {
const TestReset coinsService(TestResetLayer::Services, "CoinsService", [] { pello::CoinsService::reset(); });
// Events, super properties and the session of one test are not the next one's.
const TestReset analytics(TestResetLayer::Services, "AnalyticsMixpanel", [] {
    pello::AnalyticsMixpanel::destroySharedInstanceForTesting();
    pello::AnalyticsMixpanel::setHost(nullptr);
    pello::AnalyticsMixpanel::setClockForTesting(nullptr);
});
const TestReset cloudProperties(TestResetLayer::Services, "CloudProperties",
                                [] { pello::CloudProperties::setFactoryForTesting(nullptr); });
const TestReset socialGateway(TestResetLayer::Services, "SocialGateway",
                              [] { pello::SocialGateway::setFactory(nullptr); });
} // namespace
