#pragma once
// The declaration of one resource, immutable once made: the kind's class name, the resource's
// name, the file base name and a copy of the whole declaration dictionary.
#include "foundation/objects/Dictionary.h"

#include <string>

namespace pello {

class ResourceInfo : public Object {
  public:
    // initWithType:Name:andParameters: — "realName" is taken from the parameters, else the name.
    static Ref<ResourceInfo> create(const std::string& type, const std::string& name,
                                    const Dictionary* parameters);

    const std::string& type() const { return type_; }
    const std::string& name() const { return name_; }
    const std::string& realName() const { return realName_; }
    // Never null: an absent declaration reads as an empty dictionary.
    Dictionary* parameters() const { return parameters_.get(); }

  private:
    std::string type_;
    std::string name_;
    std::string realName_;
    Ref<Dictionary> parameters_;
};

} // namespace pello
