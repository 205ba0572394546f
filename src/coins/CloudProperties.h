#pragma once
// What the free-coins module, its ad providers and the analytics front need of a cloud property
// service: registering a property with its default and value rule, reading its value, and hearing
// of every answer. The game's is the maker's service (CVCPS, asked at every activation); values
// saved by the persistence delegate serve until the first answer of the process.
#include "cvutils/ServiceAnswers.h"
#include "foundation/objects/Dictionary.h"

#include <functional>
#include <map>
#include <string>

namespace pello {

class CloudProperties;

class CloudPropertiesPersistence {
  public:
    virtual ~CloudPropertiesPersistence() = default;
    virtual Ref<Dictionary> loadDataForThisService(CloudProperties* service) = 0;
    virtual void saveDataForThisService(Dictionary* data, CloudProperties* service) = 0;
};

class CloudProperties : public Object {
  public:
    using Factory = std::function<Ref<CloudProperties>(CloudPropertiesPersistence* persistence)>;

    // The game's service (the maker's), or what a test installed. `persistence` is not held: the
    // module and the analytics front outlive their services.
    static Ref<CloudProperties> make(CloudPropertiesPersistence* persistence);
    // A service that only answers what `takeAnswer` gives it (tests).
    static Ref<CloudProperties> makeLocal(CloudPropertiesPersistence* persistence);
    static void setFactoryForTesting(Factory factory);

    virtual void registerProperty(const std::string& name, const Value& defaultValue, int policy,
                                  CVCPSValueRule rule = CVCPSValueRule::any()) = 0;
    // The value received or saved, else the default; nil for a name never registered.
    virtual Value valueForProperty(const std::string& name) const = 0;
    // A local service takes a server's answer as the maker's service would (kept, saved, told).
    virtual void takeAnswer(Dictionary* answer);

    // Called after every answer (the service's "CVCPSUpdateNotification"); `owner` removes them.
    void addUpdateObserver(const void* owner, std::function<void()> observer);
    void removeUpdateObservers(const void* owner);

  protected:
    void tellObservers();

  private:
    std::multimap<const void*, std::function<void()>> observers_;
};

} // namespace pello
