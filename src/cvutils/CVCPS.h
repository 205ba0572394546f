#pragma once
// The cloud property service: named values of the application that the maker's server may tune
// ("properties/get_properties.php", over verified HTTPS). A client registers each property with a
// default, an update rule and a value rule; the service asks for the properties that are due (the
// policy-0 ones at every activation of the application), keeps the answers that pass the value
// rules, hands them to its persistence delegate and posts "CVCPSUpdateNotification" or
// "CVCPSFailureNotification" with itself as sender. Readers get the last received value, else the
// saved one, else the default. The game has two services (analytics and free coins), each with
// its own registrations; everything runs on the main thread.
#include "cvutils/ServiceAnswers.h"
#include "foundation/events/RunLoop.h"
#include "foundation/objects/Dictionary.h"
#include "platform/net/HttpClient.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pello {

inline constexpr const char* CVCPSUpdateNotification = "CVCPSUpdateNotification";
inline constexpr const char* CVCPSFailureNotification = "CVCPSFailureNotification";

class CVCPS;

// Where a service's values are kept between launches (its owner).
class CVCPSPersistenceDelegate {
  public:
    virtual ~CVCPSPersistenceDelegate() = default;
    // The dictionary saved for the service (property name to value), or null.
    virtual Ref<Dictionary> loadDataForThisService(CVCPS* service) = 0;
    virtual void saveData(Dictionary* data, CVCPS* service) = 0;
};

class CVCPSProperty : public Object {
  public:
    static constexpr double kNoPlannedUpdate = 3.4028234663852886e38;

    CVCPSProperty(std::string name, Value defaultValue, int updatePolicy, double updateEvery,
                  CVCPSValueRule rule)
        : name_(std::move(name)), defaultValue_(std::move(defaultValue)), updatePolicy_(updatePolicy),
          updateEvery_(updateEvery), rule_(rule) {}

    const std::string& name() const { return name_; }
    const Value& value() const { return value_; }
    void setValue(Value value) { value_ = std::move(value); }
    const Value& defaultValue() const { return defaultValue_; }
    // Main run loop time of the last answer or failure that covered it.
    const std::optional<double>& lastUpdate() const { return lastUpdate_; }
    void setLastUpdate(double time) { lastUpdate_ = time; }
    int updatePolicy() const { return updatePolicy_; }  // -1 for an interval property
    double updateEvery() const { return updateEvery_; } // -1 for a policy property
    const CVCPSValueRule& rule() const { return rule_; }
    double getTimeUntilNextUpdate(double now) const;

  private:
    std::string name_;
    Value value_;
    Value defaultValue_;
    std::optional<double> lastUpdate_;
    int updatePolicy_;
    double updateEvery_;
    CVCPSValueRule rule_;
};

class CVCPS : public Object {
  public:
    // Seconds of the main run loop's clock after which an exchange counts as failed.
    static constexpr double kRequestTimeOut = 1.0;
    static constexpr const char* kPath = "properties/get_properties.php";

    // Not held: the owner is the delegate and outlives the service's use of it.
    static Ref<CVCPS> create(CVCPSPersistenceDelegate* persistenceDelegate = nullptr);
    ~CVCPS() override;

    // Policy 0: asked for at every activation until... always; 1: once per process; other values:
    // whenever a timed update runs. A value that breaks `rule` is never kept.
    void registerForUpdatingPropertyWithName(const std::string& name, const Value& defaultValue,
                                             int updatePolicy, CVCPSValueRule rule = CVCPSValueRule::any());
    void registerForUpdatingPropertyWithNameEvery(const std::string& name, const Value& defaultValue,
                                                  double seconds,
                                                  CVCPSValueRule rule = CVCPSValueRule::any());
    // Nothing for an unregistered name (logged: asking for one is a programming error).
    std::optional<double> getLastUpdateDateOfPropertyWithName(const std::string& name) const;
    bool hasUpdatedPropertyWithName(const std::string& name) const;
    // Value, else saved value, else default; nil for an unregistered name.
    Value getValueForPropertyNamed(const std::string& name) const;
    void forceUpdateOnAllProperties();

    // At every activation of the application (the service observes it itself).
    void updateServiceFromNewSession();
    // The timed update: every property whose time has come.
    void updateService();
    double getTimeUntilNextUpdate() const;
    bool isTimedUpdatePlanned() const { return static_cast<bool>(timedUpdate_); }
    // The names registered, in registration order.
    std::vector<std::string> registeredNames() const;
    int runningRequests() const { return static_cast<int>(requests_.size()); }

    CVCPS(CVCPSPersistenceDelegate* persistenceDelegate);

  private:
    struct Request {
        int serial = 0;
        std::vector<std::string> names;
        Ref<HttpConnection> connection;
        Ref<Timer> timeOut;
        std::string data;
        std::string encoding;
    };
    void addProperty(Ref<CVCPSProperty> property);
    void planTimedUpdate();
    void cancelTimedUpdate();
    void startRequest(const std::vector<std::string>& names);
    void requestFinished(int serial);
    void requestFailed(int serial, const std::string& why);
    void receivedUpdate(const std::vector<std::string>& names, Dictionary* answer);
    void failedToUpdate(const std::vector<std::string>& names);
    void generateSaveData();
    void save();
    Request* findRequest(int serial);
    // Whether `serial` is the newest request that asked for `name`.
    bool isNewestFor(const std::string& name, int serial) const;

    std::vector<Ref<CVCPSProperty>> propertiesOrderedByUpdateNeed_;
    std::map<std::string, Ref<CVCPSProperty>> properties_;
    std::vector<std::string> registrationOrder_;
    Ref<Dictionary> propertiesSavedData_;
    CVCPSPersistenceDelegate* persistenceDelegate_;
    Ref<Timer> timedUpdate_;
    std::vector<Request> requests_;
    int nextSerial_ = 1;
    // The serial of the newest request that asked for each name.
    std::map<std::string, int> newestRequestFor_;
};

} // namespace pello
