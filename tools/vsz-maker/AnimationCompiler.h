#pragma once
// Samples an animation source at every frame into a vector-animation layout: one object per
// drawing slot, one key per frame. A slot draws the part that the frame's order puts there, so
// parts can change places; a hidden part draws no triangles; each picture's coordinates and
// triangles are stored once, and identical position windows are shared.
#include "AnimationSource.h"
#include "game/gameplay/animation/VSZLayout.h"

#include <string>

namespace vszmaker {

bool compileAnimation(const AnimationSource& source, pello::vsz_layout& out, std::string& error);

// Value of an ease curve at t in [0, 1].
double ease(const std::string& name, double t);

} // namespace vszmaker
