#include "cvutils/ServiceAnswers.h"

#include "foundation/objects/Array.h"
#include "platform/net/JsonValue.h"

#include <gtest/gtest.h>

using namespace pello;

TEST(ServiceAnswersTest, TheValueRulesKeepOnlyWhatTheyPromise) {
    struct Case {
        const char* name;
        CVCPSValueRule rule;
        const char* json; // the value as the server sends it
        const char* kept; // the JSON of what is kept; null: refused
    };
    const Case cases[] = {
        {"reward", CVCPSValueRule::wholeNumber(100), "25", "25"},
        {"reward as a whole real", CVCPSValueRule::wholeNumber(100), "25.0", "25"},
        {"reward with a fraction", CVCPSValueRule::wholeNumber(100), "2.5", nullptr},
        {"reward over the cap", CVCPSValueRule::wholeNumber(100), "101", nullptr},
        {"negative reward", CVCPSValueRule::wholeNumber(100), "-1", nullptr},
        {"reward as text", CVCPSValueRule::wholeNumber(100), "\"25\"", nullptr},
        {"huge reward", CVCPSValueRule::wholeNumber(100), "1e300", nullptr},
        {"priority", CVCPSValueRule::integer(), "-3", "-3"},
        {"priority past 32 bits", CVCPSValueRule::integer(), "4294967296", nullptr},
        {"switch on", CVCPSValueRule::onOff(), "1", "1"},
        {"switch 2", CVCPSValueRule::onOff(), "2", nullptr},
        {"switch as boolean", CVCPSValueRule::onOff(), "true", nullptr},
        {"boolean", CVCPSValueRule::boolean(), "false", "false"},
        {"boolean as 1", CVCPSValueRule::boolean(), "1", "true"},
        {"text", CVCPSValueRule::text(12), "\"Join me, café\"", nullptr},
        {"text within", CVCPSValueRule::text(12), "\"Join café\"", "\"Join café\""},
        {"text with a newline", CVCPSValueRule::text(40), "\"a\\nb\"", nullptr},
        {"text with a direction override", CVCPSValueRule::text(40), "\"a\\u202eb\"", nullptr},
        {"text with a C1 control", CVCPSValueRule::text(40), "\"a\\u0085b\"", nullptr},
        {"number as text", CVCPSValueRule::text(40), "5", nullptr},
        {"anything scalar", CVCPSValueRule::any(), "\"x\"", "\"x\""},
        {"anything but an object", CVCPSValueRule::any(), "{\"a\":1}", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Value> value = JsonValue::parse(std::string("[") + c.json + "]");
        ASSERT_TRUE(value && value->array());
        std::string reason;
        std::optional<Value> kept = c.rule.check(value->array()->at(0), &reason);
        if (!c.kept) {
            EXPECT_FALSE(kept.has_value());
            EXPECT_FALSE(reason.empty());
            continue;
        }
        ASSERT_TRUE(kept.has_value()) << reason;
        EXPECT_EQ(JsonValue::toJson(*kept).dump(), nlohmann::json::parse(c.kept).dump());
    }
}

TEST(ServiceAnswersTest, TextBytesThatAreNotUtf8AreRefused) {
    std::string reason;
    EXPECT_FALSE(CVCPSValueRule::text(40).check(Value(std::string("a\xC3")), &reason));
    EXPECT_FALSE(CVCPSValueRule::text(40).check(Value(std::string("\xC0\xAF")), &reason)) << "overlong form";
    EXPECT_FALSE(CVCPSValueRule::text(40).check(Value(std::string("\xED\xA0\x80")), &reason)) << "surrogate";
}
