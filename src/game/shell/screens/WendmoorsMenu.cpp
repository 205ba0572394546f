/*
 * Pairs a screen's layer with a scene of its own: the layer is made from its class name, added to
 * a new scene, and parentScene finds that scene again through the layer's parent.
 */
#include "game/shell/screens/WendmoorsMenu.h"

#include "foundation/ClassRegistry.h"
#include "foundation/Log.h"
#include "orrery/nodes/CCScene.h"

namespace pello {

// Null for a name that makes no object, and for an object that is not a screen; only the second is
// logged here.
Ref<WendmoorsMenu> WendmoorsMenu::sceneWithLayerNamed(const std::string& className) {
    Ref<Object> made = ClassRegistry::shared().create(className);
    if (!made) return nullptr;
    Ref<WendmoorsMenu> layer = made.cast<WendmoorsMenu>();
    if (!layer) {
        logLine(LogLevel::Warning, "WendmoorsMenu: class %s is not a screen", className.c_str());
        return nullptr;
    }
    placeInNewScene(layer.get());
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
