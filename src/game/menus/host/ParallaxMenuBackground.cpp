#include "game/menus/host/ParallaxMenuBackground.h"

#include "orrery/support/CCArray.h"

namespace pello {

Ref<MenuBackground> ParallaxMenuBackground::make(const std::string& fileName) {
    Ref<Parallax> scene = Parallax::parallaxFromFile(fileName);
    // A description that gave nothing leaves the menus their plain sky.
    if (!scene || !scene->children() || scene->children()->count() == 0) return nullptr;
    Ref<ParallaxMenuBackground> made = makeRef<ParallaxMenuBackground>();
    made->scene_ = scene;
    made->cutToTheRightOfScreenX(made->cutX_);
    return made;
}

void ParallaxMenuBackground::setSimulatedPosition(CGPoint position) {
    scene_->setSimulatedPosition(position);
    // The tiles follow the position at once (the menus move it only now and then), cut where the
    // host last asked.
    cutToTheRightOfScreenX(cutX_);
}

void ParallaxMenuBackground::cutToTheRightOfScreenX(float x) {
    cutX_ = x;
    scene_->update(0);
    scene_->cutToTheRightOfScreenX(x);
}

} // namespace pello
