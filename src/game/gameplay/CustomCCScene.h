#pragma once
// The scene that holds a run's game layer.
#include "orrery/nodes/CCScene.h"

namespace pello {

class CustomCCScene : public CCScene {};

} // namespace pello
