#pragma once
// The gameplay world's scene-graph node class; it adds nothing to CCNode. Value tracks derive
// from it so that the world can treat them like its other objects.
#include "orrery/CCNode.h"

class GameObject : public CCNode {};
