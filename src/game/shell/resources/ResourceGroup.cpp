/*
 * Keeps a list of member resources and spreads requests, releases, loading and unloading over
 * them. readParameters resolves the names and setMembers installs the list, after which a request
 * on the group is repeated on each member and load steps them one after another. Members may be
 * shared between groups, so their own counts decide whether they stay loaded. Walks that call into
 * members are bracketed by enter and leave.
 */
#include "game/shell/resources/ResourceGroup.h"

#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "game/shell/resources/ResourceManager.h"

#include <algorithm>

namespace pello {

// Sets the flag that leave clears. Each successful enter needs its leave on every path out, or
// later walks would take the group for a cycle and skip its members.
bool ResourceGroup::enter() const {
    if (visiting_) {
        logLine(LogLevel::Warning, "Resource %s: the group contains itself; the cycle is cut",
                name().c_str());
        return false;
    }
    visiting_ = true;
    return true;
}

void ResourceGroup::readParameters() {
    std::vector<Ref<Resource>> members;
    if (Array* names = parameters()->arrayForKey("resources")) {
        for (const Value& entry : *names) {
            const std::string* text = entry.string();
            if (!text) continue;
            // Names without a declaration are skipped.
            Resource* member = ResourceManager::sharedResourceManager()->getResource(*text);
            // setMembers tests a candidate by the members it already holds, which does not catch
            // the group itself being listed for the first time, so that case is dropped here.
            if (member == this) {
                logLine(LogLevel::Warning, "Resource %s: the group lists itself; skipped", name().c_str());
                continue;
            }
            if (member) members.emplace_back(member);
        }
    }
    setMembers(std::move(members));
}

// Searches with a worklist instead of recursion and remembers the groups seen, so it ends even
// when groups form a cycle or share members. It does not touch the visiting flag and can run
// during another walk.
bool ResourceGroup::reaches(const Resource* target) const {
    std::vector<const ResourceGroup*> pending = {this};
    std::vector<const ResourceGroup*> seen;
    while (!pending.empty()) {
        const ResourceGroup* group = pending.back();
        pending.pop_back();
        if (std::find(seen.begin(), seen.end(), group) != seen.end()) continue;
        seen.push_back(group);
        for (const Ref<Resource>& member : group->resources_) {
            if (member.get() == target) return true;
            if (auto* inner = dynamic_cast<const ResourceGroup*>(member.get())) pending.push_back(inner);
        }
    }
    return false;
}

void ResourceGroup::setMembers(std::vector<Ref<Resource>> members) {
    // A member that already contains this group would make it contain itself (and hold itself).
    std::erase_if(members, [this](const Ref<Resource>& member) {
        auto* inner = dynamic_cast<const ResourceGroup*>(member.get());
        if (!inner || !inner->reaches(this)) return false;
        logLine(LogLevel::Warning, "Resource %s: member %s would contain the group itself; skipped",
                name().c_str(), member->name().c_str());
        return true;
    });
    std::vector<Ref<Resource>> old = std::move(resources_);
    resources_ = std::move(members);
    // Loading starts over with the new list, as the old index means nothing in it.
    groupLoadState_ = 0;
    currentResourceIndex_ = 0;
    // The members owe this group one request for each of its own. With a count of 2 and a change
    // from A, B to B, C, C gets two requests, A gets two releases and B is left alone.
    int count = refCount();
    if (count <= 0) return;
    auto contains = [](const std::vector<Ref<Resource>>& list, Resource* resource) {
        return std::find(list.begin(), list.end(), Ref<Resource>(resource)) != list.end();
    };
    // New members are counted before old ones are released, so that a member kept under another
    // declaration never passes through 0.
    bool needsLoading = false;
    for (const Ref<Resource>& member : resources_) {
        if (contains(old, member)) continue;
        for (int i = 0; i < count; ++i)
            member->incRefCount();
        needsLoading = needsLoading || member->loadState() == LoadPending;
    }
    for (const Ref<Resource>& member : old) {
        if (contains(resources_, member)) continue;
        for (int i = 0; i < count; ++i)
            member->decRefCount();
        // Replaced and no longer wanted: unloaded now, as nothing will step it again.
        if (member->refCount() == 0)
            while (!member->processStateChange()) {
            }
    }
    // A loaded group with a member still to load must be stepped again.
    if (needsLoading && loadState() == Loaded) changeToState(LoadPending);
}

void ResourceGroup::incRefCount() {
    Resource::incRefCount();
    if (!enter()) return;
    for (const Ref<Resource>& member : resources_)
        member->incRefCount();
    leave();
}

void ResourceGroup::decRefCount() {
    // An unmatched release is refused by the base; it must not reach the members either.
    if (refCount() <= 0) {
        Resource::decRefCount();
        return;
    }
    Resource::decRefCount();
    if (!enter()) return;
    for (const Ref<Resource>& member : resources_)
        member->decRefCount();
    leave();
}

// The first call only marks the start; each later call steps one member and moves on when it
// rests. Two members that load in one step take three calls: start, first member, second member
// with the answer true. An empty group is done on the second call.
bool ResourceGroup::load() {
    if (groupLoadState_ == 0) {
        groupLoadState_ = 1;
        currentResourceIndex_ = 0;
        return false;
    }
    if (currentResourceIndex_ == 0 && resources_.empty()) {
        groupLoadState_ = 2;
        changeToState(Loaded);
        return true;
    }
    if (currentResourceIndex_ < static_cast<int>(resources_.size())) {
        // Reached again through a cycle, the group answers true, so that the walk already under
        // way does not wait for itself.
        if (!enter()) return true;
        bool rests = resources_[currentResourceIndex_]->processStateChange();
        leave();
        if (!rests) return false;
    }
    ++currentResourceIndex_;
    if (currentResourceIndex_ < static_cast<int>(resources_.size())) return false;
    groupLoadState_ = 2;
    changeToState(Loaded);
    return true;
}

void ResourceGroup::unload() {
    if (enter()) {
        // A member that another group still wants has a count above 0 and is not pending unload,
        // so this step leaves it loaded.
        for (const Ref<Resource>& member : resources_)
            while (!member->processStateChange()) {
            }
        leave();
    }
    groupLoadState_ = 0;
    changeToState(Unloaded);
}

// Counts the group itself as 1 besides its members: three plain members give 4. A member shared by
// two groups is counted in both.
int ResourceGroup::estimateResourceCount() const {
    int total = 1;
    if (!enter()) return total;
    for (const Ref<Resource>& member : resources_)
        total += member->estimateResourceCount();
    leave();
    return total;
}

int ResourceGroup::loadedPortion() const {
    // The group's own unit counts from the first load call on, so a finished group of three plain
    // members reaches the 4 of its estimate.
    int total = groupLoadState_ == 1 || groupLoadState_ == 2 ? 1 : 0;
    if (!enter()) return total;
    for (const Ref<Resource>& member : resources_)
        total += member->loadedPortion();
    leave();
    return total;
}

void ResourceGroup::dump(int level) const {
    Resource::dump(level);
    if (!enter()) return;
    for (const Ref<Resource>& member : resources_)
        member->dump(level + 1);
    leave();
}

} // namespace pello
