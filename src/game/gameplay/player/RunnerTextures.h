#pragma once
// The texture of an image resource for the runner's animations; the placeholder texture when the
// resource is not declared or names no image, so that an animation always has a texture.
#include <string>

class CCTexture2D;

namespace pello {

CCTexture2D* runnerTextureForResource(const std::string& name);

} // namespace pello
