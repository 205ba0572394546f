#pragma once
// The maker's A/B tester: the server places this installation in variants of named tests; the
// game asks by name which value applies. At launch and at every return to the foreground it sends
// the known tests to "ab_testing/ab_testing.php" and takes the new values; it keeps them in the
// user defaults ("AB_TESTING_TESTS") when the application goes to the background or ends. Reading
// never waits for the network: the known value when this device takes part, else the default.
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Singleton.h"
#include "platform/net/HttpClient.h"

#include <map>
#include <string>

namespace pello {

class ABTest : public Object {
  public:
    explicit ABTest(std::string name) : testName_(std::move(name)) {}
    int value() const { return value_; }
    const std::string& testName() const { return testName_; }
    bool isParticipating() const { return isParticipating_; }
    // 0 made, 1 a test value came, 2 a final value came.
    int stage() const { return stage_; }

    // From the saved form {"value", "stage", "isParticipating"}; wrong types are ignored.
    void updateFromDictionary(const Dictionary* saved);
    Ref<Dictionary> getProperties() const;
    void setTestValue(int value);
    void setFinalValue(int value);
    void setUserParticipation(bool participating) { isParticipating_ = participating; }

  private:
    int value_ = 0;
    std::string testName_;
    bool isParticipating_ = false;
    int stage_ = 0;
};

class ABTesterImpl : public GameSingleton<ABTesterImpl> {
  public:
    static constexpr const char* kSavedTestsKey = "AB_TESTING_TESTS";
    static constexpr const char* kPath = "ab_testing/ab_testing.php";
    static constexpr double kRequestTimeOut = 10;

    static ABTesterImpl* sharedABTesterImpl() { return sharedInstance(); }

    // Observes the application's launch, foreground, background and termination.
    void start();
    bool isStarted() const { return started_; }
    void loadTestsFromSavedState();
    void saveTests();
    // One exchange at a time: asked for while one runs, nothing happens.
    void update();
    bool isUpdating() const { return static_cast<bool>(connection_); }
    // The request body: {"device_id", "version", "t": {name: value}, "b"}.
    std::string createRequest() const;
    void parseResponse(const Value& answer);
    ABTest* getTestByName(const std::string& name);
    int getValueForTest(const std::string& name, int defaultValue) const;
    bool isInTest(const std::string& name) const;
    const std::map<std::string, Ref<ABTest>>& allTests() const { return allTests_; }
    void reportEvent(const std::string&, Dictionary*) {}

    ABTesterImpl() = default;
    ~ABTesterImpl() override;

  private:
    // Whether a test of that name may be added or is known (ABAnswer's bounds).
    bool mayKnow(const std::string& name) const;
    std::map<std::string, Ref<ABTest>> allTests_;
    bool started_ = false;
    Ref<HttpConnection> connection_;
};

// The facade the game calls.
class ABTester {
  public:
    static void start() { ABTesterImpl::sharedABTesterImpl()->start(); }
    static int getValueForTest(const std::string& name, int defaultValue) {
        return ABTesterImpl::sharedABTesterImpl()->getValueForTest(name, defaultValue);
    }
    static bool isInTest(const std::string& name) {
        return ABTesterImpl::sharedABTesterImpl()->isInTest(name);
    }
    static bool isStarted() {
        return ABTesterImpl::hasInstance() && ABTesterImpl::sharedABTesterImpl()->isStarted();
    }
    // Tests: a fresh tester, as a new process has it.
    static void reset() { ABTesterImpl::destroySharedInstanceForTesting(); }
};

} // namespace pello
