#pragma once
// Readers of the maker's servers' answers. Each takes the answer's text, checks the type of every
// field it uses, skips a malformed entry with a log line and never fails on any input: what it
// answers is safe to apply as it stands. They hold no state, so the fuzz targets drive them alone.
#include "cvutils/NFMessage.h"
#include "cvutils/NFPopup.h"
#include "foundation/objects/Dictionary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pello {

// A news message or popup as the server listed it (before the device's own state is applied).
struct NewsMessageEntry {
    int id = 0;
    int campaign = 0;
    int urgent = 0;
    int prio = 0;
    bool apnMessage = false;
    std::string upsellLink;
    Value storeId;
    std::string portraitContent;
    std::string landscapeContent;
};

struct NewsAnswer {
    // Each message is a board page with its images: the first ones listed are kept (logged).
    static constexpr std::size_t kMaximumMessages = 100;
    static constexpr std::size_t kMaximumPopups = 20;
    bool isObject = false; // false: nothing else below holds
    int errorCode = 0;
    std::string errorMessage;
    bool hasConfig = false;
    int urgentMessageDelay = 0;
    std::optional<std::string> latestVersion;
    std::vector<NewsMessageEntry> messages; // without repeated ids: the first one counts
    // Their title, message and button labels cleaned and bounded as texts from outside are
    // (OutsideText), with a line for each one changed.
    std::vector<NFPopup::Fields> popups;

    // The answer of "newsfeed/newsfeed.php"; nothing when the text is no JSON.
    static std::optional<NewsAnswer> read(const std::string& text);
    static NewsAnswer fromValue(const Value& answer);
};

// "new_test_values" of the A/B endpoint.
struct ABAnswerEntry {
    enum class Kind { Value, DefaultValue, FinalValue };
    std::string testName;
    Kind kind = Kind::Value;
    int value = 0;
};
struct ABAnswer {
    // What an answer may add to the savegame ("AB_TESTING_TESTS"): the game knows a handful of tests.
    static constexpr std::size_t kMaximumTests = 256;
    static constexpr std::size_t kMaximumNameLength = 128;
    // At most kMaximumTests, each name at most kMaximumNameLength bytes of text the savegame can
    // hold (the others skipped, logged).
    std::vector<ABAnswerEntry> entries;
    // Nothing when the text is no JSON; an answer without "new_test_values" has no entries.
    static std::optional<ABAnswer> read(const std::string& text);
    static ABAnswer fromValue(const Value& answer);
};

// The cross-promotion endpoint's answer.
struct CrossPromotionAnswer {
    int errorCode = 0;
    std::string errorMessage;
    Value data;
    static std::optional<CrossPromotionAnswer> read(const std::string& text);
    static CrossPromotionAnswer fromValue(const Value& answer);
};

// What a cloud property may be set to. Values from the server set rewards, priorities, switches
// and a text sent to the player's contacts, so each property checks what it takes.
struct CVCPSValueRule {
    enum class Kind { Any, WholeNumber, Integer, Switch, Boolean, Text };
    Kind kind = Kind::Any;
    int64_t minimum = 0;
    int64_t maximum = 0;
    std::size_t maximumLength = 0;

    // Any JSON scalar (string of at most kMaximumAnyLength bytes, number, boolean).
    static CVCPSValueRule any() { return {}; }
    // The longest string any() keeps: the value is saved with the progress.
    static constexpr std::size_t kMaximumAnyLength = 4096;
    // A whole number from 0 to `cap` (a real with no fraction counts).
    static CVCPSValueRule wholeNumber(int64_t cap) { return {Kind::WholeNumber, 0, cap, 0}; }
    // Any integer that fits 32 bits.
    static CVCPSValueRule integer() { return {Kind::Integer, INT32_MIN, INT32_MAX, 0}; }
    // 0 or 1.
    static CVCPSValueRule onOff() { return {Kind::Switch, 0, 1, 0}; }
    // true or false (also 0 or 1).
    static CVCPSValueRule boolean() { return {Kind::Boolean, 0, 1, 0}; }
    // A string of at most `length` bytes that is one plain line (OutsideText::isPlainLine): valid
    // UTF-8 without control characters, direction marks or line separators.
    static CVCPSValueRule text(std::size_t length) { return {Kind::Text, 0, 0, length}; }

    // The value as it may be kept, or nothing (with the reason) when it does not pass.
    std::optional<Value> check(const Value& value, std::string* reason) const;
};

struct CloudPropertiesAnswer {
    // Nothing when the text is no JSON object: such an answer changes no property.
    static Ref<Dictionary> read(const std::string& text);
};

} // namespace pello
