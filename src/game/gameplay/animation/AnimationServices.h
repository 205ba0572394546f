#pragma once
// Installs what the animation module offers the shell (the cache behind the shell's
// AnimationCacheInterface). Called once by main and by test support before the shell loads
// animations.
namespace pello {

void registerAnimationServices();

} // namespace pello
