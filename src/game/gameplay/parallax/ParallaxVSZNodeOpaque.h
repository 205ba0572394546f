#pragma once
// A mesh tile whose picture has no transparent part: drawn without blending.
#include "game/gameplay/parallax/ParallaxVSZNode.h"

namespace pello {

class ParallaxVSZNodeOpaque : public ParallaxVSZNode {
  public:
    static Ref<ParallaxVSZNodeOpaque>
    parallaxVSZNodeWithVSZPreprocessing(VSZParallaxPreProcessing* preprocessing) {
        return withPreprocessing<ParallaxVSZNodeOpaque>(preprocessing);
    }
    void draw() override;

  private:
    friend class ParallaxVSZNode;
    ParallaxVSZNodeOpaque() = default;
};

} // namespace pello
