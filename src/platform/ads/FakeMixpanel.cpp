/*
 * Writes each analytics call as a journal line together with the super-properties held at that
 * moment. One shared client carries the token, the distinct id and the super-properties; the
 * public calls change that state first and then go through record().
 */
#include "platform/ads/FakeMixpanel.h"

#include "platform/net/JsonValue.h"
#include "platform/standins/Journal.h"

namespace {
Ref<FakeMixpanel>& shared() {
    static Ref<FakeMixpanel> client;
    return client;
}
} // namespace

Ref<FakeMixpanel> FakeMixpanel::sharedInstanceWithToken(const std::string& token) {
    Ref<FakeMixpanel>& client = shared();
    // The same token returns the same client; another token replaces it with one that has no
    // super-properties or distinct id.
    if (!client || client->token_ != token) {
        client = makeRef<FakeMixpanel>();
        client->token_ = token;
        client->record("sharedInstanceWithToken", {{"tokenGiven", !token.empty()}});
    }
    return client;
}

void FakeMixpanel::identify(const std::string& distinctId) {
    distinctId_ = distinctId;
    record("identify", {{"distinctId", distinctId}});
}

void FakeMixpanel::registerSuperProperties(Dictionary* properties) {
    if (!properties) return;
    nlohmann::json added = JsonValue::toJson(Value(properties));
    // Merges key by key, later values winning: {a: 1, b: 2} plus {b: 3} leaves {a: 1, b: 3}.
    for (auto entry = added.begin(); entry != added.end(); ++entry)
        superProperties_[entry.key()] = entry.value();
    record("registerSuperProperties", {{"properties", added}});
}

void FakeMixpanel::clearSuperProperties() {
    superProperties_ = nlohmann::json::object();
    record("clearSuperProperties", nlohmann::json::object());
}

void FakeMixpanel::track(const std::string& event, Dictionary* properties) {
    nlohmann::json fields = {{"event", event}};
    // Event properties stay apart from the super-properties, so a key present in both is journaled
    // twice, once in each object.
    fields["properties"] = properties ? JsonValue::toJson(Value(properties)) : nlohmann::json::object();
    record("track", std::move(fields));
}

void FakeMixpanel::record(const std::string& call, nlohmann::json fields) {
    fields["superProperties"] = superProperties_;
    Journal::record("analytics", call, fields);
}

void FakeMixpanel::resetForTesting() {
    shared() = nullptr;
}
