#pragma once
// The rewarded-video chooser's two interfaces: a provider (one per ad network) and what the
// providers and the chooser need of the free-coins module.
#include "coins/CloudProperties.h"

#include <string>

namespace pello {

class AdDelegateProtocol {
  public:
    virtual ~AdDelegateProtocol() = default;
    virtual void handleCloseWithRewardFromAdProvider(const std::string& providerName) = 0;
    virtual void handleCloseWithoutReward() = 0;
    virtual void adsAreAvailable() = 0;
    virtual Object* getRootViewController() = 0;
    virtual CloudProperties* getCloudPropertyService() = 0;
};

class ADProviderProtocol : public Object {
  public:
    virtual bool isAdAvailable() = 0;
    virtual void displayAd() = 0;
    virtual int getPriority() const = 0;
    virtual std::string getName() const = 0;
    // Registers the priority property on the module's cloud service and takes its value.
    virtual void start() = 0;
};

} // namespace pello
