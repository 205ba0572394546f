#pragma once
// A lift's riding art: the nodes that move with the lift, each at its height above the lift's top.
// A list of its own so that the run can keep the lists of lifts that left for the next lifts
// (TowerParts): each new one would otherwise cost an allocation in the middle of the run.
#include "foundation/objects/Ref.h"
#include "orrery/nodes/CCNode.h"

#include <vector>

namespace pello {

struct RidingNode {
    Ref<CCNode> visual;
    float offset;
};

using RidingList = std::vector<RidingNode>;

} // namespace pello
