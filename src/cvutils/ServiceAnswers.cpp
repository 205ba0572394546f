/*
 * Turns the text of several server answers into plain checked structures. Each read() parses the
 * text and gives nothing when it is no JSON, and the three answers that have a fromValue() hand
 * the parsed tree on to it. From there a bad part costs only itself: a wrong field falls back or
 * drops its entry, and the rest is still read. Numbers pass through wholeNumber(), so reals
 * without a fraction count as integers throughout. CVCPSValueRule::check() stands apart and judges
 * a single value against a rule its caller holds.
 */
#include "cvutils/ServiceAnswers.h"

#include "foundation/Log.h"
#include "foundation/OutsideText.h"
#include "foundation/objects/Array.h"
#include "foundation/storage/PropertyList.h"
#include "platform/net/JsonValue.h"

#include <climits>
#include <cmath>
#include <set>

namespace pello {

// An integer that fits 32 bits: a JSON integer, or a real without a fraction.
static std::optional<int64_t> wholeNumber(const Value& value, int64_t minimum = INT32_MIN,
                                          int64_t maximum = INT32_MAX) {
    int64_t number = 0;
    if (value.type() == Value::Type::Integer) {
        number = value.integerValue();
    } else if (value.type() == Value::Type::Real) {
        double real = value.doubleValue();
        // These tests keep the cast below defined, since NaN, infinities and reals outside the
        // 64-bit range have no int64_t value. double(INT64_MAX) rounds up to 2^63, already one too
        // many, hence >=; INT64_MIN is exact and may pass. So 3.0 reads as 3, while 3.5 gives
        // nothing.
        if (!std::isfinite(real) || std::floor(real) != real || real < double(INT64_MIN) ||
            real >= double(INT64_MAX))
            return std::nullopt;
        number = static_cast<int64_t>(real);
    } else {
        // Nothing is converted from other types: the string "5" and the boolean true are both
        // refused. Callers that accept booleans test for them first.
        return std::nullopt;
    }
    // With the default limits the result fits an int, which the casts in the callers rely on.
    if (number < minimum || number > maximum) return std::nullopt;
    return number;
}

namespace {
// A field that must be an integer when present; false (the entry is malformed) otherwise.
bool readInt(const Dictionary& entry, const char* key, int* out, bool required) {
    const Value& value = entry.valueForKey(key);
    // An absent field leaves *out alone, so the default set by the caller stands. It is a failure
    // only for a required field.
    if (value.isNil()) return !required;
    std::optional<int64_t> number = wholeNumber(value);
    if (!number) return false;
    *out = static_cast<int>(*number);
    return true;
}

// The same contract as readInt() for strings. An empty string counts as present, so it satisfies a
// required field.
bool readString(const Dictionary& entry, const char* key, std::string* out, bool required) {
    const Value& value = entry.valueForKey(key);
    if (value.isNil()) return !required;
    const std::string* text = value.string();
    if (!text) return false;
    *out = *text;
    return true;
}

// A store id is a number; anything else stands for none.
Value readStoreId(const Dictionary& entry, const char* key) {
    const Value& value = entry.valueForKey(key);
    // The limits are wider than the 32-bit default, so ids up to INT64_MAX pass. The Value itself
    // is returned, not the converted number, and keeps the type it arrived with.
    if (wholeNumber(value, 0, INT64_MAX)) return value;
    if (!value.isNil()) logLine(LogLevel::Warning, "NF: \"%s\" is not a number; ignored", key);
    return Value();
}

std::optional<Value> parseText(const std::string& text) {
    return JsonValue::parse(text);
}

} // namespace

// Reads the answer from the outside in: error code, config, messages, popups. The data is read
// even when the error code is not 0, so the caller must look at errorCode before applying
// anything.
NewsAnswer NewsAnswer::fromValue(const Value& answer) {
    NewsAnswer news;
    Dictionary* root = answer.dictionary();
    // isObject stays false on this path, which tells an unusable answer from an object that merely
    // lists nothing.
    if (!root) {
        logLine(LogLevel::Warning, "NF: response in not NSDictionary; ignored");
        return news;
    }
    news.isObject = true;
    const Value& code = root->valueForKey("error_code");
    // Without the field errorCode keeps its default of 0. A code of 3.0 reads as 3, while the
    // string "3" becomes -1.
    if (!code.isNil()) {
        std::optional<int64_t> number = wholeNumber(code);
        // An error code of the wrong type is an error all the same: nothing of it is applied.
        news.errorCode = number ? static_cast<int>(*number) : -1;
        if (news.errorCode == 0 && !number) news.errorCode = -1;
    }
    if (const std::string* message = root->valueForKey("error_message").string())
        news.errorMessage = *message;

    Dictionary* data = root->dictionaryForKey("data");
    if (!data) {
        // Only data of the wrong type is logged; an answer without it is returned quietly with the
        // error fields alone.
        if (!root->valueForKey("data").isNil())
            logLine(LogLevel::Warning, "NF: \"data\" is not an object; ignored");
        return news;
    }
    if (Dictionary* config = data->dictionaryForKey("config")) {
        // Set as soon as the object is there, even if a field inside it turns out unusable.
        news.hasConfig = true;
        int delay = 0;
        if (!readInt(*config, "urgent_message_delay", &delay, false) || delay < 0) {
            logLine(LogLevel::Warning,
                    "NF: \"urgent_message_delay\" is not a whole number of seconds; 0 taken");
            // readInt() has already stored a negative number: a delay of -5 must be put back to 0
            // here. A mistyped one left the variable untouched.
            delay = 0;
        }
        news.urgentMessageDelay = delay;
        // latestVersion stays an empty optional when the field is absent or mistyped, so that case
        // differs from a version that is an empty string.
        const Value& latest = config->valueForKey("latest_version");
        if (const std::string* version = latest.string())
            news.latestVersion = *version;
        else if (!latest.isNil())
            logLine(LogLevel::Warning, "NF: \"latest_version\" is not a string; ignored");
    }

    std::set<int> seen;
    const Value& messages = data->valueForKey("messages");
    if (Array* list = messages.array()) {
        for (const Value& item : list->items()) {
            // The limit counts messages kept, not entries listed. If 3 of 103 entries are
            // malformed and come first, the other 100 all fit.
            if (news.messages.size() >= NewsAnswer::kMaximumMessages) {
                logLine(LogLevel::Warning,
                        "NF: %zu entries listed; the messages beyond the first %zu are skipped",
                        list->count(), NewsAnswer::kMaximumMessages);
                break;
            }
            Dictionary* entry = item.dictionary();
            if (!entry) {
                logLine(LogLevel::Warning, "NF: object in not NSDictionary; skipped");
                continue;
            }
            NewsMessageEntry message;
            int apn = 0;
            bool apnOk = true;
            // The flag may come as a boolean or as the number 0 or 1. Any other number, such as 2,
            // clears apnOk and drops the whole message, as a string does.
            const Value& apnValue = entry->valueForKey("apn_message");
            if (apnValue.type() == Value::Type::Bool)
                message.apnMessage = apnValue.boolValue();
            else if (!apnValue.isNil()) {
                apnOk = readInt(*entry, "apn_message", &apn, false) && (apn == 0 || apn == 1);
                message.apnMessage = apn == 1;
            }
            // The chain stops at the first bad field and may leave the message half filled, which
            // is harmless because the entry is then discarded. The id and the three strings are
            // required; the other numbers stay 0 when absent.
            bool ok = apnOk && readInt(*entry, "id", &message.id, true) &&
                      readInt(*entry, "campaign", &message.campaign, false) &&
                      readInt(*entry, "urgent", &message.urgent, false) &&
                      readInt(*entry, "prio", &message.prio, false) &&
                      readString(*entry, "upsell_link", &message.upsellLink, true) &&
                      readString(*entry, "portrait_content", &message.portraitContent, true) &&
                      readString(*entry, "landscape_content", &message.landscapeContent, true);
            if (!ok) {
                logLine(LogLevel::Warning, "NF: a message with a missing or mistyped field; skipped");
                continue;
            }
            // The id is noted only after every field above has passed. A malformed message 7
            // therefore does not block a correct message 7 further down the list.
            if (!seen.insert(message.id).second) {
                logLine(LogLevel::Warning, "NF: message %d listed twice; the first kept", message.id);
                continue;
            }
            // Read after the duplicate test, so its warning concerns only messages that are kept.
            // A bad store id does not cost the message; it just leaves none.
            message.storeId = readStoreId(*entry, "storeId");
            news.messages.push_back(std::move(message));
        }
    } else if (!messages.isNil()) {
        logLine(LogLevel::Warning, "NF: \"messages\" is not a list; read as none");
    }

    // Messages and popups have separate ids: without this a popup 7 would be dropped because a
    // message 7 exists.
    seen.clear();
    const Value& popups = data->valueForKey("popups");
    if (Array* list = popups.array()) {
        for (const Value& item : list->items()) {
            // As with the messages, malformed and repeated popups use up no place under this
            // limit.
            if (news.popups.size() >= NewsAnswer::kMaximumPopups) {
                logLine(LogLevel::Warning, "NF: %zu popups listed; those beyond the first %zu are skipped",
                        list->count(), NewsAnswer::kMaximumPopups);
                break;
            }
            Dictionary* entry = item.dictionary();
            if (!entry) {
                logLine(LogLevel::Warning, "NF: popup object in not NSDictionary; skipped");
                continue;
            }
            NFPopup::Fields popup;
            // Only the id is required. A text that is absent keeps whatever NFPopup::Fields starts
            // with, while one of the wrong type drops the popup.
            bool ok = readInt(*entry, "id", &popup.popupId, true) &&
                      readString(*entry, "title", &popup.title, false) &&
                      readString(*entry, "message", &popup.message, false) &&
                      readString(*entry, "cancel_title", &popup.cancelLabel, false) &&
                      readString(*entry, "submit_title", &popup.goLabel, false) &&
                      readString(*entry, "url", &popup.url, false);
            if (!ok) {
                logLine(LogLevel::Warning, "NF: a popup with a missing or mistyped field; skipped");
                continue;
            }
            // A repeated popup goes without a log line, unlike a repeated message. Testing it
            // before the texts are cleaned also keeps the discarded copy from logging changes.
            if (!seen.insert(popup.popupId).second) continue;
            // What the alert shows is bounded here, before anything lays it out.
            const std::string which = "NF: popup " + std::to_string(popup.popupId);
            popup.title = OutsideText::cleanAndLog(popup.title, OutsideText::kTitle, which + " \"title\"");
            popup.message =
                OutsideText::cleanAndLog(popup.message, OutsideText::kMessage, which + " \"message\"");
            popup.cancelLabel =
                OutsideText::cleanAndLog(popup.cancelLabel, OutsideText::kLabel, which + " \"cancel_title\"");
            popup.goLabel =
                OutsideText::cleanAndLog(popup.goLabel, OutsideText::kLabel, which + " \"submit_title\"");
            popup.storeId = readStoreId(*entry, "app_store_id");
            news.popups.push_back(std::move(popup));
        }
    } else if (!popups.isNil()) {
        logLine(LogLevel::Warning, "NF: \"popups\" is not a list; read as none");
    }
    return news;
}

// Nothing means only that the text did not parse. Valid JSON of another shape, such as a list,
// still gives an answer, with isObject false.
std::optional<NewsAnswer> NewsAnswer::read(const std::string& text) {
    std::optional<Value> value = parseText(text);
    if (!value) return std::nullopt;
    return fromValue(*value);
}

// An answer that is no object or lacks the tests gives an empty result without a log line. Names
// that are refused and tests over the limit are counted in the loop and logged once after it, so a
// huge answer cannot flood the log through them.
ABAnswer ABAnswer::fromValue(const Value& answer) {
    ABAnswer result;
    Dictionary* root = answer.dictionary();
    Dictionary* values = root ? root->dictionaryForKey("new_test_values") : nullptr;
    if (!values) return result;
    std::size_t longNames = 0, beyondCount = 0, unstorableNames = 0;
    std::string unstorableWhy;
    for (const auto& [name, item] : *values) {
        // The length is in bytes, not characters: a name of 128 bytes passes and one of 129 does
        // not, and an accented letter takes two of them in UTF-8.
        if (name.size() > ABAnswer::kMaximumNameLength) {
            ++longNames;
            continue;
        }
        // A name is a key of the saved tests: one the savegame cannot hold (a NUL would cut it
        // short and merge tests) is refused.
        if (std::string why = PropertyList::unstorableText(name); !why.empty()) {
            ++unstorableNames;
            // Each refusal overwrites the last, so the summary line quotes the reason of the final
            // refused name only.
            unstorableWhy = why;
            continue;
        }
        // Refused names were sorted out above and take no place here. Once the limit is reached
        // the loop goes on only to count what is left out.
        if (result.entries.size() >= ABAnswer::kMaximumTests) {
            ++beyondCount;
            continue;
        }
        Dictionary* entry = item.dictionary();
        if (!entry) {
            logLine(LogLevel::Warning, "AB-TESTER: the entry of a test is not an object; skipped");
            continue;
        }
        // The order of this table is the precedence: the first of the three keys that is present
        // decides, and a test adds at most one entry.
        static const std::pair<const char*, ABAnswerEntry::Kind> kinds[] = {
            {"value", ABAnswerEntry::Kind::Value},
            {"default_value", ABAnswerEntry::Kind::DefaultValue},
            {"final_value", ABAnswerEntry::Kind::FinalValue}};
        for (const auto& [key, kind] : kinds) {
            const Value& value = entry->valueForKey(key);
            if (value.isNil()) continue;
            std::optional<int64_t> number = wholeNumber(value);
            if (!number) {
                logLine(LogLevel::Warning, "AB-TESTER: \"%s\" of a test is not an integer; the test skipped",
                        key);
                // Leaves the test out instead of trying the next key: {"value": "x",
                // "default_value": 2} gives no entry, not a default of 2.
                break;
            }
            result.entries.push_back({name, kind, static_cast<int>(*number)});
            break;
        }
    }
    if (longNames)
        logLine(LogLevel::Warning, "AB-TESTER: %zu tests with names longer than %zu bytes; skipped",
                longNames, ABAnswer::kMaximumNameLength);
    if (unstorableNames)
        logLine(LogLevel::Warning, "AB-TESTER: %zu tests with names that cannot be saved (%s); skipped",
                unstorableNames, unstorableWhy.c_str());
    if (beyondCount)
        logLine(LogLevel::Warning, "AB-TESTER: %zu tests beyond the first %zu of the answer; skipped",
                beyondCount, ABAnswer::kMaximumTests);
    return result;
}

std::optional<ABAnswer> ABAnswer::read(const std::string& text) {
    std::optional<Value> value = parseText(text);
    if (!value) return std::nullopt;
    return fromValue(*value);
}

CrossPromotionAnswer CrossPromotionAnswer::fromValue(const Value& answer) {
    CrossPromotionAnswer result;
    Dictionary* root = answer.dictionary();
    if (!root) {
        logLine(LogLevel::Warning, "CP: the answer is not an object; read as an error");
        // Here a wrong shape is reported through the error code, since this structure has no
        // isObject flag to carry it.
        result.errorCode = -1;
        return result;
    }
    const Value& code = root->valueForKey("error_code");
    if (!code.isNil()) {
        std::optional<int64_t> number = wholeNumber(code);
        result.errorCode = number ? static_cast<int>(*number) : -1;
    }
    if (const std::string* message = root->valueForKey("error_message").string())
        result.errorMessage = *message;
    // Taken over in whatever type it came, nil included; whoever uses it has to test the type.
    result.data = root->valueForKey("data");
    return result;
}

std::optional<CrossPromotionAnswer> CrossPromotionAnswer::read(const std::string& text) {
    std::optional<Value> value = parseText(text);
    if (!value) return std::nullopt;
    return fromValue(*value);
}

// Gives back the value in the form to be kept, which may differ from the one passed in. The reason
// is written only on a refusal, and its pointer may be null.
std::optional<Value> CVCPSValueRule::check(const Value& value, std::string* reason) const {
    auto refuse = [reason](const char* why) -> std::optional<Value> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    switch (kind) {
    case Kind::Any:
        if (value.type() == Value::Type::String && value.string()->size() > kMaximumAnyLength)
            return refuse("too long");
        if (value.type() == Value::Type::String || value.isNumber()) return value;
        return refuse("not a string, number or boolean");
    case Kind::WholeNumber:
    case Kind::Integer:
    case Kind::Switch: {
        // The pello:: is needed because the static member wholeNumber(cap) hides the free function
        // inside this struct. The full 64-bit limits leave the range to the rule, so the reasons
        // stay distinct: for onOff(), 2 is "out of range" and 2.5 is "not a whole number". A
        // boolean is refused by these three kinds.
        std::optional<int64_t> number = pello::wholeNumber(value, INT64_MIN, INT64_MAX);
        if (!number) return refuse("not a whole number");
        if (*number < minimum || *number > maximum) return refuse("out of range");
        // Built from the converted number, so a real such as 5.0 comes back as the integer 5.
        return Value(*number);
    }
    case Kind::Boolean:
        if (value.type() == Value::Type::Bool) return value;
        // Numbers become real booleans here: 1 and 1.0 give true, 0 gives false, and 2 is refused.
        // The limits stored in the rule are not consulted for this kind.
        if (std::optional<int64_t> number = pello::wholeNumber(value, 0, 1)) return Value(*number == 1);
        return refuse("not a boolean");
    case Kind::Text: {
        const std::string* text = value.string();
        if (!text) return refuse("not a string");
        // The length is tested first, so the character check only runs on texts within the limit.
        if (text->size() > maximumLength) return refuse("too long");
        if (!OutsideText::isPlainLine(*text)) return refuse("not plain text");
        return value;
    }
    }
    // Reached only if kind holds none of the listed values; a new Kind without a case would be
    // refused here.
    return refuse("unknown rule");
}

Ref<Dictionary> CloudPropertiesAnswer::read(const std::string& text) {
    std::optional<Value> value = parseText(text);
    if (!value || !value->dictionary()) return nullptr;
    // The dictionary hangs on the local value, which ends with this call, so it leaves in a Ref
    // and not as a bare pointer.
    return Ref<Dictionary>(value->dictionary());
}

} // namespace pello
