#pragma once
// The gameplay world's scene-graph node class; it adds nothing to CCNode. Value tracks derive
// from it so that the world can treat them like its other objects.
#include "orrery/nodes/CCNode.h"

namespace pello {

class GameObject : public CCNode {};

} // namespace pello
