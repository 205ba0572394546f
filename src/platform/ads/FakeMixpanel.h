#pragma once
// The analytics service's client as this machine has it: a sink that appends every call to
// "analytics.jsonl" with the super-properties in force, so a checker sees exactly what would have
// been sent. The project token is a secret: the journal says only whether one was given.
#include "foundation/objects/Dictionary.h"

#include <nlohmann/json.hpp>

#include <string>

class FakeMixpanel : public Object {
  public:
    // The shared client for the token (a new token makes a new client).
    static Ref<FakeMixpanel> sharedInstanceWithToken(const std::string& token);

    void identify(const std::string& distinctId);
    void registerSuperProperties(Dictionary* properties);
    void clearSuperProperties();
    void track(const std::string& event, Dictionary* properties = nullptr);

    const nlohmann::json& superProperties() const { return superProperties_; }
    const std::string& distinctId() const { return distinctId_; }

    static void resetForTesting();

  private:
    void record(const std::string& call, nlohmann::json fields);

    std::string token_;
    std::string distinctId_;
    nlohmann::json superProperties_ = nlohmann::json::object();
};
