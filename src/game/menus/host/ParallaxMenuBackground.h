#pragma once
// The menu host's background from the parallax module: a parallax scene of the layout file, moved
// by the host's simulated position and cut at the window's right edge.
#include "game/gameplay/parallax/Parallax.h"
#include "game/menus/host/MenuBackground.h"

#include <limits>

namespace pello {

class ParallaxMenuBackground : public MenuBackground {
  public:
    // The scene MenuBackground::backgroundFromFile answers; nothing when the file gives neither
    // layers nor a background.
    static Ref<MenuBackground> make(const std::string& fileName);

    CCNode* node() const override { return scene_.get(); }
    void setSimulatedPosition(CGPoint position) override;
    CGPoint simulatedPosition() const override { return scene_->simulatedPosition(); }
    void cutToTheRightOfScreenX(float x) override;

  private:
    Ref<Parallax> scene_;
    // Until the host cuts it, the scene shows whole.
    float cutX_ = std::numeric_limits<float>::max();
};

} // namespace pello
