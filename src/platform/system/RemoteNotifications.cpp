/*
 * Keeps the last registration, the handlers and the launch payload in file-wide state, and
 * delivers tokens and payloads as closures on the main queue. A closure looks up its handler when
 * it runs, so one set after the delivery was asked for still receives it; with none set, the
 * delivery is only journalled. The launch payload is merely stored for reading and calls no
 * handler.
 */
#include "platform/system/RemoteNotifications.h"

#include "foundation/Log.h"
#include "foundation/events/RunLoop.h"
#include "foundation/storage/FileUtils.h"
#include "platform/net/Digest.h"
#include "platform/net/JsonValue.h"
#include "platform/standins/Journal.h"
#include "platform/system/MainQueue.h"

namespace {
unsigned lastTypes = 0;
int registrations = 0;
RemoteNotifications::TokenHandler tokenHandler;
RemoteNotifications::PayloadHandler payloadHandler;
Value launchPayloadValue;
// Counts resets, so that a delayed token of an earlier test is not delivered to a later one.
int generation = 0;

std::optional<Value> objectFromJson(const std::string& json) {
    std::optional<Value> value = JsonValue::parse(json);
    // Valid JSON of another kind, such as "[1]" or "3", is refused like broken text.
    if (!value || !value->dictionary()) return std::nullopt;
    return value;
}
} // namespace

void RemoteNotifications::registerForRemoteNotificationTypes(unsigned types) {
    // A new registration replaces the previous mask rather than adding to it: 1 and then 4 leaves
    // 4, with a count of 2.
    lastTypes = types;
    ++registrations;
    Journal::record("push", "register", {{"types", types}});
    logLine("RemoteNotifications: registered for types %u; tokens and payloads come from the control channel",
            types);
}

unsigned RemoteNotifications::registeredTypes() {
    return lastTypes;
}

int RemoteNotifications::registrationCount() {
    return registrations;
}

void RemoteNotifications::setTokenHandler(TokenHandler handler) {
    tokenHandler = std::move(handler);
}

void RemoteNotifications::setPayloadHandler(PayloadHandler handler) {
    payloadHandler = std::move(handler);
}

void RemoteNotifications::deliverToken(const std::vector<uint8_t>& token, double delaySeconds) {
    // Remembered at the time of the call: if this is 0 and reset() raises the count to 1, the
    // closure finds a mismatch and drops the token.
    int current = generation;
    auto deliver = [token, current] {
        MainQueue::post([token, current] {
            // Checked when the queue is pumped, so a reset during either the delay or the wait in
            // the queue is caught.
            if (current != generation) return;
            Journal::record("push", "token", {{"token", tokenText(token)}});
            if (tokenHandler) tokenHandler(token);
        });
    };
    // A delayed token still goes through the main queue after its timer, so the handler runs
    // inside pump() in both cases; a zero or negative delay queues it at once.
    if (delaySeconds > 0)
        RunLoop::main()->performAfterDelay(delaySeconds, deliver);
    else
        deliver();
}

bool RemoteNotifications::deliverPayload(const std::string& json) {
    std::optional<Value> payload = objectFromJson(json);
    if (!payload) {
        logLine(LogLevel::Warning, "RemoteNotifications: a push payload that is no JSON object; dropped");
        return false;
    }
    int current = generation;
    Value delivered = *payload;
    MainQueue::post([delivered, json, current] {
        if (current != generation) return;
        // The journal entry is built from the text again, as nlohmann JSON instead of a Value; the
        // final false turns off parse exceptions.
        Journal::record("push", "payload", {{"payload", nlohmann::json::parse(json, nullptr, false)}});
        if (payloadHandler) payloadHandler(delivered);
    });
    return true;
}

bool RemoteNotifications::setLaunchPayloadFile(const std::string& path) {
    std::optional<std::string> text = FileUtils::readTextFile(path);
    // An unreadable file and text that is no object both end as nullopt and share one warning; a
    // launch payload set earlier then stays in place.
    std::optional<Value> payload = text ? objectFromJson(*text) : std::nullopt;
    if (!payload) {
        logLine(LogLevel::Warning,
                "RemoteNotifications: launch payload %s is no JSON object; launching without one",
                path.c_str());
        return false;
    }
    launchPayloadValue = *payload;
    return true;
}

const Value& RemoteNotifications::launchPayload() {
    return launchPayloadValue;
}

std::string RemoteNotifications::tokenText(const std::vector<uint8_t>& token) {
    return Digest::upperHex(token);
}

void RemoteNotifications::reset() {
    lastTypes = 0;
    registrations = 0;
    tokenHandler = nullptr;
    payloadHandler = nullptr;
    launchPayloadValue = Value();
    // Closures already queued or waiting on a timer are not removed; the new count makes them
    // return without effect when they run.
    ++generation;
}
