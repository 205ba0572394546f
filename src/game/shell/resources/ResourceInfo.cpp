#include "game/shell/resources/ResourceInfo.h"

namespace pello {

Ref<ResourceInfo> ResourceInfo::create(const std::string& type, const std::string& name,
                                       const Dictionary* parameters) {
    Ref<ResourceInfo> info = makeRef<ResourceInfo>();
    info->type_ = type;
    info->name_ = name;
    // A deep copy: the declaration may come from a level dictionary that its owner changes later.
    info->parameters_ =
        parameters ? Value(const_cast<Dictionary*>(parameters)).deepCopy().dictionary() : nullptr;
    if (!info->parameters_) info->parameters_ = Dictionary::create();
    const Value& realName = info->parameters_->valueForKey("realName");
    info->realName_ = realName.string() ? *realName.string() : name;
    return info;
}

} // namespace pello
