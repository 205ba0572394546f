#pragma once
// The base of every screen of the game: a layer alone in a scene of its own. The menu manager
// calls prepareDestruction on a screen just before it drops it.
#include "orrery/nodes/CCLayer.h"

#include <string>

class CCScene;

namespace pello {

class WendmoorsMenu : public CCLayer {
  public:
    // A new scene holding a new layer of class T; answers the layer (released when the current
    // event ends unless held; the scene holds the layer).
    template <class T> static Ref<T> scene() {
        Ref<T> layer = makeAutoreleased<T>();
        placeInNewScene(layer.get());
        return layer;
    }
    // The same for a layer made elsewhere (a service of the game's table): placed in a new scene
    // unless it already has one. Nothing for nothing.
    static Ref<WendmoorsMenu> sceneWithLayer(Ref<WendmoorsMenu> layer);

    // The scene that holds the layer.
    CCScene* parentScene() const;
    virtual void prepareDestruction() {}

  protected:
    static void placeInNewScene(WendmoorsMenu* layer);
};

} // namespace pello
