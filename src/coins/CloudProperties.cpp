/*
 * Offers cloud-set properties through one interface with two implementations. One forwards to the
 * CVCPS service and relays its update notification; the other resolves values itself from
 * defaults, saved data and answers handed to it. Both load and save through a persistence object
 * they do not own, which must outlive them or be null. Names are registered first, then read, and
 * observers are told after an update.
 */
#include "coins/CloudProperties.h"

#include "cvutils/CVCPS.h"

#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/storage/PropertyList.h"

#include <vector>

namespace pello {

namespace {
// Empty until a test installs a factory, and an empty function tests false in make().
CloudProperties::Factory& testFactory() {
    static CloudProperties::Factory made;
    return made;
}

// The maker's service behind the interface: its answers reach the observers.
class MakerCloudProperties : public CloudProperties, public CVCPSPersistenceDelegate {
  public:
    // persistence_ is set before the service is created, so a load request made during creation
    // can already be forwarded.
    explicit MakerCloudProperties(CloudPropertiesPersistence* persistence) : persistence_(persistence) {
        service_ = CVCPS::create(this);
        NotificationCenter::defaultCenter()->addObserver(
            this, CVCPSUpdateNotification, [this](const Notification&) { tellObservers(); }, service_.get());
    }
    // The notification callback captures a bare this, so it has to be removed before the object
    // goes.
    ~MakerCloudProperties() override { NotificationCenter::defaultCenter()->removeObserver(this); }

    void registerProperty(const std::string& name, const Value& defaultValue, int policy,
                          CVCPSValueRule rule) override {
        service_->registerForUpdatingPropertyWithName(name, defaultValue, policy, rule);
    }
    Value valueForProperty(const std::string& name) const override {
        return service_->getValueForPropertyNamed(name);
    }

    // Swaps the service argument for this object, as the persistence knows just the interface.
    // Without a persistence nothing is loaded and saves are dropped.
    Ref<Dictionary> loadDataForThisService(CVCPS*) override {
        return persistence_ ? persistence_->loadDataForThisService(this) : Ref<Dictionary>();
    }
    void saveData(Dictionary* data, CVCPS*) override {
        if (persistence_) persistence_->saveDataForThisService(data, this);
    }

  private:
    CloudPropertiesPersistence* persistence_;
    Ref<CVCPS> service_;
};

// Registered defaults, overlaid by the saved values and then by every answer taken.
class LocalCloudProperties : public CloudProperties {
  public:
    explicit LocalCloudProperties(CloudPropertiesPersistence* persistence) : persistence_(persistence) {
        if (persistence_) saved_ = persistence_->loadDataForThisService(this);
    }

    // Policy and rule are ignored here. Registering a name again replaces its default and leaves
    // saved and answered values alone.
    void registerProperty(const std::string& name, const Value& defaultValue, int, CVCPSValueRule) override {
        if (name.empty()) {
            logLine(LogLevel::Warning, "CloudProperties: a property without a name is not registered");
            return;
        }
        defaults_->set(name, defaultValue);
    }

    // An unregistered name gives nil even if a saved value exists. Otherwise an answer wins over a
    // saved value, and that over the default: default true with saved false reads false, until an
    // answer of true arrives.
    Value valueForProperty(const std::string& name) const override {
        if (!defaults_->contains(name)) return Value();
        if (values_->contains(name)) return values_->valueForKey(name);
        if (saved_ && saved_->contains(name) && !saved_->valueForKey(name).isNil())
            return saved_->valueForKey(name);
        return defaults_->valueForKey(name);
    }

    // Answers may be partial: names they leave out keep their values, and unregistered names are
    // skipped, so registration must come first.
    void takeAnswer(Dictionary* answer) override {
        if (!answer) return;
        for (const auto& [name, value] : *answer) {
            if (!defaults_->contains(name)) continue;
            // Kept with the progress: a value the savegame cannot hold is refused here.
            if (std::string why = PropertyList::unstorable(value); !why.empty()) {
                logLine(LogLevel::Warning, "CloudProperties: the value of \"%s\" is %s; ignored",
                        name.c_str(), why.c_str());
                continue;
            }
            values_->set(name, value);
        }
        // Names that have just a default are left out, so a changed default still takes effect
        // later. With A, B and C registered, B saved and A answered, A and B are kept.
        Ref<Dictionary> kept = Dictionary::create();
        for (const std::string& name : defaults_->keys())
            if (values_->contains(name) || (saved_ && saved_->contains(name)))
                kept->set(name, valueForProperty(name));
        // Replaced after the loop, because valueForProperty still reads the old saved values while
        // the new set is built.
        saved_ = kept;
        if (persistence_) persistence_->saveDataForThisService(kept.get(), this);
        // Told last, so that observers read the new values after they were handed over for saving.
        tellObservers();
    }

  private:
    CloudPropertiesPersistence* persistence_;
    Ref<Dictionary> saved_;
    Ref<Dictionary> defaults_ = Dictionary::create();
    Ref<Dictionary> values_ = Dictionary::create();
};
} // namespace

Ref<CloudProperties> CloudProperties::make(CloudPropertiesPersistence* persistence) {
    if (testFactory()) return testFactory()(persistence);
    return makeRef<MakerCloudProperties>(persistence);
}

Ref<CloudProperties> CloudProperties::makeLocal(CloudPropertiesPersistence* persistence) {
    return makeRef<LocalCloudProperties>(persistence);
}

// Passing an empty factory brings back the maker's service for later make() calls.
void CloudProperties::setFactoryForTesting(Factory factory) {
    testFactory() = std::move(factory);
}

void CloudProperties::takeAnswer(Dictionary*) {
    logLine(LogLevel::Warning, "CloudProperties: the maker's service takes its answers from the server only");
}

// The owner serves as a key for removal and is not held, so it must remove its observers before
// what they capture goes away.
void CloudProperties::addUpdateObserver(const void* owner, std::function<void()> observer) {
    observers_.emplace(owner, std::move(observer));
}

void CloudProperties::removeUpdateObservers(const void* owner) {
    observers_.erase(owner);
}

void CloudProperties::tellObservers() {
    // A copy: an observer may add or remove others.
    std::vector<std::function<void()>> called;
    for (const auto& entry : observers_)
        called.push_back(entry.second);
    // An observer may drop the last outside reference to this object; the extra one keeps it alive
    // until the round is over.
    Ref<Object> keep(this);
    for (const auto& observer : called)
        observer();
}

} // namespace pello
