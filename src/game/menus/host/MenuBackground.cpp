/*
 * Picks the backdrop for the menus: the parallax scene built from the named layout file, or a
 * plain vertical gradient one window in size when that scene cannot be made. Callers hold either
 * one through the same interface.
 */
#include "game/menus/host/MenuBackground.h"

#include "game/menus/host/ParallaxMenuBackground.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/nodes/CCLayerGradient.h"

namespace pello {

namespace {
// A sky two windows tall that scrolls with the simulated position.
class SkyBackground : public MenuBackground {
  public:
    SkyBackground() {
        CGSize win = Utils::winSize();
        root_ = CCNode::node();
        sky_ = CCLayerGradient::layerWithColor(ccc4(0x4F, 0xB7, 0xF0, 255), ccc4(0xB8, 0xEC, 0xFF, 255));
        sky_->setContentSize(CGSizeMake(win.width, win.height));
        root_->addChild(sky_.get());
    }
    CCNode* node() const override { return root_.get(); }
    void setSimulatedPosition(CGPoint position) override { position_ = position; }
    CGPoint simulatedPosition() const override { return position_; }
    // The gradient is exactly as wide as the window, so there is nothing past the right edge to
    // cut.
    void cutToTheRightOfScreenX(float) override {}

  private:
    Ref<CCNode> root_;
    Ref<CCLayerGradient> sky_;
    CGPoint position_ = CGPointZero;
};
} // namespace

Ref<MenuBackground> MenuBackground::backgroundFromFile(const std::string& fileName) {
    // A null result from make is what selects the sky.
    if (Ref<MenuBackground> made = ParallaxMenuBackground::make(fileName)) return made;
    return makeRef<SkyBackground>();
}

} // namespace pello
