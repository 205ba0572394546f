/*
 * Checks the bridge between JSON text, nlohmann's trees and the program's own Value trees, in both
 * directions. JsonValue::parse takes text to an optional Value, fromJson takes a tree that is
 * already built, and toJson goes back. The depth limit is tried on both inward paths, since a deep
 * tree can reach fromJson without passing through parse.
 */
#include "platform/net/JsonValue.h"

#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

TEST(JsonValueTest, JsonAndValuesConvertBothWays) {
    std::optional<Value> value = JsonValue::parse(
        R"({"id": 7, "prio": 2.5, "apn_message": true, "link": "é", "tags": [1, null], "big": 18446744073709551615})");
    ASSERT_TRUE(value);
    Dictionary* object = value->dictionary();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->valueForKey("id").type(), Value::Type::Integer);
    EXPECT_EQ(object->doubleForKey("prio"), 2.5);
    EXPECT_EQ(object->valueForKey("apn_message").type(), Value::Type::Bool);
    EXPECT_EQ(object->stringForKey("link"), "\xC3\xA9");
    EXPECT_TRUE(object->arrayForKey("tags")->at(1).isNil());
    EXPECT_EQ(object->valueForKey("big").type(), Value::Type::Real)
        << "past the integers: a real, not a wrapped number";
    EXPECT_FALSE(JsonValue::parse("{\"a\": "));

    // JSON has no byte type, so Data goes out as base64 text: the bytes 00 FF 10 split into the
    // 6-bit groups 0, 15, 60 and 16, which give AP8Q.
    nlohmann::json back = JsonValue::toJson(
        Value(Dictionary::create({{"data", Data{0x00, 0xFF, 0x10}}, {"list", Array::create({1, "two"})}})));
    EXPECT_EQ(back.dump(), R"({"data":"AP8Q","list":[1,"two"]})");
}

TEST(JsonValueTest, TextNestedDeeperThanTheLimitIsRefusedBeforeItIsWalked) {
    auto nested = [](int depth, const std::string& open, const std::string& close) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += open;
        for (int i = 0; i < depth; ++i)
            text += close;
        return text;
    };
    const int limit = JsonValue::kMaximumDepth;
    struct Case {
        const char* name;
        std::string text;
        bool taken;
    };
    // Each {"a": is 5 characters, so 40000 * 5 is the point between the last opener and the first
    // closer; putting 1 there gives the innermost object a value. In the string case the escaped
    // quote must not end the string, or the 1000 braces after it would count as depth.
    const Case cases[] = {
        {"arrays at the limit", nested(limit, "[", "]"), true},
        {"arrays one past it", nested(limit + 1, "[", "]"), false},
        {"an 80 KB answer 40,000 deep", "{\"data\":" + nested(40000, "[", "]") + "}", false},
        {"objects 40,000 deep", nested(40000, "{\"a\":", "}").replace(40000 * 5, 0, "1"), false},
        {"brackets inside strings count for nothing",
         "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        std::optional<Value> value = JsonValue::parse(c.text);
        EXPECT_EQ(value.has_value(), c.taken);
        EXPECT_EQ(log.contains(LogLevel::Warning, "nests deeper than 128 levels"), !c.taken);
    }

    // A tree the JSON reader built (its reader and destructor do not recurse) converts to nil.
    nlohmann::json deep = nlohmann::json::parse(nested(40000, "[", "]"));
    LogCapture log;
    EXPECT_TRUE(JsonValue::fromJson(deep).isNil());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "nests deeper than 128 levels"));
}
