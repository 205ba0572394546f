/*
 * Converts JSON text to Value trees and back, checking the type each kind of JSON value takes on
 * the way.
 */
#include "platform/JsonValue.h"

#include "foundation/Array.h"
#include "foundation/Dictionary.h"

#include <gtest/gtest.h>

TEST(JsonValueTest, JsonAndValuesConvertBothWays) {
    std::optional<Value> value = JsonValue::parse(
        R"({"id": 7, "prio": 2.5, "apn_message": true, "link": "é", "tags": [1, null], "big": 18446744073709551615})");
    ASSERT_TRUE(value);
    Dictionary* object = value->dictionary();
    // Asserted, not expected, because the lines below dereference the pointer.
    ASSERT_TRUE(object);
    EXPECT_EQ(object->valueForKey("id").type(), Value::Type::Integer);
    EXPECT_EQ(object->doubleForKey("prio"), 2.5);
    EXPECT_EQ(object->valueForKey("apn_message").type(), Value::Type::Bool);
    EXPECT_EQ(object->stringForKey("link"), "\xC3\xA9");
    EXPECT_TRUE(object->arrayForKey("tags")->at(1).isNil());
    EXPECT_EQ(object->valueForKey("big").type(), Value::Type::Real)
        << "past the integers: a real, not a wrapped number";
    // Text cut off after a key yields an empty optional.
    EXPECT_FALSE(JsonValue::parse("{\"a\": "));

    // JSON has no byte type, so Data leaves as base64: 00 FF 10 splits into the six-bit groups 0,
    // 15, 60, 16, giving "AP8Q".
    nlohmann::json back = JsonValue::toJson(
        Value(Dictionary::create({{"data", Data{0x00, 0xFF, 0x10}}, {"list", Array::create({1, "two"})}})));
    EXPECT_EQ(back.dump(), R"({"data":"AP8Q","list":[1,"two"]})");
}
