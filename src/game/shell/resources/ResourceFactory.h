#pragma once
// A group whose members are declared inside its own declaration ("resources" is a dictionary of
// declarations) and load in the order of their "index".
#include "game/shell/resources/ResourceGroup.h"

namespace pello {

class ResourceFactory : public ResourceGroup {
  public:
    // Declares the members with the registry at once, so that they exist when every resource
    // reads its parameters.
    void initWithResourceInfo(ResourceInfo* info) override;
    void readParameters() override;
    const char* kindName() const override { return "ResourceFactory"; }
};

} // namespace pello
