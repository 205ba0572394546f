/*
 * Registers the nested declarations as ordinary resources while the factory itself is being made,
 * then collects them by name as its members once parameters are read.
 */
#include "game/shell/resources/ResourceFactory.h"

#include "game/shell/resources/ResourceManager.h"

#include <algorithm>

namespace pello {

void ResourceFactory::initWithResourceInfo(ResourceInfo* info) {
    ResourceGroup::initWithResourceInfo(info);
    if (Dictionary* members = parameters()->dictionaryForKey("resources"))
        ResourceManager::sharedResourceManager()->createResourcesFromDictionary(members);
}

void ResourceFactory::readParameters() {
    std::vector<Ref<Resource>> members;
    if (Dictionary* declarations = parameters()->dictionaryForKey("resources")) {
        for (const auto& [memberName, declaration] : *declarations) {
            Resource* member = ResourceManager::sharedResourceManager()->getResource(memberName);
            // A nested declaration may bear the factory's own name; the lookup then answers the
            // factory, which must not become its own member.
            if (member && member != this) members.emplace_back(member);
        }
    }
    // Stable, so that equal indices keep the declaration order.
    std::stable_sort(members.begin(), members.end(), [](const Ref<Resource>& a, const Ref<Resource>& b) {
        return a->parameters()->intForKey("index") < b->parameters()->intForKey("index");
    });
    // The order of this list is the order in which ResourceGroup::load steps the members.
    setMembers(std::move(members));
}

} // namespace pello
