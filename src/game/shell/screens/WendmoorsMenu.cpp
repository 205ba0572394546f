#include "game/shell/screens/WendmoorsMenu.h"

#include "orrery/nodes/CCScene.h"

namespace pello {

Ref<WendmoorsMenu> WendmoorsMenu::sceneWithLayer(Ref<WendmoorsMenu> layer) {
    if (layer && !layer->parent()) placeInNewScene(layer.get());
    return layer;
}

void WendmoorsMenu::placeInNewScene(WendmoorsMenu* layer) {
    Ref<CCScene> scene = CCScene::node();
    scene->addChild(layer);
}

CCScene* WendmoorsMenu::parentScene() const {
    return dynamic_cast<CCScene*>(parent());
}

} // namespace pello
