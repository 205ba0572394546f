#pragma once
// The base of the ad networks' providers: the priority, its cloud property and its updates.
#include "coins/video/AdProvider.h"
#include "foundation/objects/WeakRef.h"

#include <string>

namespace pello {

class PrioritisedAdProvider : public ADProviderProtocol {
  public:
    ~PrioritisedAdProvider() override;
    int getPriority() const override { return priority_; }
    void start() override;

  protected:
    PrioritisedAdProvider(AdDelegateProtocol* delegate, int defaultPriority, std::string property);
    // Called once the priority follows a new cloud value.
    virtual void priorityUpdated() {}
    void readPriority();

    AdDelegateProtocol* delegate_; // the module: it lives for the process
    int priority_;
    std::string property_;
    WeakRef<CloudProperties> observed_;
};

} // namespace pello
