#include "cvutils/StatsSender.h"

#include "MakerServicesFixture.h"
#include "cvutils/Internal.h"
#include "cvutils/Newsfeed.h"
#include "platform/net/JsonValue.h"

#include <algorithm>

using namespace pello;

using StatsSenderTest = MakerServicesFixture;

TEST_F(StatsSenderTest, TheFirstViewAndTheFirstClickEachSendOneRecordWithItsAge) {
    Newsfeed* news = Newsfeed::sharedNewsfeed();
    news->parseNews(*JsonValue::parse(
        R"({"error_code":0,"data":{"messages":[{"id":12,"campaign":34,"upsell_link":"","portrait_content":"",)"
        R"("landscape_content":"https://example.org/l.png"}]}})"));
    NFMessage* message = news->messageWithId(12);
    ASSERT_NE(message, nullptr);
    message->setIsRead(true);
    message->setIsRead(true);
    message->setIsClicked(true);
    message->setIsClicked(true);
    news->sendEvent(3, 9, 0);
    ASSERT_TRUE(runUntilIdle());

    std::vector<nlohmann::json> requests = requestsTo(StatsSender::kPath);
    ASSERT_EQ(requests.size(), 3u);
    std::vector<int> events;
    for (const nlohmann::json& request : requests) {
        EXPECT_EQ(request["scheme"], "https");
        nlohmann::json records = bodyOf(request);
        ASSERT_TRUE(records.is_array());
        ASSERT_EQ(records.size(), 1u);
        const nlohmann::json& record = records[0];
        for (const char* key :
             {"message_id", "application_id", "is_in_event", "time", "device_id", "seconds_old"})
            EXPECT_TRUE(record.contains(key)) << key;
        EXPECT_EQ(record["device_id"], Internal::device());
        EXPECT_EQ(record["seconds_old"], 0);
        EXPECT_GT(record["time"].get<double>(), 0);
        events.push_back(record["is_in_event"]);
    }
    // The requests run side by side: the server may take them in any order.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<int>{0, 1, 3}));
    for (const nlohmann::json& request : requests) {
        nlohmann::json record = bodyOf(request)[0];
        EXPECT_EQ(record["application_id"], record["is_in_event"] == 3 ? 0 : 34);
    }
}
