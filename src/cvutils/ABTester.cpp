#include "cvutils/ABTester.h"

#include "cvutils/Internal.h"
#include "cvutils/MakerService.h"
#include "cvutils/ServiceAnswers.h"
#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/storage/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonValue.h"
#include "platform/system/Application.h"

#include <nlohmann/json.hpp>

namespace pello {

void ABTest::updateFromDictionary(const Dictionary* saved) {
    if (!saved) return;
    const Value& value = saved->valueForKey("value");
    const Value& stage = saved->valueForKey("stage");
    const Value& participating = saved->valueForKey("isParticipating");
    if (value.type() == Value::Type::Integer) value_ = value.intValue();
    if (stage.type() == Value::Type::Integer && stage.integerValue() >= 0 && stage.integerValue() <= 2)
        stage_ = stage.intValue();
    if (participating.isNumber()) isParticipating_ = participating.boolValue();
}

Ref<Dictionary> ABTest::getProperties() const {
    return Dictionary::create(
        {{"value", Value(value_)}, {"stage", Value(stage_)}, {"isParticipating", Value(isParticipating_)}});
}

void ABTest::setTestValue(int value) {
    value_ = value;
    stage_ = 1;
}

void ABTest::setFinalValue(int value) {
    value_ = value;
    stage_ = 2;
}

ABTesterImpl::~ABTesterImpl() {
    NotificationCenter::defaultCenter()->removeObserver(this);
    if (connection_) connection_->cancel();
}

void ABTesterImpl::start() {
    NotificationCenter* center = NotificationCenter::defaultCenter();
    center->removeObserver(this);
    auto loadAndUpdate = [this](const Notification&) {
        loadTestsFromSavedState();
        update();
    };
    auto save = [this](const Notification&) { saveTests(); };
    center->addObserver(this, UIApplicationWillEnterForegroundNotification, loadAndUpdate);
    center->addObserver(this, UIApplicationDidEnterBackgroundNotification, save);
    center->addObserver(this, UIApplicationDidFinishLaunchingNotification, loadAndUpdate);
    center->addObserver(this, UIApplicationWillTerminateNotification, save);
    started_ = true;
}

ABTest* ABTesterImpl::getTestByName(const std::string& name) {
    Ref<ABTest>& test = allTests_[name];
    if (!test) test = makeRef<ABTest>(name);
    return test.get();
}

void ABTesterImpl::loadTestsFromSavedState() {
    Dictionary* saved = UserDefaults::standard()->objectForKey(kSavedTestsKey).dictionary();
    if (!saved) return;
    if (MakerService::shouldLog()) logLine("AB-TESTER : loading %s", saved->description().c_str());
    std::size_t refused = 0;
    for (const auto& [name, entry] : *saved) {
        Dictionary* dictionary = entry.dictionary();
        if (!dictionary) {
            logLine(LogLevel::Warning, "AB-TESTER: the saved test \"%s\" is damaged; skipped", name.c_str());
            continue;
        }
        // Kept by a version that took any answer: held to what an answer may add now.
        if (!mayKnow(name)) {
            ++refused;
            continue;
        }
        getTestByName(name)->updateFromDictionary(dictionary);
    }
    if (refused)
        logLine(LogLevel::Warning, "AB-TESTER: %zu saved tests beyond the bounds of the answers; dropped",
                refused);
}

void ABTesterImpl::saveTests() {
    Ref<Dictionary> saved = Dictionary::create();
    for (const auto& [name, test] : allTests_)
        saved->set(name, Value(test->getProperties()));
    if (MakerService::shouldLog()) logLine("AB-TESTER : saving %s", saved->description().c_str());
    UserDefaults::standard()->setObject(kSavedTestsKey, Value(saved));
    UserDefaults::standard()->synchronize();
}

std::string ABTesterImpl::createRequest() const {
    nlohmann::json tests = nlohmann::json::object();
    for (const auto& [name, test] : allTests_)
        tests[name] = test->value();
    nlohmann::json body = {{"device_id", Internal::device()},
                           {"version", MakerService::bundleString("CFBundleShortVersionString")},
                           {"t", tests},
                           {"b", MakerService::bundleString("CFBundleIdentifier")}};
    return body.dump();
}

void ABTesterImpl::update() {
    if (connection_) return;
    std::string url = MakerService::secureURL(kPath, "AB-TESTER");
    if (url.empty()) return;
    std::string body = createRequest();
    if (MakerService::shouldLog()) logLine("AB-TESTER: REQUEST is : %s", body.c_str());
    connection_ =
        MakerService::postForJson(url, body, kRequestTimeOut, "AB-TESTER", [this](const Value* answer, bool) {
            connection_ = nullptr;
            if (answer) parseResponse(*answer);
        });
}

bool ABTesterImpl::mayKnow(const std::string& name) const {
    if (name.size() > ABAnswer::kMaximumNameLength) return false;
    return allTests_.count(name) || allTests_.size() < ABAnswer::kMaximumTests;
}

void ABTesterImpl::parseResponse(const Value& answer) {
    std::size_t refused = 0;
    for (const ABAnswerEntry& entry : ABAnswer::fromValue(answer).entries) {
        // The tests answers add to the savegame stay within ABAnswer's bounds over all answers.
        if (!mayKnow(entry.testName)) {
            ++refused;
            continue;
        }
        ABTest* test = getTestByName(entry.testName);
        switch (entry.kind) {
        case ABAnswerEntry::Kind::Value:
            test->setTestValue(entry.value);
            test->setUserParticipation(true);
            break;
        case ABAnswerEntry::Kind::DefaultValue:
            test->setTestValue(entry.value);
            test->setUserParticipation(false);
            break;
        case ABAnswerEntry::Kind::FinalValue:
            test->setFinalValue(entry.value);
            break;
        }
    }
    if (refused)
        logLine(LogLevel::Warning, "AB-TESTER: %zu new tests beyond the %zu kept; skipped", refused,
                ABAnswer::kMaximumTests);
}

int ABTesterImpl::getValueForTest(const std::string& name, int defaultValue) const {
    auto it = allTests_.find(name);
    return it != allTests_.end() && it->second->isParticipating() ? it->second->value() : defaultValue;
}

bool ABTesterImpl::isInTest(const std::string& name) const {
    auto it = allTests_.find(name);
    return it != allTests_.end() && it->second->isParticipating();
}

} // namespace pello
