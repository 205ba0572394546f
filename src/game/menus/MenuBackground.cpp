/*
 * Supplies menu backgrounds through a replaceable maker, with a plain gradient sky as the
 * fallback. The maker lives in one static slot shared by setMaker and backgroundFromFile, so a
 * replacement affects only backgrounds requested after it.
 */
#include "game/menus/MenuBackground.h"

#include "game/shell/Utils.h"
#include "orrery/nodes/CCLayerGradient.h"

namespace pello {

namespace {
// Returned by reference so that setMaker can assign to the slot.
MenuBackground::Maker& maker() {
    static MenuBackground::Maker current = nullptr;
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
    // The pointer is borrowed: root_ holds the node for the background's lifetime.
    CCNode* node() const override { return root_.get(); }
    void setSimulatedPosition(CGPoint position) override { position_ = position; }
    CGPoint simulatedPosition() const override { return position_; }
    void cutToTheRightOfScreenX(float) override {}

  private:
    Ref<CCNode> root_;
    Ref<CCLayerGradient> sky_;
    CGPoint position_ = CGPointZero;
};
} // namespace

// The sky also stands in when the maker returns null, and it ignores the file name.
Ref<MenuBackground> MenuBackground::backgroundFromFile(const std::string& fileName) {
    if (maker())
        if (Ref<MenuBackground> made = maker()(fileName)) return made;
    return makeRef<SkyBackground>();
}

void MenuBackground::setMaker(Maker replacement) {
    maker() = replacement;
}

} // namespace pello
