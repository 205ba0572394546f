/*
 * Checks the query for cross-promotion products: what it sends, what reaches its delegate, and
 * when it asks again or not at all. A call to checkProductsWithDelegate starts a request; good
 * data goes to the delegate, while an error answer plans a retry on the clock that the test moves
 * forward. A host without https is turned down before anything is sent.
 */
#include "cvutils/Crossproduct.h"

#include "MakerServicesFixture.h"
#include "cvutils/Internal.h"
#include "support/LogCapture.h"

#include <fstream>

using namespace pello;

namespace {
struct ProductsHeard : CrossproductDelegate {
    void deviceHasProducts(const Value& data) override { heard.push_back(data); }
    std::vector<Value> heard;
};
} // namespace

using CrossproductTest = MakerServicesFixture;

TEST_F(CrossproductTest, TheQueryHandsTheDataToItsDelegateAndAnErrorAnswerIsAskedAgainLater) {
    // "times" is 1, so only the first request meets the error; the retry gets the server's usual
    // answer.
    ASSERT_TRUE(
        server().setScenario(R"({"answers":[{"host":"crossPromotion","path":"invoke_cp_V2.php","times":1,)"
                             R"("json":{"error_code":3,"error_message":"later"}}]})"));
    ProductsHeard delegate;
    Crossproduct* query = Crossproduct::sharedCrossproduct();
    query->checkProductsWithDelegate(&delegate);
    query->checkProductsWithDelegate(&delegate); // already checking: nothing more
    ASSERT_TRUE(runUntil([&] { return !query->isTransmitting(); }));
    EXPECT_TRUE(delegate.heard.empty());
    EXPECT_TRUE(query->isRetryPlanned());
    advance(Crossproduct::kRetryAfterFailure);
    // Both conditions are needed: right after the clock moves the query may not be transmitting
    // yet, and the first alone would end the wait too soon.
    ASSERT_TRUE(runUntil([&] { return !query->isTransmitting() && !delegate.heard.empty(); }));

    std::vector<nlohmann::json> requests = requestsTo("invoke_cp_V2.php");
    // The first request and its retry; the second call above added none.
    ASSERT_EQ(requests.size(), 2u);
    nlohmann::json body = bodyOf(requests[0]);
    // Compares the whole body, so any additional field sent would fail the test.
    EXPECT_EQ(body,
              (nlohmann::json{
                  {"o", "get_cp"}, {"a", "org.pellodrome.test"}, {"d", Internal::device()}, {"v", "1.0.0"}}));
    ASSERT_EQ(delegate.heard.size(), 1u);
    EXPECT_NE(delegate.heard[0].dictionary(), nullptr);
}

TEST_F(CrossproductTest, AnHttpCrossPromotionHostGetsNothingSinceTheDeviceIdWouldTravelInClear) {
    std::ifstream in(server().servicesFile());
    nlohmann::json services = nlohmann::json::parse(in);
    // Only this host's scheme changes; the rest of the services file stays as the fixture made it,
    // so the refusal can be put down to http alone.
    services["hosts"]["crossPromotion"] = server().url("crossPromotion", "", "http");
    folder.write("services-http.json", services.dump());
    ASSERT_TRUE(Services::load(folder.file("services-http.json")));

    LogCapture log;
    ProductsHeard delegate;
    Crossproduct* query = Crossproduct::sharedCrossproduct();
    query->checkProductsWithDelegate(&delegate);
    EXPECT_FALSE(query->isTransmitting());
    ASSERT_TRUE(runUntilIdle());
    EXPECT_TRUE(requestsTo("invoke_cp_V2.php").empty());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "CP: the maker's service host is not https")) << log.text();
}
