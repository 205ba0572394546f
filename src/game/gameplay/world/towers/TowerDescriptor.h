/*
 * Groups the three descriptors that make up one tower design and keeps them alive together.
 * Tower's layout code reads them and passes over the front or the lift top when the descriptors it
 * needs are null.
 */
#pragma once
// One tower design of a theme: its terminator (edge column), area (body) and platform (lift top).
#include "game/gameplay/world/towers/AreaDescriptor.h"
#include "game/gameplay/world/towers/PlatformDescriptor.h"

namespace pello {

class TowerDescriptor : public Object {
  public:
    static Ref<TowerDescriptor> create(VisualDescriptor* terminator, AreaDescriptor* area,
                                       PlatformDescriptor* platform) {
        Ref<TowerDescriptor> made = makeRef<TowerDescriptor>();
        made->initWithTerminatorDesc(terminator, area, platform);
        return made;
    }
    // Any of the three may be null, and a second call replaces the earlier set. The Refs hold the
    // descriptors for as long as this object lives.
    void initWithTerminatorDesc(VisualDescriptor* terminator, AreaDescriptor* area,
                                PlatformDescriptor* platform) {
        terminatorDesc_ = terminator;
        areaDesc_ = area;
        platformDesc_ = platform;
    }

    // The accessors lend plain pointers; a caller that outlives this descriptor needs its own Ref.
    VisualDescriptor* terminatorDesc() const { return terminatorDesc_.get(); }
    AreaDescriptor* areaDesc() const { return areaDesc_.get(); }
    PlatformDescriptor* platformDesc() const { return platformDesc_.get(); }

  private:
    Ref<VisualDescriptor> terminatorDesc_;
    Ref<AreaDescriptor> areaDesc_;
    Ref<PlatformDescriptor> platformDesc_;
};

} // namespace pello
