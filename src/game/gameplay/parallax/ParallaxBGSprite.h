#pragma once
// A parallax scene's background picture: opaque, so it is drawn without blending.
#include "game/gameplay/parallax/ParallaxSprite.h"

namespace pello {

class ParallaxBGSprite : public ParallaxSprite {
  public:
    static Ref<ParallaxBGSprite> spriteWithFile(const std::string& path) {
        return withFile<ParallaxBGSprite>(path);
    }
    void draw() override;
};

} // namespace pello
