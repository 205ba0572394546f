#include "game/menus/host/MenuBackground.h"

#include "game/gameplay/parallax/Parallax.h"
#include "game/shell/Utils.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/support/CCArray.h"

namespace pello {

namespace {
Ref<MenuBackground> parallaxFromFile(const std::string& fileName);

MenuBackground::Maker& maker() {
    static MenuBackground::Maker current = &parallaxFromFile;
    return current;
}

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
    void cutToTheRightOfScreenX(float) override {}

  private:
    Ref<CCNode> root_;
    Ref<CCLayerGradient> sky_;
    CGPoint position_ = CGPointZero;
};

// The menu parallax of the parallax backgrounds.
class ParallaxBackground : public MenuBackground {
  public:
    explicit ParallaxBackground(Ref<Parallax> parallax) : parallax_(std::move(parallax)) {
        parallax_->setIsRightParallax(false);
        parallax_->setZoomPoint(CGPointZero);
        parallax_->setSimulatedScale(1.0f);
    }
    CCNode* node() const override { return parallax_.get(); }
    void setSimulatedPosition(CGPoint position) override { parallax_->setSimulatedPosition(position); }
    CGPoint simulatedPosition() const override { return parallax_->simulatedPosition(); }
    void cutToTheRightOfScreenX(float x) override { parallax_->cutToTheRightOfScreenX(x); }

  private:
    Ref<Parallax> parallax_;
};

Ref<MenuBackground> parallaxFromFile(const std::string& fileName) {
    Ref<Parallax> parallax = Parallax::parallaxFromFile(fileName);
    if (!parallax || !parallax->children() || parallax->children()->count() == 0) return nullptr;
    return makeRef<ParallaxBackground>(parallax);
}
} // namespace

Ref<MenuBackground> MenuBackground::backgroundFromFile(const std::string& fileName) {
    if (maker())
        if (Ref<MenuBackground> made = maker()(fileName)) return made;
    return makeRef<SkyBackground>();
}

void MenuBackground::setMaker(Maker replacement) {
    maker() = replacement;
}

} // namespace pello
