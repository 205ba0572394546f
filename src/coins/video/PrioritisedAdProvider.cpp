#include "coins/video/PrioritisedAdProvider.h"

#include "coins/CoinsCloudProperties.h"

namespace pello {

PrioritisedAdProvider::PrioritisedAdProvider(AdDelegateProtocol* delegate, int defaultPriority,
                                             std::string property)
    : delegate_(delegate), priority_(defaultPriority), property_(std::move(property)) {}

PrioritisedAdProvider::~PrioritisedAdProvider() {
    if (CloudProperties* service = observed_.get()) service->removeUpdateObservers(this);
}

void PrioritisedAdProvider::start() {
    CloudProperties* service = delegate_ ? delegate_->getCloudPropertyService() : nullptr;
    if (!service) return;
    service->registerProperty(property_, Value(priority_), 0,
                              CoinsCloudProperties::ruleFor(property_, nullptr));
    readPriority();
    if (observed_.get() == service) return;
    observed_.reset(service);
    // Every answer of the service moves the priority at once.
    service->addUpdateObserver(this, [this] {
        readPriority();
        priorityUpdated();
    });
}

void PrioritisedAdProvider::readPriority() {
    CloudProperties* service = delegate_ ? delegate_->getCloudPropertyService() : nullptr;
    if (!service) return;
    Value value = service->valueForProperty(property_);
    if (!value.isNil()) priority_ = value.intValue(priority_);
}

} // namespace pello
