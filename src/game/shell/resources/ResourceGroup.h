#pragma once
// The resources named in "resources", loaded one member step per call and unloaded all at once.
// Wanting a group wants every member. When a new reading of the parameters changes the members
// (a same-named declaration replaced one), a wanted group moves its requests from the old members
// to the new ones, so that counts stay matched.
#include "game/shell/resources/Resource.h"

#include <vector>

namespace pello {

class ResourceGroup : public Resource {
  public:
    void readParameters() override;
    bool load() override;
    void unload() override;
    void incRefCount() override;
    void decRefCount() override;
    int estimateResourceCount() const override;
    int loadedPortion() const override;
    void dump(int level) const override;
    const char* kindName() const override { return "ResourceGroup"; }

    const std::vector<Ref<Resource>>& resources() const { return resources_; }
    int groupLoadState() const { return groupLoadState_; }
    int currentResourceIndex() const { return currentResourceIndex_; }

  protected:
    // Replaces the members, moving this group's requests from the old list to the new one.
    void setMembers(std::vector<Ref<Resource>> members);

    // Whether `target` is a member of this group or of any group inside it.
    bool reaches(const Resource* target) const;

    // Declarations can make a group reach itself through its members: every walk over the members
    // passes a group once, and a cycle is logged and cut there.
    bool enter() const;
    void leave() const { visiting_ = false; }

  private:
    std::vector<Ref<Resource>> resources_;
    mutable bool visiting_ = false;
    int groupLoadState_ = 0;
    int currentResourceIndex_ = 0;
};

} // namespace pello
