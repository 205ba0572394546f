#pragma once
// The container of everything a run shows.
#include "orrery/nodes/CCNode.h"

namespace pello {

class WorldNode : public CCNode {};

} // namespace pello
